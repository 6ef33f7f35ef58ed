/*
 * Gathers focus, back key and quit notices in one persistent component, whose events
 * ApplicationEvents exposes by reference.
 */
#include "frame/app/application_events.h"

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "frame/logging/logger.h"
#include "frame/tools/action_extensions.h"

namespace brim::frame {
namespace {

const auto Log = LogManager::GetLogger("AppEventsListener");

}  // namespace

void AppEventsListener::Awake() {
    Runtime::Current().Quitting.Add(this, &AppEventsListener::OnApplicationQuitting);
}

void AppEventsListener::Update() {
    if (input::BackKeyReleased()) {
        SafeInvoke(PlayerWantsToQuit);
    }
}

void AppEventsListener::SetFocus(bool hasFocus) {
    // Focus and pause both land here. Losing focus and then pausing raises FocusLost once, because
    // the second call finds _hasFocus already false.
    if (hasFocus == _hasFocus) {
        return;
    }
    SafeInvoke(hasFocus ? FocusRestore : FocusLost);
    _hasFocus = hasFocus;
    Log.TraceFormat("focus {0}", hasFocus ? "True" : "False");
}

void AppEventsListener::OnApplicationQuitting() {
    Log.Debug("OnApplicationQuitting");
    SafeInvoke(ApplicationQuitting);
}

// _eventsListener must stay declared before the event references, whose initializers read through
// it.
ApplicationEvents::ApplicationEvents()
    : _eventsListener(Scenes::Persistent().AddChild("AppEventsListener").Add<AppEventsListener>()) {}

}  // namespace brim::frame
