#include "lobby/map/map_visit_controllers.h"

#include "hud/audio/audio_manager.h"
#include "liveops/crm/crm_campaign_contract.h"
#include "liveops/halloween/halloween_tutorial_controllers.h"
#include "liveops/stylemytile/smt_lobby_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "progress/models/game_model.h"
#include "tiles/data/game_data.h"

namespace brim::lobby {

Task<> VisitOnMapController::Run() {
    if (!_gameModel->IsTutorialActive()) {
        co_await CreateAndAddController<liveops::HalloweenMapTutorialController>();
        if (StopToken().stop_requested()) {
            co_return;
        }
        co_await CreateAndAddController<liveops::SmtCrmPopupController>(core::GameFeature::StyleMyTile);
    }
    Complete();
}

void CustomMapMusicController::OnStart() {
    const auto campaign = _campaigns->FindActive(&liveops::ICrmCampaignService::HasSpecialMusic);
    _audioManager->PlayMusic(campaign ? campaign->AudioConfig().Background : hud::AudioMap::Background);
}

Task<> CompletedMapController::Run() {
    const auto map = _gameModel->CurrentMapDescription();
    const bool isComplete = EarnedStarsOn(*_gameModel, map->id) == map->size * progress::IGameModel::MaxStarsAmount;
    if (isComplete && !_gameModel->IsCompletedMap(map->id)) {
        _gameModel->AddCompletedMap(map->id);
        _gameModel->SaveUserData();
        for (const auto& start : _slots->Completed.InOrder()) {
            co_await start(*this);
        }
    }
    Complete();
}

int EarnedStarsOn(const progress::IGameModel& gameModel, const std::string& mapId) {
    int stars = 0;
    for (const auto& tile : gameModel.GetTileStates(mapId)) {
        stars += tile->EarnedStars;
    }
    return stars;
}

}  // namespace brim::lobby
