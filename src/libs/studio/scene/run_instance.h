#pragma once

#include <memory>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace brim::libs {

// The one component of type T that this run has taken as its instance, for as long as it lives.
template <class T>
class RunInstance {
public:
    static std::shared_ptr<T> Get() {
        const auto instance = Slot().lock();
        return instance && !instance->IsDestroyed() ? instance : nullptr;
    }

    // Fails while another lives.
    static bool TryRegister(T* candidate) {
        if (Get()) {
            return false;
        }
        Slot() = Weak(candidate);
        return true;
    }

    static void Forget() { Slot().reset(); }

private:
    static std::weak_ptr<T>& Slot() { return PerRun<std::weak_ptr<T>>(); }
};

}  // namespace brim::libs
