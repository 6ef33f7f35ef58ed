#pragma once

#include "core/feature_slot.h"

namespace brim::lobby {

// Where the features join the main scene. Each is started once the scene is loaded, with the main scene as its host,
// and lives as long as the scene: across the lobby and every tile opened from it.
struct MainSceneFeatureSlots {
    core::FeatureSlot<void(frame::ControllerBase&)> Features;
    // Started each time the lobby opens once the tutorial is over, with the lobby as their host.
    core::FeatureSlot<void(frame::ControllerBase&)> Lobby;
    // Started as the tutorial hands the lobby over to the player, with the lobby as their host.
    core::FeatureSlot<void(frame::ControllerBase&)> TutorialFinished;
};

}  // namespace brim::lobby
