#include "tiles/builder/tile_features_controller.h"

#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/luckystar/lucky_star_widget_controller.h"
#include "liveops/stylemytile/smt_tile_controllers.h"
#include "liveops/zizariri/ziza_riri_controllers.h"
#include "progress/models/game_model.h"

namespace brim::tiles {

void TileFeaturesController::OnStart() {
    CreateAndStart<liveops::CrmCampaignPauseController>();
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    CreateAndStart<liveops::SmtTileController>(_data);
    CreateAndStart<liveops::ZizaRiriReskinOnTileController>();
    CreateAndStart<liveops::ZizaRiriRegularOnTileController>();
    CreateAndStart<liveops::LuckyStarWidgetController>();
}

}  // namespace brim::tiles
