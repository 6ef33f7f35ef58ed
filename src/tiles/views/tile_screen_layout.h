#pragma once

#include "engine/kit/theme.h"

// Where the parts of a tile screen stand, in canvas units.
namespace brim::tiles::layout {

// From the top edge to the middle of the stars, clear of the top panel.
inline constexpr float kStarsFromTop = 270;

inline constexpr float kSelectorHeight = 290;

// From the bottom edge to the row of buttons: back on the right, share on the left.
inline constexpr float kAboveSelector = kSelectorHeight + 2 * theme::Margin;

// The room that the tile keeps to: below the stars and their widgets, above the row of buttons.
inline constexpr float kBelowStars = kStarsFromTop + 90;
inline constexpr float kAboveButtons = kAboveSelector + theme::RoundButtonSize + theme::Gap;

}  // namespace brim::tiles::layout
