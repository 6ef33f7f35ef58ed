#include "homestead/scene/homestead_controller.h"

#include "homestead/homestead_events.h"
#include "homestead/model/homestead_voting_screen_event.h"
#include "homestead/scene/homestead_map_loader_controller.h"
#include "homestead/scene/trail_controller.h"
#include "homestead/tile/homestead_tile_builder_controller.h"
#include "homestead/tile/tile_screen_controller.h"
#include "net/rpc/communication_pause.h"
#include "voting/common/no_connection_controller.h"

namespace brim::homestead {

Task<> HomesteadController::Run() {
    if (co_await EnsureVoting()) {
        _audio->PlaySound(HomesteadAudioMap::Road);
        SendHomesteadTrailAnalytics(AnalyticsHomesteadTrailActionType::Open);
        _isEntered = co_await LoadMap();
    }
    if (_isEntered) {
        co_await LifeCycle();
    }
    Complete();
}

// Every way out of the mode passes here.
void HomesteadController::OnStop() {
    if (_isEntered) {
        SendHomesteadTrailAnalytics(AnalyticsHomesteadTrailActionType::Close);
    }
    _audio->StopSound(HomesteadAudioMap::Road);
}

bool HomesteadController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<HomesteadCloseEvent>()) {
        Complete();
        return true;
    }
    if (const auto* votingScreen = event.As<HomesteadVotingScreenEvent>()) {
        _counter->SetActive(votingScreen->Show);
        _backButton->SetActiveTokensAtoBViewHandler(!votingScreen->Show);
    }
    return false;
}

Task<bool> HomesteadController::EnsureVoting() {
    // Nothing on the screen answers the player meanwhile: the calls that start voting keep the player for one time-out
    // at most, all together. The popup waits on the player, and not on the server.
    net::ServerAllowance allowance(_pause, net::CommunicationPause::kScreenAllowance);
    if (_service->IsVotingEnabled() && !_service->IsVotingActive()) {
        co_await _voting->Initialize(StopToken());
    }
    allowance.End();
    if (StopToken().stop_requested()) {
        co_return false;
    }
    if (!_service->IsVotingActive()) {
        co_await CreateAndAddController<voting::NoConnectionController>();
        co_return false;
    }
    co_return true;
}

Task<bool> HomesteadController::LoadMap() {
    const auto load = co_await CreateAndAddController<HomesteadMapLoaderController>(
        lobby::MapDto{.Id = _staticData->MapId, .TriggeredBy = "Homestead"});
    if (StopToken().stop_requested() || !load.IsCompleted() || !load.Result().Success) {
        Logger.Error(fmt::format("Error. Can't load map for Homestead with id : '{}'", _staticData->MapId));
        co_return false;
    }
    co_return true;
}

Task<> HomesteadController::LifeCycle() {
    auto lastScreen = HomesteadTileViewResult::Empty();
    // The quest can end under a tile screen, and then there is no trail to go back to. It can end while a tile is
    // being chosen, too, and an ending with nothing to tell goes straight past the finish: that tile is not opened.
    while (_service->IsActive()) {
        const auto trail = co_await CreateAndAddController<HomesteadTrailController>(lastScreen);
        if (StopToken().stop_requested() || !trail.IsCompleted() || !trail.Result().NeedToOpenMission ||
            !_service->IsActive()) {
            co_return;
        }
        const auto& chosen = trail.Result();
        const auto screen =
            co_await RunTileScreen(HomesteadTileViewResult(chosen.MissionId, chosen.IsCompleted, chosen.ScreenType));
        if (StopToken().stop_requested() || !screen.IsCompleted()) {
            co_return;
        }
        lastScreen = screen.Result();
    }
}

Task<frame::OperationResult<HomesteadTileViewResult>> HomesteadController::RunTileScreen(HomesteadTileViewResult tile) {
    if (_voting->IsActive()) {
        return CreateAndAddController<HomesteadTileScreenController>(tile);
    }
    return CreateAndAddController<HomesteadTileBuilderController>(
        HomesteadTileRenderData{tile.MissionId, tile.Completed});
}

void HomesteadController::SendHomesteadTrailAnalytics(const std::string& trailActionType) {
    const bool isOpening = trailActionType == AnalyticsHomesteadTrailActionType::Open;
    _analytics->SendHomesteadTrailEvent({.TriggeredBy = isOpening ? HomesteadConstants::TriggeredByHomesteadWidget
                                                                  : HomesteadConstants::TriggeredByHomesteadBackButton,
                                         .ActionType = trailActionType,
                                         .MissionCompleted = _service->CompletedTilesCount(),
                                         .CampaignTimer = static_cast<double>(_service->SecondsLeft()),
                                         .HomesteadTokensBalance = _tokens->Amount()});
}

}  // namespace brim::homestead
