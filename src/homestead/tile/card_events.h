#pragma once

#include "frame/controllers/controller_event.h"
#include "homestead/model/homestead_inventory_data.h"
#include "tiles/builder/tile_builder_model_contract.h"

// What the blocks of a mission's tile and the inventory tell each other.
namespace brim::homestead {

// Bubbles from the selector.
struct HomesteadCardChosenEvent : frame::ControllerEvent {
    explicit HomesteadCardChosenEvent(Card cardData) : CardData(std::move(cardData)) {}

    Card CardData;
};

// The cards of one category, of one size or of any.
struct CardFilter {
    bool Admits(const tiles::BlockData& block) const { return !BlockSize || block.Size == *BlockSize; }

    HomesteadBlocksCategories Category;
    std::optional<tiles::BlockSizeType> BlockSize;
};

// The menu dives it to the selector, and bubbles it to the blocks.
struct HomesteadChangeCategory : frame::ControllerEvent, CardFilter {
    explicit HomesteadChangeCategory(const CardFilter& filter) : CardFilter(filter) {}
};

// Dives to the menu when a block is tapped without a card for it.
struct HomesteadForceChangedCategoryEvent : frame::ControllerEvent, CardFilter {
    explicit HomesteadForceChangedCategoryEvent(const CardFilter& filter) : CardFilter(filter) {}
};

// Dives before a card replaces another.
struct HomesteadBeforeApplySelectedBlockEvent : frame::ControllerEvent {
    HomesteadBeforeApplySelectedBlockEvent(std::shared_ptr<tiles::TileBlockInfo> block, Card card)
        : ClickedBlockInfo(std::move(block)), SelectedCardData(std::move(card)) {}

    std::shared_ptr<tiles::TileBlockInfo> ClickedBlockInfo;
    Card SelectedCardData;
};

// Dives after each card that is placed.
struct HomesteadAfterApplySelectedBlockEvent : frame::ControllerEvent {
    HomesteadAfterApplySelectedBlockEvent(Vec3 blockPosition, Card card, bool isEditMode)
        : BlockPosition(blockPosition), SelectedCardData(std::move(card)), IsEditMode(isEditMode) {}

    Vec3 BlockPosition;  // In the world.
    Card SelectedCardData;
    bool IsEditMode;
};

// Dives when the chosen card is let go without being placed, so that it no longer looks chosen.
struct HomesteadCardDroppedEvent : frame::ControllerEvent {};

// Dives from the tile screen.
struct HomesteadSubmitButtonClickedEvent : frame::ControllerEvent {};

}  // namespace brim::homestead
