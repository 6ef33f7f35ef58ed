#include "tiles/builder/tile_features_controller.h"

#include "homestead/hud/entry_controllers.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/halloween/halloween_controllers.h"
#include "liveops/halloween/halloween_tile_controllers.h"
#include "liveops/luckystar/lucky_star_widget_controller.h"
#include "liveops/stylemytile/smt_tile_controllers.h"
#include "liveops/vododezeru/vodod_ezeru_v2_widget_controller.h"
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
    CreateAndStart<liveops::VododEzeruV2WidgetController>();
    CreateAndStart<homestead::HomesteadWidgetController>();
    CreateAndStart<liveops::HalloweenWidgetController>();
    CreateAndStart<liveops::HalloweenHandleStateTileController>();
}

Task<> TileFeaturesController::OnBlockColored(std::shared_ptr<TileBlockView> blockView) {
    if (_campaigns->GetActiveCrmCampaignService()) {
        co_await CreateAndAddController<liveops::AddCrmDecorationsCurrencyController>(blockView);
    }
}

std::string TileFeaturesController::GetActiveFeatureWithSpecialBackgroundId() const {
    const auto campaign = _campaigns->FindActive(&liveops::ICrmCampaignService::HasSpecialBackground);
    return campaign ? campaign->Id() : std::string();
}

}  // namespace brim::tiles
