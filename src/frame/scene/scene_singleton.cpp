/*
 * Keeps one registered object for each singleton type, held weakly so that the registry keeps none
 * alive. Awake registers the first object, which also initializes it, and destroys a second. An
 * object leaves the registry when it is destroyed, when the application quits, or when the active
 * scene changes and its own scene is no longer loaded.
 */
#include "frame/scene/scene_singleton.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_list.h"
#include "frame/scene/scene_util.h"
#include "frame/tools/promise_utils.h"

namespace brim::frame {
namespace {

std::weak_ptr<SceneSingletonBase>& InstanceOf(TypeId type) {
    // A type not seen before gets an empty entry here, which locks to null.
    return PerRun<std::map<TypeId, std::weak_ptr<SceneSingletonBase>>>()[type];
}

}  // namespace

void SceneSingletonBase::Init() {
    // Instance may register an object before its Awake does so again; the flag keeps the second
    // pass from repeating the set-up.
    if (_isInitialized) {
        return;
    }
    if (_dontDestroyOnLoad) {
        Owner().SetParent(Scenes::Persistent());
    }
    if (_deactivateOnLoad) {
        Owner().SetActive(false);
    }
    // From the next frame on: the change that brings this object's own scene up is none of its business.
    PromiseUtils::WaitForEndOfFrame(1).Then([weak = Weak(this)] {
        // The object may be destroyed during the wait, and OnDestroy would then have run too early
        // to undo this subscription.
        if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
            scene_list::ActiveSceneChanged().Add(self.get(), &SceneSingletonBase::OnActiveSceneChanged);
        }
    });
    InternalInit();
    _isInitialized = true;
}

void SceneSingletonBase::Awake() {
    if (const auto registered = Registered(_type); registered && registered.get() != this) {
        console::Error(fmt::format("Another instance of {0} already exist! Destroying self...", _type.Name()));
        Destroy();
    } else {
        Register();
    }
}

void SceneSingletonBase::OnDestroy() {
    scene_list::ActiveSceneChanged().Remove(this, &SceneSingletonBase::OnActiveSceneChanged);
    InternalOnDestroy();
    Unregister();
}

std::shared_ptr<SceneSingletonBase> SceneSingletonBase::Registered(TypeId type) {
    const auto instance = InstanceOf(type).lock();
    // Others may still hold a destroyed object, so a successful lock is not enough.
    return instance && !instance->IsDestroyed() ? instance : nullptr;
}

void SceneSingletonBase::Register() {
    // Entered before Init, so that InternalInit can already reach this object through Instance.
    InstanceOf(_type) = Weak(this);
    Init();
}

void SceneSingletonBase::Unregister() {
    // A refused second object comes here too and must leave the first one's entry alone.
    if (InstanceOf(_type).lock().get() == this) {
        InstanceOf(_type).reset();
    }
}

void SceneSingletonBase::OnActiveSceneChanged() {
    const int scene = Scenes::IndexOf(Scenes::RootOf(Owner()).Name());
    const bool stays = _dontDestroyOnLoad || std::ranges::count(SceneUtil::GetActiveScenesInHierarchy(), scene) > 0;
    if (SceneObjectExtensions::IsNullOrDestroyed(&Owner()) || !stays) {
        scene_list::ActiveSceneChanged().Remove(this, &SceneSingletonBase::OnActiveSceneChanged);
        Unregister();
    }
}

}  // namespace brim::frame
