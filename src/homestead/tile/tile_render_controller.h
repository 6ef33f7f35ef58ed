#pragma once

#include "homestead/tile/homestead_tile_views_contract.h"
#include "homestead/tile/tile_screen_contract.h"
#include "tiles/builder/tile_builder_blocks_controller.h"

namespace brim::homestead {

class MissionTile;
class TilePlayReporter;

// Shows a mission's tile as the player built it, for looking only, under the top panel.
class HomesteadTileRenderController final : public tiles::TileBuilderBlocksController<IHomesteadTileBuilderBlocksView>,
                                            public frame::IControllerArgsProvider<HomesteadTileRenderData> {
public:
    HomesteadTileRenderController(std::shared_ptr<progress::ICoinsModel> coinsModel,
                                  std::shared_ptr<hud::IAudioManager> audioManager,
                                  std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
                                  std::shared_ptr<progress::IGameModel> gameModel,
                                  std::shared_ptr<IHomesteadTileBuilderBlocksView> view,
                                  std::shared_ptr<IHomesteadTileBuilderView> stage, std::shared_ptr<MissionTile> tile,
                                  std::shared_ptr<TilePlayReporter> reporter);

    void SetArg(HomesteadTileRenderData data) override { _data = data; }

private:
    void OnStart() override;
    void OnStop() override;
    // Nothing is chosen on a tile that is only looked at, so no block selector.
    void AddControllers() override {}

    const std::shared_ptr<IHomesteadTileBuilderView> _stage;
    const std::shared_ptr<MissionTile> _tile;
    const std::shared_ptr<TilePlayReporter> _reporter;
    HomesteadTileRenderData _data;
};

}  // namespace brim::homestead
