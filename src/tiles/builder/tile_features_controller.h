#pragma once

#include "frame/controllers/controller.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::tiles {

class ICampaignLooks;
class TileBlockView;
struct TileFeatureSlots;

// Starts what the timed features add to the tile screen, in the order of their places in the slots.
class TileFeaturesController : public frame::ControllerBase, public frame::IControllerArgsProvider<TileBuilderData> {
public:
    TileFeaturesController(std::shared_ptr<progress::IGameModel> gameModel,
                           std::shared_ptr<const TileFeatureSlots> slots, std::shared_ptr<ICampaignLooks> looks)
        : _gameModel(std::move(gameModel)), _slots(std::move(slots)), _looks(std::move(looks)) {}

    void SetArg(TileBuilderData data) override { _data = std::move(data); }

    // Ends when whatever the block yields has landed.
    Task<> OnBlockColored(std::shared_ptr<TileBlockView> blockView);

    // Empty while no campaign has a look of its own.
    std::string GetActiveFeatureWithSpecialBackgroundId() const;

protected:
    void OnStart() override;

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const TileFeatureSlots> _slots;
    const std::shared_ptr<ICampaignLooks> _looks;
    TileBuilderData _data;
};

}  // namespace brim::tiles
