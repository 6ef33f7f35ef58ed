#pragma once

#include "engine/core/object.h"
#include "homestead/model/homestead_models_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::homestead {

struct CardFilter;

// The tile model as a mission sees it: ground to colour, under a top layer that takes cards.
class MissionTile : public Object {
public:
    MissionTile(std::shared_ptr<tiles::ITileBuilderModel> model, std::shared_ptr<IHomesteadInventoryModel> inventory,
                std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards)
        : _model(std::move(model)), _inventory(std::move(inventory)), _placedCards(std::move(placedCards)) {}

    // Loads the mission's tile into the model, with the picture of each card that lies on it.
    void Open(int missionId);

    int MissionId() const;
    bool IsCardLayer(int height) const { return height + 1 == _model->Data()->Height; }
    bool IsOnCardLayer() const { return IsCardLayer(_model->CurrentHeight()); }

    // Null for a block without a card.
    Card CardAt(Vec2i position) const;
    bool IsOnTile(std::int64_t cardId) const;

    // Those of a category that fit a block of the current layer, in the catalogue's order.
    Cards CardsThatFit(const CardFilter& filter) const;

private:
    void NumberByCategory(const tiles::TileBlocks& blocks) const;

    const std::shared_ptr<tiles::ITileBuilderModel> _model;
    const std::shared_ptr<IHomesteadInventoryModel> _inventory;
    const std::shared_ptr<IHomesteadMissionsBlocksModel> _placedCards;
};

}  // namespace brim::homestead
