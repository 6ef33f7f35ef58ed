#pragma once

#include "engine/core/event.h"
#include "frame/scene/scene_singleton.h"

namespace brim::libs {

// Raises its event before any component's Update. A subscriber that fails stops the rest for that frame.
class PreUpdateManager : public Component {
public:
    Event<> OnPreUpdate;

protected:
    void OnEnable() override { RaiseSoon(); }
    void LateUpdate() override { RaiseSoon(); }
    void OnDestroy() override { OnPreUpdate.Clear(); }

private:
    void RaiseSoon();

    int _raisedInFrame = -1;
};

// The same, after every component's Update.
class PostUpdateManager : public Component {
public:
    Event<> OnPostUpdate;

protected:
    void LateUpdate() override { OnPostUpdate(); }
    void OnDestroy() override { OnPostUpdate.Clear(); }
};

// Passes on the event of its object's PreUpdateManager, which it adds if need be, guarding each subscriber.
class UpdateManager : public frame::SceneSingleton<UpdateManager> {
public:
    void Cleanup() { OnPreUpdate.Clear(); }

    Event<> OnPreUpdate;

protected:
    void InternalInit() override;
    void InternalOnDestroy() override { Cleanup(); }

private:
    void OnPreUpdateCalled();
};

}  // namespace brim::libs
