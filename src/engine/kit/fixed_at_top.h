#pragma once

#include "engine/scene/scene_object.h"

namespace brim::engine::kit {

// Marks what stands fixed at the top of a screen while it shows, such as the screen's banners or its title. A popup's
// panel keeps below every one that shows, ribbon and all.
ui::Node& FixedAtTop(ui::Node& panel);

}  // namespace brim::engine::kit
