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
    // Started one after another as the energy of a video that was owed is credited, with the claim's flow as their
    // host and a task that ends with its claim popup: each credits what it pays at once, so that the write that
    // clears the video's mark holds it, and then waits for the claim before it shows it. Awaited before the pack flies.
    core::FeatureSlot<Task<>(frame::ControllerBase&, Task<> claimEnded)> EnergyVideoClaimed;
    // Started as the map's gallery opens, with the gallery as their host.
    core::FeatureSlot<void(frame::ControllerBase&)> Gallery;
};

}  // namespace brim::lobby
