/*
 * Drives the trail from its first display to the choice of a tile. Run shows the missions, then
 * either plays out the mission just finished or pays a chest left over from earlier, then sets the
 * tile states, and connects taps last. A tap, or a tutorial that asks for a tile, goes through
 * OnTileClicked, which shows a tooltip or runs the navigation controller. The controller completes
 * when navigation succeeds or the back button is pressed. Awaits are followed by stop checks where
 * going on would touch a screen that is already closing.
 */
#include "homestead/scene/trail_controller.h"

#include "engine/async/cancellation.h"
#include "engine/core/scope_guard.h"
#include "engine/time/timer.h"
#include "homestead/homestead_events.h"
#include "homestead/hud/finish_controllers.h"
#include "homestead/hud/hold_screen.h"
#include "homestead/hud/homestead_top_panel_controller.h"
#include "homestead/hud/out_of_tokens_controller.h"
#include "homestead/scene/trail_navigation.h"
#include "homestead/scene/trail_tile_states.h"
#include "homestead/scene/trail_tutorial_controller.h"
#include "homestead/tile/mission_reward_controllers.h"
#include "homestead/vote/voting_trail_controllers.h"
#include "hud/widgets/anywhere_click.h"
#include "libs/core/task_utils.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::homestead {

namespace {

// Time limit given to the tile's completion animation before a grand chest opens; smaller chests
// do not wait for that animation.
constexpr auto kLongestCompletion = TimeSpan::FromSeconds(2);
// A press closes the tooltips a frame late, which must not catch the one that a quick tap has just opened.
constexpr auto kTooltipDelay = TimeSpan::FromMilliseconds(60);

}  // namespace

// The order matters: clicks are connected in AddControllers at the end, so no tile can be chosen
// while a chest is still being paid or tile states are unset.
Task<> HomesteadTrailController::Run() {
    CreateAndStart<HomesteadTopPanelController>();
    ShowTrailScreen();
    // Where tokens are spent, those of a video that is owed are paid.
    co_await CreateAndAddController<UnrewardedTokensWatchController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    co_await (_lastScreen.Completed ? OpenNextMission() : RestoreChestPopup());
    co_await CreateAndAddController<HomesteadTrailTileInitializeStateController>();
    if (!StopToken().stop_requested()) {
        AddControllers();
    }
}

// The views belong to the scene and outlive this controller, so its handlers have to be removed or
// they would be called on a destroyed object.
void HomesteadTrailController::OnStop() {
    _bottomPanel->SetActive(false);
    _view->SetActive(false);
    _view->OnMissionClicked.RemoveAll(this);
    _view->TrailAnimationFinished.RemoveAll(this);
}

bool HomesteadTrailController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<HomesteadBackButtonClickedEvent>()) {
        // The default result has NeedToOpenMission false, which means leaving the mode.
        Complete({});
    } else if (event.Is<hud::AnywhereClickEvent>()) {
        HideEnabledToolTips();
    } else {
        return false;
    }
    return true;
}

void HomesteadTrailController::ShowTrailScreen() {
    const auto quest = _service->GetQuest();
    const auto grandChest = quest->QuestReward().value();
    // Subscribed before the view is shown, so that an animation ending early is not missed.
    _view->TrailAnimationFinished.Add(this, &HomesteadTrailController::StartBackgroundMusic);
    _view->SetActive(true);
    _bottomPanel->SetActive(true);
    _view->SetData(GetMissionsViewModel(), *quest);
    _bottomPanel->SetData(grandChest.Stars, grandChest.PackAmount,
                          static_cast<double>(_missions->GetQuestGrandPrizeCoins()));
    _bottomPanel->SetClaimed(_missions->IsChestCompleted(grandChest.MissionId));
}

// A mission that was just finished starts out unfinished, so that the player sees it happen.
std::vector<HomesteadMissionData> HomesteadTrailController::GetMissionsViewModel() const {
    std::vector<HomesteadMissionData> missions;
    for (const auto& mission : _missions->GetMissions()) {
        // If mission 3 was just finished and its chest is not completed, it goes to the view as
        // unfinished and OpenNextMission plays the change. If chest 3 is already completed,
        // mission 3 is shown as finished from the start.
        const bool isJustFinished =
            _lastScreen.Completed && _lastScreen.MissionId == mission->Id && !_missions->IsChestCompleted(mission->Id);
        missions.push_back({.Id = mission->Id, .Completed = mission->Completed && !isJustFinished});
    }
    return missions;
}

void HomesteadTrailController::AddControllers() {
    CreateAndStart<homestead::VotingTrailTileStateChangeController>();
    CreateAndStart<HomesteadHandleFinishController>();
    CreateAndStart<hud::AnywhereClickHandlerController>();
    _view->OnMissionClicked.Add(this, [this](HomesteadTrailTileDto tile) { OnTileClicked(tile); });
    CreateAndStart<voting::VotingWidgetController>(voting::VotingWidgetData{.ActivateTutorial = true});
    // The tutorial tasks are not awaited here, so the trail already takes taps while a tutorial
    // runs.
    if (_service->IsVotingActive()) {
        AddTutorialController<homestead::HomesteadVotingReceivedTrailTutorialController>();
    }
    if (_service->IsActive()) {
        AddTutorialController<HomesteadTrailTutorialController>();
    }
}

