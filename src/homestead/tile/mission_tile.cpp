/*
 * Opens a mission's tile and tells which cards are on it and which would fit. The model's state
 * holds the mission id, which the card queries read, so Open has to come before them.
 */
#include "homestead/tile/mission_tile.h"

#include <algorithm>

#include "homestead/tile/card_events.h"
#include "progress/record/tile_state.h"
#include "tiles/builder/tile_builder_controller.h"

namespace brim::homestead {

// The mission id becomes the x coordinate, and MissionId reads it back from there.
void MissionTile::Open(int missionId) {
    _model->Initialize({missionId, 0}, [this](const tiles::TileBlocks& blocks, int height) {
        IsCardLayer(height) ? NumberByCategory(blocks)
                            : tiles::TileBuilderController::GenerateBlocksIndexes(blocks, height);
    });
    // Runs after Initialize because CardAt needs the mission id from the model. Only the last row
    // gets card pictures; a block without a card is left as it is.
    for (const auto& block : _model->RowsInfo().back().BlocksInfo) {
        if (const auto card = CardAt(block->Position)) {
            block->SavedSprite = block->Data->GetSpriteAt(card->ImageIndex);
        }
    }
}

// A block shows the number of the inventory's tab that holds its cards.
void MissionTile::NumberByCategory(const tiles::TileBlocks& blocks) const {
    const auto categories = _inventory->GetBlocksCategories();
    for (const auto& block : blocks) {
        const auto category = std::ranges::find(categories, _inventory->GetBlocksCategoryByBlockId(block->Data->Id));
        // The index is the position in the list, so the third category gives 2.
        block->Index = static_cast<int>(category - categories.begin());
    }
}

int MissionTile::MissionId() const {
    return _model->State()->Coords.x;
}

bool MissionTile::IsOnTile(std::int64_t cardId) const {
    const auto placed = _placedCards->GetAllUsedCards(MissionId());
    return std::ranges::find(placed, cardId, &HomesteadUsedCardData::CardId) != placed.end();
}

// Null when nothing is placed at the position.
Card MissionTile::CardAt(Vec2i position) const {
    const auto placed = _placedCards->GetUsedCardData(MissionId(), position);
    return placed ? _inventory->GetCard(placed->CardId) : nullptr;
}

Cards MissionTile::CardsThatFit(const CardFilter& filter) const {
    const auto& blocks = _model->RowsInfo().at(_model->CurrentHeight()).BlocksInfo;
    auto cards = _inventory->GetInventoryBlocksByCategory(filter.Category);
    // A card stays if at least one block of the current row has its block id and passes the
    // filter.
    std::erase_if(cards, [&](const Card& card) {
        return std::ranges::none_of(
            blocks, [&](const auto& block) { return block->Data->Id == card->BlockId && filter.Admits(*block->Data); });
    });
    return cards;
}

}  // namespace brim::homestead
