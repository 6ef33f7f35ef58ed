#pragma once

#include "engine/kit/theme.h"

// Where the parts of a mission's tile screen stand, in canvas units, and the colour of all that is rare.
namespace brim::homestead::layout {

inline constexpr Color kRare = Color::Hex(0x9B5DE5);

inline constexpr Vec2 kPanelSize{1024, 470};
inline constexpr Vec2 kTabSize{162, 150};
inline constexpr Vec2 kCardSize{228, 262};

// From the bottom edge to the submit button.
inline constexpr float kAboveInventory = kPanelSize.y + kTabSize.y + 2.5f * theme::Margin;

}  // namespace brim::homestead::layout
