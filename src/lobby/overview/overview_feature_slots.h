#pragma once

#include <memory>

#include "core/feature_slot.h"
#include "engine/async/task.h"
#include "frame/controllers/controller_event.h"

namespace brim::lobby {

// What a popup that greets the player at login leaves the overview to do once it has closed.
struct LoginPopupOutcome {
    // Bubbled from the overview, while it still runs, as though the overview had raised it.
    std::shared_ptr<const frame::ControllerEvent> Event;
    // The scene is making way for another: nothing further greets the player.
    bool EndsGreeting = false;
};

// Where the features join the maps overview. Each is started, or awaited, with the overview as its host; none of them
// runs during the tutorial.
struct OverviewFeatureSlots {
    // Started as the overview opens: the banners and the marks on the cards.
    core::FeatureSlot<void(frame::ControllerBase&)> Banners;
    // Awaited one after another when the game has just started, once the server's bonuses are collected.
    core::FeatureSlot<Task<LoginPopupOutcome>(frame::ControllerBase&)> LoginPopups;
    // Started last, unless a login popup ended the greeting.
    core::FeatureSlot<void(frame::ControllerBase&)> Features;
};

}  // namespace brim::lobby
