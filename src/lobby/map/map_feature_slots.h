#pragma once

#include "core/feature_slot.h"
#include "engine/async/task.h"

namespace brim::lobby {

// Where the features join the map screen. Each is started with the map navigator as its host, and decides for itself
// whether it shows.
struct MapFeatureSlots {
    // The widgets, started after the map's own as it opens.
    core::FeatureSlot<void(frame::ControllerBase&)> Widgets;
    // Awaited one after another on each visit past the tutorial, until one of them closes the map.
    core::FeatureSlot<Task<>(frame::ControllerBase&)> Visit;
    // Started once the map has shown what was due on entry.
    core::FeatureSlot<void(frame::ControllerBase&)> Features;
    // Awaited one after another the first time that the map is visited with three stars on every tile, once it is
    // recorded as completed.
    core::FeatureSlot<Task<>(frame::ControllerBase&)> Completed;
    // Started one after another once the player has submitted the claim of an energy video that was paid after the
    // game ended while it played, or on the next launch when the game ended as the claim showed, with the claim's
    // flow as their host: each credits what it pays as it starts, so that the write that follows holds it. Awaited
    // before the pack flies.
    core::FeatureSlot<Task<>(frame::ControllerBase&)> EnergyVideoClaimed;
    // Started as the map's gallery opens, with the gallery as their host.
    core::FeatureSlot<void(frame::ControllerBase&)> Gallery;
};

}  // namespace brim::lobby
