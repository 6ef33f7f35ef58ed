/*
 * Shows the energy chest, runs the video that a tap on it starts, and pays for energy and coins
 * videos that are still owed. RvChestController hands a tap to RvShowAndClaimPackController, which
 * credits the packs straight after the video and only then shows the claim and the flight. The two
 * watch controllers look for a debt as they start and complete at once when there is none. Each
 * paying flow reports its video as paid before it awaits the claim popup. A flow that has awaited
 * something tests its stop token before it calls Complete.
 */
#include "lobby/map/energy_video_controllers.h"

#include "core/reward_model.h"
#include "frame/local_storage.h"
#include "hud/ads/ad_controllers.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "hud/rewardflight/atob_controller.h"
#include "hud/rewardflight/reward_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "progress/economy/economy.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"
#include "services/ads/map_video_limits.h"
#include "services/ads/video_rewards.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::lobby {

using progress::BlockEnergyType;
using progress::TriggeredByBlockEnergy;

// Whether the chest shows depends on the pack count, so both ways in which that can change are
// followed. Each subscription made here needs its removal in RemoveEventHandlers.
void RvChestController::AddEventHandlers() {
    _packs->PacksChanged.Add(this, &RvChestController::UpdateVisibility);
    // A rewarded pack is credited without a word and announced only when its flight lands.
    if (const auto rewards = std::dynamic_pointer_cast<core::IAtoBRewardModel>(_packs)) {
        // The lambda drops the reward's data, and naming this as the owner is what lets RemoveAll
        // find it again.
        rewards->AppliedToUser.Add(this, [this](const core::AtoBRewardData&) { UpdateVisibility(); });
    }
    _view->Clicked.Add(this, &RvChestController::OnChestClicked);
}

void RvChestController::RemoveEventHandlers() {
    _packs->PacksChanged.RemoveAll(this);
    if (const auto rewards = std::dynamic_pointer_cast<core::IAtoBRewardModel>(_packs)) {
        rewards->AppliedToUser.RemoveAll(this);
    }
    _view->Clicked.RemoveAll(this);
}

// With a video available, 0 or 1 packs show the chest and 2 hide it. Availability is asked for the
// last unlocked map, which therefore has to exist.
void RvChestController::UpdateVisibility() {
    _view->SetActive(_gameManager->IsEnergyRvAvailable(_gameModel->LastUnlockedMapDescription()->id) &&
                     _packs->PacksCollected() <= PacksCountAsTrigger);
}

Task<> RvChestController::OnChestClicked() {
    co_await CreateAndAddController<RvShowAndClaimPackController>();
}

RvShowAndClaimPackController::RvShowAndClaimPackController(std::shared_ptr<progress::GameManager> gameManager,
                                                           std::shared_ptr<progress::IPacksModel> packs,
                                                           std::shared_ptr<hud::IBlockBoxView> energyView,
                                                           std::shared_ptr<const hud::AtoBConfiguration> flights,
                                                           std::shared_ptr<const progress::GameResourcesConfig> config,
                                                           std::shared_ptr<services::EnergyVideoReward> videoReward,
                                                           std::shared_ptr<services::MapVideoLimits> limits)
    : _gameManager(std::move(gameManager)),
      _packs(std::move(packs)),
      _energyView(std::move(energyView)),
      _flights(std::move(flights)),
      _config(std::move(config)),
      _videoReward(std::move(videoReward)),
      _limits(std::move(limits)) {}

