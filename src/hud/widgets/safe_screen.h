#pragma once

#include "engine/scene/scene_object.h"

// Where the views of the mode's screens stand, clear of the device's notches.
namespace brim::hud {

// A column as wide as a phone, inside the safe area of the screen that `root` covers.
ui::Node& AddSafeScreen(ui::Node& root);

// The strip along the top of that column, as high as a round button.
ui::Node& AddTopBar(ui::Node& root);

}  // namespace brim::hud
