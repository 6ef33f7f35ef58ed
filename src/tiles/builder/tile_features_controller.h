#pragma once

#include "frame/controllers/controller.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::liveops {
class ICrmFeatureServiceProvider;
}
namespace brim::progress {
class IGameModel;
}

namespace brim::tiles {

class TileBlockView;

// Starts what the timed features add to the tile screen. Each decides for itself whether it is active.
class TileFeaturesController : public frame::ControllerBase, public frame::IControllerArgsProvider<TileBuilderData> {
public:
    TileFeaturesController(std::shared_ptr<progress::IGameModel> gameModel,
                           std::shared_ptr<liveops::ICrmFeatureServiceProvider> campaigns)
        : _gameModel(std::move(gameModel)), _campaigns(std::move(campaigns)) {}

    void SetArg(TileBuilderData data) override { _data = std::move(data); }

    // Ends when whatever the block yields has landed.
    Task<> OnBlockColored(std::shared_ptr<TileBlockView> blockView);

    // Empty while no campaign has a look of its own.
    std::string GetActiveFeatureWithSpecialBackgroundId() const;

protected:
    void OnStart() override;

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<liveops::ICrmFeatureServiceProvider> _campaigns;
    TileBuilderData _data;
};

}  // namespace brim::tiles
