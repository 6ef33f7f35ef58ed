#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace brim::frame {

// Something that watches the application for as long as the root controller runs.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Turns the platform's notifications into events. A pause counts as a loss of focus, and each change is told once.
// A listener that fails is reported on the console; the others still hear of the change.
class AppEventsListener : public Component {
public:
    Event<> FocusRestore;
    Event<> FocusLost;
    Event<> PlayerWantsToQuit;
    Event<> ApplicationQuitting;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { SetFocus(hasFocus); }
    void OnApplicationPause(bool paused) override { SetFocus(!paused); }

private:
    void SetFocus(bool hasFocus);
    void OnApplicationQuitting();

    bool _hasFocus = true;
};

// The application's events, for services. Its listener outlives every scene.
class ApplicationEvents {
    std::shared_ptr<AppEventsListener> _eventsListener;

public:
    ApplicationEvents();

    Event<>& FocusRestore = _eventsListener->FocusRestore;
    Event<>& FocusLost = _eventsListener->FocusLost;
    Event<>& PlayerWantsToQuit = _eventsListener->PlayerWantsToQuit;
    Event<>& ApplicationQuitting = _eventsListener->ApplicationQuitting;
};

}  // namespace brim::frame
