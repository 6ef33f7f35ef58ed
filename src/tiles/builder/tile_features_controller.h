#pragma once

#include "frame/controllers/controller.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::tiles {

// Starts what the timed features add to the tile screen. Each decides for itself whether it is active.
class TileFeaturesController : public frame::ControllerBase, public frame::IControllerArgsProvider<TileBuilderData> {
public:
    explicit TileFeaturesController(std::shared_ptr<progress::IGameModel> gameModel)
        : _gameModel(std::move(gameModel)) {}

    void SetArg(TileBuilderData data) override { _data = std::move(data); }

protected:
    void OnStart() override;

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    TileBuilderData _data;
};

}  // namespace brim::tiles
