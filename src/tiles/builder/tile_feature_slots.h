#pragma once

#include <memory>

#include "core/feature_slot.h"
#include "engine/async/task.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::tiles {

class TileBlockView;

// Where the features join the tile screen of the main game. Each is started, or awaited, with the controller that
// hosts it, and decides for itself whether its feature is active.
struct TileFeatureSlots {
    // Started as the tile opens, in the tutorial too.
    core::FeatureSlot<void(frame::ControllerBase&)> OnOpen;
    // Started as the tile opens, outside the tutorial.
    core::FeatureSlot<void(frame::ControllerBase&, const TileBuilderData&)> Features;
    // What a coloured block yields besides stars; the block's run waits until it has landed.
    core::FeatureSlot<Task<>(frame::ControllerBase&, std::shared_ptr<TileBlockView>)> BlockColored;
    // What the tile's stars earn, given how many the tile now has.
    core::FeatureSlot<Task<>(frame::ControllerBase&, int)> StarsEarned;
};

}  // namespace brim::tiles
