#pragma once

#include <functional>

#include "core/feature_slot.h"

namespace brim::hud {

// What the lobby tells the bottom bar as it opens it.
struct BottomPanelData {
    std::function<bool()> IsMapsOverviewScreenEnabled = [] { return false; };
};

// Where the features join the lobby's bottom bar. Each is started with the bar as its host, when the lobby opens it.
struct BottomPanelFeatureSlots {
    core::FeatureSlot<void(frame::ControllerBase&, const BottomPanelData&)> Widgets;
};

}  // namespace brim::hud
