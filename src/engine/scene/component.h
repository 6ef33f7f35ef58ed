#pragma once

#include <memory>

#include "engine/core/object.h"

namespace brim::engine {

class Graphic;
class SceneObject;

// A piece of behaviour on a scene object. A component that someone still holds after its object was destroyed is
// harmless: it keeps its (destroyed) object, and no hook runs again.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    // Takes this component off its object at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // Asked of every component at every frame, which is too often for a dynamic_cast.
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    // Both run as the component is added, whether its object is active or not. A view makes its tree in Build.
    virtual void Build(SceneObject& /*root*/) {}
    virtual void Awake() {}

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // While active and enabled: Start once before the first Update; then both updates every frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // The layout pass runs before each frame is drawn, around the same pass over the object's children.
    virtual void BeginLayout() {}
    virtual void EndLayout() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scenes;

    void RefreshLive();
    void Release();

    std::shared_ptr<SceneObject> _owner;  // Strong both ways; destroying the object opens the ring.
    bool _enabled = true;
    bool _live = false;
    bool _awake = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace brim::engine
