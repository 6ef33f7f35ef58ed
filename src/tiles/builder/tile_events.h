#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/controllers/controller_event.h"

// What the controllers of a tile screen tell each other. Around one coloured block the order is: BlockCompleted,
// BlockColored, BlockClicked, LevelCompleted, then TileCompleted or TileLayoutChanged.
namespace brim::tiles {

class TileBlockView;
struct TileBlockInfo;

// Dives when a layer begins, the one that the tile opens on included.
struct TileLayoutChangedEvent : frame::ControllerEvent {
    explicit TileLayoutChangedEvent(int layoutHeight) : LayoutHeight(layoutHeight) {}

    int LayoutHeight;
};

// Bubbles from the selector to the blocks controller.
struct BlockSelectedEvent : frame::ControllerEvent {
    explicit BlockSelectedEvent(int id) : Id(id) {}

    int Id;
};

struct BlockEvent : frame::ControllerEvent {
    BlockEvent(std::shared_ptr<TileBlockView> blockView, std::shared_ptr<TileBlockInfo> blockInfo)
        : BlockView(std::move(blockView)), BlockInfo(std::move(blockInfo)) {}

    std::shared_ptr<TileBlockView> BlockView;
    std::shared_ptr<TileBlockInfo> BlockInfo;
};

// Bubbles from the blocks controller to the tile screen...
struct BlockColoredEvent : BlockEvent {
    using BlockEvent::BlockEvent;
};

// ...which dives this for its features.
struct BlockClickedEvent : BlockEvent {
    using BlockEvent::BlockEvent;
};

// Dives when the layer has no block of that type left.
struct BlockCompletedEvent : frame::ControllerEvent {
    explicit BlockCompletedEvent(int blockId) : BlockId(blockId) {}

    int BlockId;
};

// Dives when the layer has no block left.
struct LevelCompletedEvent : frame::ControllerEvent {};

struct TileCompletedEvent : frame::ControllerEvent {};

// Dives when the decorations have become free.
struct BlocksPricesRefreshedEvent : frame::ControllerEvent {};

// Bubbles after each share.
struct TileSharedEvent : frame::ControllerEvent {
    TileSharedEvent(std::int64_t extraReward, std::string triggeredBy)
        : ExtraReward(extraReward), TriggeredBy(std::move(triggeredBy)) {}

    std::int64_t ExtraReward;  // The coins that this share paid.
    std::string TriggeredBy;
};

}  // namespace brim::tiles
