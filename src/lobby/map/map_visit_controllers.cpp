/*
 * Runs what follows the arrival on a map: the features' popups, the music and the record of a
 * finished map. Both Run coroutines await the slot callbacks one at a time, in the order that
 * InOrder gives, and then call Complete.
 */
#include "lobby/map/map_visit_controllers.h"

#include "core/game_data.h"
#include "hud/audio/audio_manager.h"
#include "lobby/map/map_feature_slots.h"
#include "progress/models/game_model.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::lobby {

Task<> VisitOnMapController::Run() {
    if (!_gameModel->IsTutorialActive()) {
        bool first = true;
        for (const auto& start : _slots->Visit.InOrder()) {
            // A stop is looked for only between popups, so the first one starts regardless. A
            // stopped visit returns without Complete.
            if (!first && StopToken().stop_requested()) {
                co_return;
            }
            first = false;
            co_await start(*this);
        }
    }
    Complete();
}

void CustomMapMusicController::OnStart() {
    _audioManager->PlayMusic(_looks->ChooseMapMusic(hud::AudioMap::Background));
}

Task<> CompletedMapController::Run() {
    const auto map = _gameModel->CurrentMapDescription();
    const bool isComplete = EarnedStarsOn(*_gameModel, map->id) == map->size * progress::IGameModel::MaxStarsAmount;
    if (isComplete && !_gameModel->IsCompletedMap(map->id)) {
        // Recorded and saved before the popups, so that an interruption among them does not bring
        // them back on the next visit.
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