Task<> RvShowAndClaimPackController::Run() {
    const int amount = _config->AddEnergyPerRV;
    // The amount and the daily limit are set before the video's controller receives the reward
    // object.
    _videoReward->SetRewardValue(static_cast<float>(amount));
    _videoReward->SetPlayCountPerDate(_config->EnergyRVLimitPerDay);
    const auto video = co_await CreateAndAddController<hud::AdRewardShowController>(hud::AdRewardShowArgs{
        hud::AdRewardTrigger::OutOfEnergyMapButton, hud::AdRewardType::Energy, amount, _videoReward});
    // A video that did not complete, or that answered false, skips the grant, yet the flow still
    // completes below.
    if (!StopToken().stop_requested() && video.IsCompleted() && video.Result().Value) {
        co_await Collect(amount);
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

// The game manager is given the new total and not the gain: with 3 packs held and a reward of 5 it
// gets 8.
Task<> RvShowAndClaimPackController::Collect(int amount) {
    // The balance changes now; the counter hears of it when the pack lands, or when this flow is cut short.
    _gameManager->UpdateBlockEnergyAmount(amount + _packs->PacksCollected(), BlockEnergyType::Package,
                                          TriggeredByBlockEnergy::RVEnergyTrigger, /*spendEnergy=*/false,
                                          /*isNotify=*/false);
    // Comes straight after the grant, with no await between them, so the flow cannot be stopped
    // with the packs credited and the video unpaid.
    _videoReward->Paid();
    _isCounterBehind = true;
    _limits->CountEnergyVideo(_videoReward->PlayCountPerDate());

    const auto claim = co_await CreateAndAddController<hud::CollectEnergyFromRVPopupController>(amount);
    // Without a submitted claim there is no flight, but the packs are already held; the counter
    // then catches up in OnStop.
    if (claim.IsCompleted() && claim.Result().Submitted) {
        co_await CreateAndAddController<hud::AtoBController>(FlightFrom(claim.Result().Point));
    }
}

hud::AtoBDataExtended RvShowAndClaimPackController::FlightFrom(const hud::BesierPointInput& start) {
    hud::AtoBDataExtended flight;
    flight.segment = hud::AtoBUtiles::CalculateSegment(start, _energyView->Point());
    // One pack flies, whatever the amount.
    flight.count = 1;
    flight.movingObject = _flights->Templates.PackMovingObject;
    flight.motionData = _flights->DefaultMotionPresetData();
    // The callback uses this controller, which stays alive for it because Collect awaits the
    // flight.
    flight.onCompleteAllItems = [this] { TellCounter(); };
    return flight;
}

// Called both when the flight lands and from OnStop. Clearing the flag as it is read lets only the
// first call after a grant announce the packs, and without a grant neither does.
void RvShowAndClaimPackController::TellCounter() {
    if (std::exchange(_isCounterBehind, false)) {
        _packs->UpdatePacks();
    }
}

namespace {

// Set from the moment that the claim of an energy video paid late shows until it is answered: found at the next launch,
// the game ended as it showed, and what a submitted claim earns beside the packs is owed.
constexpr auto kClaimShowsKey = "UnrewardedEnergyWatchController__claimShowsKey";

}  // namespace

// An owed video goes first, as its flow raises the claim mark itself and deals with it. The mark
// alone means that the packs were paid in an earlier run and only the earnings are left.
void UnrewardedEnergyWatchController::OnStart() {
    if (_videoReward->HasUnrewardedWatch()) {
        FailOnError(ApplyReward());
    } else if (_localStorage->GetData<bool>(kClaimShowsKey)) {
        FailOnError(PayEarnings());
    } else {
        Complete();
    }
}

Task<> UnrewardedEnergyWatchController::ApplyReward() {
    constexpr auto kPacks = progress::BrimfieldRewardTypes::Packs;
    const int amount = _config->AddEnergyPerRV;
    // Started now but awaited only after the launch event below, which gives it the point where
    // the claim was made.
    const auto reward = CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(amount, kPacks));
    _analytics->SendEnergyUpdateEvent(NameOf(BlockEnergyType::Package), TriggeredByBlockEnergy::RVEnergyTrigger,
                                      amount);
    // Before the packs: a kill in between pays them again, as they had not reached the file, and finds the claim owed.
    _localStorage->SetData(kClaimShowsKey, true);
    _videoReward->UnrewardedWatchPaid();

    const auto claim = co_await CreateAndAddController<hud::CollectEnergyFromRVPopupController>(amount);
    // The mark stays set on purpose: the claim was never answered, so the next launch finds it in
    // OnStart and pays the earnings.
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (!claim.IsCompleted() || !claim.Result().Submitted) {
        // The claim was answered without being submitted, so it earns nothing more; left set, the
        // mark would pay the earnings at the next launch.
        _localStorage->SetData(kClaimShowsKey, false);
        Complete();
        co_return;
    }
    co_await Earn();
    if (!StopToken().stop_requested()) {
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(claim.Result().Point.Point, kPacks)));
        co_await reward;
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

// Shows no popup and pays no packs, as both belong to the run that set the mark.
Task<> UnrewardedEnergyWatchController::PayEarnings() {
    co_await Earn();
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

Task<> UnrewardedEnergyWatchController::Earn() {
    std::vector<Task<>> earnings;
    // All are started before any is awaited, so that their first credits are in place for the
    // write below. Awaited in turn, the second would credit only after the mark was cleared, and a
    // kill in between would lose it.
    for (const auto& earn : _slots->EnergyVideoClaimed.InOrder()) {
        earnings.push_back(earn(*this));
    }
    // What they credited as they started reaches the file in the write that says the claim was answered.
    const bool answered = false;
    const frame::ILocalStorage::Entry mark(kClaimShowsKey, answered);
    // The progress and the cleared mark go out in one write. Split in two, a kill between them
    // could pay the earnings twice or not at all. With no features in the slot, this still clears
    // the mark.
    _progress->SaveProgressWith(std::span(&mark, 1));
    for (const auto& earning : earnings) {
        co_await earning;
        // Leaves the remaining tasks without awaiting them; what they credited as they started has
        // been written already.
        if (StopToken().stop_requested()) {
            co_return;
        }
    }
}

void UnrewardedCoinsWatchController::OnStart() {
    if (_videoReward->IsRewardOwed()) {
        FailOnError(ApplyReward());
    } else {
        Complete();
    }
}

// Needs no mark like the energy flow's, since no features earn anything beside the coins.
Task<> UnrewardedCoinsWatchController::ApplyReward() {
    constexpr auto kCoins = progress::BrimfieldRewardTypes::Coins;
    // Read once, so that the flight and the popup work with the same amount.
    const auto amount = _economy->CurrentCoinsRVSystem().CoinsRVAmount;
    const auto reward = CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(amount, kCoins));
    // The video counts as paid before the popup shows, so a claim that is not submitted only goes
    // without the flight.
    _videoReward->UnrewardedWatchPaid();

    const auto claim =
        co_await CreateAndAddController<hud::CollectCoinsFromRVPopupController>(static_cast<float>(amount));
    if (!StopToken().stop_requested() && claim.IsCompleted() && claim.Result().Submitted) {
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(claim.Result().Point.Point, kCoins)));
        co_await reward;
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

}  // namespace brim::lobby
