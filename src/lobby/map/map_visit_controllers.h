#pragma once

#include "frame/controllers/controller.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::lobby {

// The features' one-time popups of a map visit.
class VisitOnMapController final : public frame::ControllerWithUnitResult {
public:
    explicit VisitOnMapController(std::shared_ptr<progress::IGameModel> gameModel) : _gameModel(std::move(gameModel)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<progress::IGameModel> _gameModel;
};

// Records the current map as completed, the first time that it is visited with three stars on every tile.
class CompletedMapController final : public frame::ControllerWithUnitResult {
public:
    explicit CompletedMapController(std::shared_ptr<progress::IGameModel> gameModel)
        : _gameModel(std::move(gameModel)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<progress::IGameModel> _gameModel;
};

// The stars earned on all tiles of a map.
int EarnedStarsOn(const progress::IGameModel& gameModel, const std::string& mapId);

}  // namespace brim::lobby
