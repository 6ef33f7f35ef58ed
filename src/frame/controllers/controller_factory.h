#pragma once

#include <functional>
#include <memory>

#include "engine/core/type_name.h"

namespace brim::frame {

class ControllerBase;

template <class TArgs>
class IControllerArgsProvider;

// Makes every controller, from the container of the scene that came up last. It has no state of its own,
// so controllers need not be handed one.
class ControllerFactory {
public:
    // An initialized controller, not yet started; or, with the error logged, none.
    // A controller that takes an argument and is given none keeps its defaults.
    template <class T>
    static std::shared_ptr<T> Create() {
        return std::static_pointer_cast<T>(
            Create(TypeId::Of<T>(), [](void* made) -> ControllerBase& { return *static_cast<T*>(made); }));
    }

    template <class T>
    static std::shared_ptr<T> Create(typename T::Args arg) {
        return std::static_pointer_cast<T>(Create(TypeId::Of<T>(), [&arg](void* made) -> ControllerBase& {
            IControllerArgsProvider<typename T::Args>& provider = *static_cast<T*>(made);
            provider.SetArg(std::move(arg));
            return *static_cast<T*>(made);
        }));
    }

private:
    static std::shared_ptr<void> Create(TypeId type, const std::function<ControllerBase&(void*)>& deliverArgument);
};

}  // namespace brim::frame
