#include "homestead/tile/tile_render_controller.h"

#include "homestead/hud/homestead_top_panel_controller.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_play_reporter.h"

namespace brim::homestead {

HomesteadTileRenderController::HomesteadTileRenderController(
    std::shared_ptr<progress::ICoinsModel> coinsModel, std::shared_ptr<hud::IAudioManager> audioManager,
    std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<IHomesteadTileBuilderBlocksView> view, std::shared_ptr<IHomesteadTileBuilderView> stage,
    std::shared_ptr<MissionTile> tile, std::shared_ptr<TilePlayReporter> reporter)
    : TileBuilderBlocksController(std::move(coinsModel), std::move(audioManager), std::move(tileBuilderModel),
                                  std::move(gameModel), std::move(view)),
      _stage(std::move(stage)),
      _tile(std::move(tile)),
      _reporter(std::move(reporter)) {}

void HomesteadTileRenderController::OnStart() {
    _tile->Open(_data.MissionId);
    _stage->SetActive(true);
    TileBuilderBlocksController::OnStart();
    OnLayoutChanged(_tileBuilderModel->CurrentHeight());
    CreateAndStart<HomesteadTopPanelController>();
    _reporter->SendStarted(_data.MissionId, 0);
}

void HomesteadTileRenderController::OnStop() {
    TileBuilderBlocksController::OnStop();
    _stage->SetActive(false);
}

}  // namespace brim::homestead
