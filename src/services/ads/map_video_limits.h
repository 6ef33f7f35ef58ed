/*
 * Keeps two separate tallies for each map, coins videos and energy videos, in the game manager,
 * and this class holds no count itself, so instances that share a manager share the tallies.
 */
#pragma once

#include "core/game_data.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"
#include "progress/models/game_model.h"

namespace brim::services {

// Counts paid videos against the last unlocked map. The one that reaches the limit withdraws the offer for some hours.
class MapVideoLimits {
public:
    MapVideoLimits(std::shared_ptr<progress::GameManager> gameManager, std::shared_ptr<progress::IGameModel> gameModel,
                   std::shared_ptr<const progress::GameResourcesConfig> config)
        : _gameManager(std::move(gameManager)), _gameModel(std::move(gameModel)), _config(std::move(config)) {}

    // Call once per paid video. With a limit of 3 and a stored count of 2, the count becomes 3 and
    // the next date is set. A count already past the limit sets the date again.
    void CountCoinsVideo(int limit) const {
        const int count = _gameManager->GetCoinsRVCounter(MapId()) + 1;
        _gameManager->UpdateCoinsRVCounter(count, MapId());
        if (count >= limit) {
            _gameManager->UpdateNextCoinsRVDate(RespawnDate(), MapId());
        }
    }

    void CountEnergyVideo(int limit) const {
        const int count = _gameManager->GetEnergyRVCounter(MapId()) + 1;
        _gameManager->UpdateEnergyRVCounter(count, MapId());
        if (count >= limit) {
            _gameManager->UpdateNextEnergyRVDate(RespawnDate(), MapId());
        }
    }

private:
    // Looked up afresh on each call, so counting moves to a new map once it is unlocked. The
    // description is dereferenced unchecked, so one must exist.
    std::string MapId() const { return _gameModel->LastUnlockedMapDescription()->id; }
    DateTime RespawnDate() const { return DateTime::Now().AddHours(_config->RVRespawnTimeHours); }

    const std::shared_ptr<progress::GameManager> _gameManager;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const progress::GameResourcesConfig> _config;
};

}  // namespace brim::services
