#pragma once

#include <string_view>

#include "core/game_feature.h"
#include "engine/core/math.h"

namespace brim::liveops {

// What sets one campaign's widget and popups apart from another's.
struct CampaignLook {
    core::GameFeature Feature;
    std::string_view Title;
    Color Accent;
    std::string_view Header;  // A picture of 760 × 320.
    std::string_view Icon;
};

}  // namespace brim::liveops
