#pragma once

#include "engine/core/math.h"

// The camera over the one world: its origin is the screen's centre, y is up and the screen is 10 units high.
// Screen points are pixels from the bottom left corner.
namespace brim::engine::screen {

inline constexpr float kWorldHeight = 10;

Vec2i Size();
void SetSize(Vec2i pixels);

// The part that no notch or system bar covers: in a window, all of it.
Rect SafeArea();

float PixelsPerUnit();
Rect WorldRect();
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

}  // namespace brim::engine::screen
