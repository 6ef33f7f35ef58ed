#pragma once

#include "frame/controllers/controller.h"

namespace brim::hud {
class IAudioManager;
}
namespace brim::tiles {
class ICampaignLooks;
}
namespace brim::progress {
class IGameModel;
}

namespace brim::lobby {

struct MapFeatureSlots;

// The features' one-time popups of a map visit.
class VisitOnMapController final : public frame::ControllerWithUnitResult {
public:
    VisitOnMapController(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<const MapFeatureSlots> slots)
        : _gameModel(std::move(gameModel)), _slots(std::move(slots)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const MapFeatureSlots> _slots;
};

// Plays a campaign's music on its own map and that map's tiles, and the usual music on any other.
class CustomMapMusicController final : public frame::ControllerBase {
public:
    CustomMapMusicController(std::shared_ptr<hud::IAudioManager> audioManager,
                             std::shared_ptr<tiles::ICampaignLooks> looks)
        : _audioManager(std::move(audioManager)), _looks(std::move(looks)) {}

protected:
    void OnStart() override;

private:
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<tiles::ICampaignLooks> _looks;
};

// Records the current map as completed, the first time that it is visited with three stars on every tile.
class CompletedMapController final : public frame::ControllerWithUnitResult {
public:
    CompletedMapController(std::shared_ptr<progress::IGameModel> gameModel,
                           std::shared_ptr<const MapFeatureSlots> slots)
        : _gameModel(std::move(gameModel)), _slots(std::move(slots)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const MapFeatureSlots> _slots;
};

// The stars earned on all tiles of a map.
int EarnedStarsOn(const progress::IGameModel& gameModel, const std::string& mapId);

}  // namespace brim::lobby
