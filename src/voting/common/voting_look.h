/*
 * Gives the voting screens their shared colours: one accent and two box styles with a top and a
 * bottom colour.
 */
#pragma once

#include "engine/kit/theme.h"

namespace brim::voting::look {

inline constexpr Color kAccent = Color::Hex(0xF2608A);
inline constexpr ui::BoxStyle kEvening{.Top = Color::Hex(0x8C7BEA), .Bottom = Color::Hex(0xFBD9E6)};
inline constexpr ui::BoxStyle kDawn{.Top = Color::Hex(0xFF9F7A), .Bottom = Color::Hex(0xFFF0C4)};

}  // namespace brim::voting::look
