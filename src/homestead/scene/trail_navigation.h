#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/model/homestead_trail_tile_status.h"
#include "homestead/service/homestead_service_contract.h"

// What a tap on a tile of the trail leads to: one strategy for each status.
namespace brim::homestead {

struct NavigateToResult {
    bool IsNavigateSuccess = false;
    bool IsMissionCompleted = false;
    bool IsNeedToOpenMission = false;
};

class INavigateToStrategy {
public:
    using Parent = std::shared_ptr<frame::ControllerBase>;

    virtual ~INavigateToStrategy() = default;

    virtual homestead::TrailTileStatus TrailTileStatus() const = 0;
    // Popups run under the parent.
    virtual Task<NavigateToResult> NavigateTo(Parent parent, int missionId) = 0;
};

// A mission that is still to be played is presented first, and opens only if the player accepts it.
class DefaultNavigateToStrategy final : public Object, public INavigateToStrategy {
public:
    explicit DefaultNavigateToStrategy(std::shared_ptr<IHomesteadService> service) : _service(std::move(service)) {}

    homestead::TrailTileStatus TrailTileStatus() const override { return TrailTileStatus::Idle; }
    Task<NavigateToResult> NavigateTo(Parent parent, int missionId) override;

private:
    const std::shared_ptr<IHomesteadService> _service;
};

// A tile that has gone to the vote opens straight away.
template <TrailTileStatus Status, bool IsMissionCompleted>
class DirectNavigateToStrategy final : public INavigateToStrategy {
public:
    homestead::TrailTileStatus TrailTileStatus() const override { return Status; }
    Task<NavigateToResult> NavigateTo(Parent parent, int) override {
        return FromResult(NavigateToResult{!parent->StopToken().stop_requested(), IsMissionCompleted, true});
    }
};

using PendingNavigateToStrategy = DirectNavigateToStrategy<TrailTileStatus::Pending, false>;
using ReadyNavigateToStrategy = DirectNavigateToStrategy<TrailTileStatus::Ready, true>;
using CompleteNavigateToStrategy = DirectNavigateToStrategy<TrailTileStatus::Completed, true>;

struct HomesteadTrailTileNavigateToControllerResult : frame::IControllerResult {
    int MissionId = 0;
    bool IsNavigateSuccess = false;
    bool IsCompleted = false;
    bool IsNeedToOpenMission = false;
    TrailTileStatus TileStatus = TrailTileStatus::Idle;
};

// Runs the strategy for a tapped tile.
class HomesteadHandleTrailTileNavigateToController final
    : public frame::ControllerWithResultBase<HomesteadTrailTileNavigateToControllerResult>,
      public frame::IControllerArgsProvider<HomesteadTrailTileDto> {
public:
    explicit HomesteadHandleTrailTileNavigateToController(std::vector<std::shared_ptr<INavigateToStrategy>> strategies)
        : _strategies(std::move(strategies)) {}

    void SetArg(HomesteadTrailTileDto tile) override { _tile = tile; }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    const std::vector<std::shared_ptr<INavigateToStrategy>> _strategies;
    HomesteadTrailTileDto _tile;
};

}  // namespace brim::homestead
