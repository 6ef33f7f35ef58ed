#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_listener.h"

// What the player did in this frame. Positions are screen pixels from the bottom left corner.
namespace brim::engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int Id = 0;
    Vec2 Position;
    Vec2 Delta;  // Since the last frame.
    TouchPhase Phase = TouchPhase::Began;
};

// The mouse is touch 0 while its button is down. A touch shows each of Began and Ended for one frame.
const std::vector<Touch>& Touches();

// Where the mouse or the first finger is, or last was.
Vec2 PointerPosition();

// Wheel notches that no listener took. They stand in for a pinch: upwards spreads the fingers.
float PinchNotches();

bool BackKeyReleased();

// What was typed, with '\b' for a deletion and '\n' for the return key.
const std::string& TypedText();

// The topmost object that stops the pointer at that point, or null.
SceneObject* HitTest(Vec2 screenPoint);

// The window and the tests feed input in here. It takes effect in the next frame.
void Press(int id, Vec2 position);
void Move(int id, Vec2 position);
void Release(int id, Vec2 position);
void Wheel(Vec2 position, float notches);
void ReleaseBackKey();
void Type(std::string text);

// For the runtime.
void Dispatch();

}  // namespace brim::engine::input
