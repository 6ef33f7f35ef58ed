/*
 * Turns a component's enabled, awake and destroyed flags and its object's active state into one
 * live flag, and runs OnEnable or OnDisable when that flag changes.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace brim::engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

void Component::Destroy() {
    Scenes::AtEndOfFrame([self = Shared(this)] {
        self->Release();
        std::erase(self->_owner->_components, self);
    });
}

void Component::RefreshLive() {
    const bool live = _awake && _enabled && !_destroyed && _owner->ActiveInHierarchy();
    if (live != _live) {
        _live = live;
        console::Guarded([&] { live ? OnEnable() : OnDisable(); });
    }
}

void Component::Release() {
    if (!_destroyed) {
        // Set first, so that RefreshLive switches a live component off and OnDisable runs before
        // OnDestroy.
        _destroyed = true;
        RefreshLive();
        console::Guarded([this] { OnDestroy(); });
    }
}

}  // namespace brim::engine