// A tile requested by a tutorial takes the same path as a tap, so the tooltip rule and the
// navigation guard apply to it as well.
template <class T>
Task<> HomesteadTrailController::AddTutorialController() {
    const auto tutorial = co_await CreateAndAddController<T>();
    if (!StopToken().stop_requested() && tutorial.IsCompleted() && tutorial.Result().IsOpenTile) {
        co_await OnTileClicked(tutorial.Result().TutorialTrailTileDto);
    }
}

Task<> HomesteadTrailController::OpenNextMission() {
    const int missionId = _lastScreen.MissionId;
    co_await BlockScreenDuring(Delay(WAIT_FOR_UNLOCK_NEXT_MISSION));
    _audio->PlaySound(HomesteadAudioMap::RoadMissionComplete);

    // With voting, the tile shows how it stands in the vote instead.
    const AnyTask completion = _service->IsVotingActive() ? CompletedTask() : _view->CompleteMission(missionId);
    if (const auto chest = UnopenedChestOf(missionId)) {
        if (chest->Type == HomesteadTrailChestType::GRAND) {
            // The lambda returns the task already running, so the animation is not started a
            // second time.
            co_await BlockScreenDuring(
                libs::TaskUtils::WrapAnimationWithTimer([completion] { return completion; }, kLongestCompletion));
            co_await BlockScreenDuring(_view->OpenGrandChest());
        } else {
            _audio->PlaySound(HomesteadAudioMap::SmallChestOpen);
            co_await BlockScreenDuring(_view->OpenChest(*chest));
        }
        co_await ShowChestRewardPopup(*chest);
    }
    if (!StopToken().stop_requested()) {
        // Takes the id of the mission just finished, not of the next one, and comes after the
        // popup so that the reward is seen first.
        _view->ActivateNextMission(missionId);
    }
}

// For a mission that was left by the back button, or by quitting.
Task<> HomesteadTrailController::RestoreChestPopup() {
    const auto mission = _missions->GetLastCompletedMission();
    // With no completed mission yet there is no chest to look for, and nothing is shown.
    if (const auto chest = mission ? UnopenedChestOf(mission->Id) : std::nullopt) {
        co_await ShowChestRewardPopup(*chest);
    }
}

// The service is asked only if the chest is not completed. The local chest is returned just when
// the service reports that it found one.
std::optional<HomesteadChestRewardData> HomesteadTrailController::UnopenedChestOf(int missionId) const {
    HomesteadChestRewardData chest;
    const bool isDue = !_missions->IsChestCompleted(missionId) && _service->TryToGetCurrentChest(chest, missionId);
    return isDue ? std::optional(chest) : std::nullopt;
}

Task<> HomesteadTrailController::ShowChestRewardPopup(HomesteadChestRewardData chest) {
    if (chest.Type == HomesteadTrailChestType::GRAND) {
        co_await CreateAndAddController<HomesteadWinFinishController>(chest.MissionId);
        // Read again from the model instead of assumed true, because the popup can end without the
        // prize being claimed.
        _bottomPanel->SetClaimed(_missions->IsChestCompleted(chest.MissionId));
    } else {
        co_await CreateAndAddController<HomesteadMissionChestController>(chest);
    }
}

// Ties the wait to the stop token, so that stopping the controller also ends the wait that holds
// the screen.
Task<> HomesteadTrailController::BlockScreenDuring(Task<> wait) {
    return HoldScreen(_screenBlocker, WithCancellation(std::move(wait), StopToken()));
}

Task<> HomesteadTrailController::OnTileClicked(HomesteadTrailTileDto tile) {
    // One tap can arrive twice: from the tile, and through a tutorial.
    if (_isNavigating) {
        co_return;
    }
    // Checked before the flag is set, so a waiting tooltip does not hold up a tap on another tile.
    if (IsShouldShowTooltip(tile)) {
        co_await Delay(kTooltipDelay, StopToken());
        _view->MissionToolTipEnable(tile.MissionId, true);
        co_return;
    }
    _isNavigating = true;
    // Clears the flag on every way out, exceptions included; if it stayed set, later taps would be
    // ignored.
    const ScopeGuard done([this] { _isNavigating = false; });
    const auto navigation = co_await CreateAndAddController<HomesteadHandleTrailTileNavigateToController>(tile);
    if (!StopToken().stop_requested() && navigation.IsCompleted() && navigation.Result().IsNavigateSuccess) {
        const auto& way = navigation.Result();
        Complete({.MissionId = way.MissionId,
                  .IsCompleted = way.IsCompleted,
                  .ScreenType = way.TileStatus,
                  .NeedToOpenMission = way.IsNeedToOpenMission});
    }
}

// With mission 4 current, an idle tile 6 gets a tooltip, while tile 4, or a tile 2 that is
// Pending, goes on to navigation. Without a current mission there is no tooltip.
bool HomesteadTrailController::IsShouldShowTooltip(const HomesteadTrailTileDto& tile) const {
    const auto current = _missions->GetCurrentMission();
    return current && current->Id != tile.MissionId && tile.TrailTileStatus == TrailTileStatus::Idle;
}

void HomesteadTrailController::HideEnabledToolTips() {
    for (const auto& mission : _missions->GetMissions()) {
        if (!mission->Completed) {
            _view->MissionToolTipEnable(mission->Id, false);
        }
    }
}

}  // namespace brim::homestead
