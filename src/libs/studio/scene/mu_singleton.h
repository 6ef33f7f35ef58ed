#pragma once

#include "engine/scene/object_traits.h"
#include "frame/scene/murra_behaviour.h"
#include "frame/tools/murra_log.h"
#include "libs/studio/scene/run_instance.h"

namespace brim::libs {

// Base of a component T of which the first one made is the instance.
template <class T>
class MuSingleton : public frame::MurraBehaviour {
public:
    static std::shared_ptr<T> Instance() {
        if (!RunInstance<T>::Get()) {
            if (const auto loaded = FindActive<T>(); !loaded.empty()) {
                loaded.front()->SetSingleton();
            }
        }
        return RunInstance<T>::Get();
    }

    void SetSingleton() {
        if (RunInstance<T>::TryRegister(static_cast<T*>(this))) {
            Init();
            if (LiveAcrossScenes) {
                Owner().SetParent(Scenes::Persistent());
            }
        } else if (LiveAcrossScenes && RunInstance<T>::Get().get() != this) {
            frame::MurraLog::Log("Found duplicate of " + TypeId::Of<T>().Name(), frame::LogLevelType::Warn);
            Owner().Destroy();
        }
    }

    // Keeps the instance when scenes change, and destroys later ones. To be set in the constructor.
    bool LiveAcrossScenes = false;

protected:
    // Once, on the one that becomes the instance.
    virtual void Init() {}

    void MurraAwake() override { SetSingleton(); }
    void OnApplicationQuit() override { RunInstance<T>::Forget(); }
};

}  // namespace brim::libs
