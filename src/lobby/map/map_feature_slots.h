#pragma once

#include "core/feature_slot.h"

namespace brim::lobby {

// Where the features join the map screen. Each is started with the map navigator as its host, and decides for itself
// whether it shows.
struct MapFeatureSlots {
    // The widgets, started after the map's own as it opens.
    core::FeatureSlot<void(frame::ControllerBase&)> Widgets;
    // Started once the map has shown what was due on entry.
    core::FeatureSlot<void(frame::ControllerBase&)> Features;
};

}  // namespace brim::lobby
