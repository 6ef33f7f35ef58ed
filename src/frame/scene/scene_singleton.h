#pragma once

#include <memory>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace brim::frame {

// What scene singletons of every type share.
class SceneSingletonBase : public Component {
public:
    // Does its work once for each object.
    void Init();

protected:
    explicit SceneSingletonBase(TypeId type) : _type(type) {}

    virtual void InternalInit() = 0;
    virtual void InternalOnDestroy() = 0;  // Runs for a refused second object too.

    // An override calls these first.
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { Unregister(); }

    static std::shared_ptr<SceneSingletonBase> Registered(TypeId type);
    void Register();

    // To be set in the constructor or in Build.
    bool _dontDestroyOnLoad = false;
    bool _deactivateOnLoad = false;

private:
    void Unregister();
    void OnActiveSceneChanged();

    TypeId _type;
    bool _isInitialized = false;
};

// Base of a component of which only one may exist. A second one is reported and destroys itself.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    // Null while no scene holds one. Ask at every use: it goes with its scene.
    static std::shared_ptr<T> Instance() {
        if (const auto registered = Registered(TypeId::Of<T>())) {
            return std::static_pointer_cast<T>(registered);
        }
        for (const auto& found : Scenes::World().GetAllInChildren<T>()) {
            if (!found->IsDestroyed() && !found->Owner().IsDestroyed()) {
                found->SceneSingleton::Register();
                return found;
            }
        }
        return nullptr;
    }

protected:
    SceneSingleton() : SceneSingletonBase(TypeId::Of<T>()) {}
};

}  // namespace brim::frame
