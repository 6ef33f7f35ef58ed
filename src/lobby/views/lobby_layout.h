#pragma once

// The room that the lobby's screens leave for what lies over them, in canvas units from the screen's edge.
namespace brim::lobby::layout {

inline constexpr float kBelowTopPanel = 210;
inline constexpr float kAboveBottomPanel = 200;
inline constexpr float kAboveMapButtons = 410;

}  // namespace brim::lobby::layout
