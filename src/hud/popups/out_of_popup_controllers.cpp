/*
 * Offers a rewarded video to a player short of coins or packs, and takes the reward from video to
 * claim popup to flight. The shared controller fixes the order of the steps, while the subclasses
 * supply the amount, the claim popup and the counter of watched videos. A submit starts
 * WatchVideo, which calls PayReward only for a video that earned its reward. Closing the popup and
 * the end of the video both lead to Finish.
 */
#include "hud/popups/out_of_popup_controllers.h"

#include "engine/text/number_format.h"
#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "hud/popups/popup_manager_contract.h"
#include "hud/rewardflight/reward_controllers.h"
#include "progress/economy/economy.h"
#include "services/ads/map_video_limits.h"
#include "services/ads/video_rewards.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::hud {

using progress::BrimfieldRewardTypes;

void OutOfResourcePopupController::OnStart() {
    // The offer and the map id have to be set before the popup is activated: on being enabled it
    // asks whether a video is available for that map, and its button shows the amount.
    _offer = PrepareOffer();
    _popup->SetLastUnlockedMapID(_services->GameModel->LastUnlockedMapDescription()->id);
    _popup->SetActive(true);
    _services->Backdrop->SetFadeActive(true);
    _services->Analytics->SendPopupOpenedEvent(_triggeredBy, true);
    _services->Audio->PlaySound(AudioMap::PopupOpen);
}

void OutOfResourcePopupController::OnStop() {
    // PayReward may have hidden the popup and the fade already, but a player who just closes the
    // offer gets here with both still on.
    _popup->SetActive(false);
    _services->Backdrop->SetFadeActive(false);
    _services->Analytics->SendPopupClosedEvent(_triggeredBy, false, {});
    _services->Audio->PlaySound(AudioMap::PopupClose);
}

void OutOfResourcePopupController::AddEventHandlers() {
    _popup->Closed.Add(this, &OutOfResourcePopupController::Finish);
    _popup->AdRewardSubmitted.Add(this, &OutOfResourcePopupController::OnAdRewardSubmitted);
}

void OutOfResourcePopupController::RemoveEventHandlers() {
    // The handlers are bound to this controller, so they have to be removed before it goes away.
    _popup->Closed.RemoveAll(this);
    _popup->AdRewardSubmitted.RemoveAll(this);
}

Task<> OutOfResourcePopupController::WatchVideo() {
    const auto video = co_await CreateAndAddController<AdRewardShowController>(_offer);
    // The controller may have been stopped while the video ran, so the token is tested after each
    // wait. A video that failed or earned nothing skips the payment but still ends the offer
    // below.
    if (!StopToken().stop_requested() && video.IsCompleted() && video.Result().Value) {
        co_await PayReward();
    }
    if (!StopToken().stop_requested()) {
        Finish();
    }
}

Task<> OutOfResourcePopupController::PayReward() {
    _popup->SetActive(false);
    // The flight's controller is created before the claim popup, so that it is there when the
    // launch event is sent; it is awaited only at the end.
    const auto reward = CreateAndAddController<MainAtoBRewardController>(
        _services->Flights->GetInitData(_offer.RewardValue, _rewardType));
    _offer.VideoReward->Paid();
    const auto claim = co_await ShowClaimPopup(_offer.RewardValue);
    // The order of the tests matters: the result is read only from a claim that has completed.
    if (StopToken().stop_requested() || !claim.IsCompleted() || !claim.Result().Submitted) {
        co_return;
    }
    // The fade stayed on behind the claim popup and goes now, so that the flight is not played
    // under it.
    _services->Backdrop->SetFadeActive(false);
    HandleRewardVideoLimits(_offer.VideoReward->PlayCountPerDate());
    // The flight starts from the point the claim popup reported, which is why it cannot be
    // launched before the claim is over.
    DispatchDivingEvent(LaunchAtoBRewardEvent(AtoBHelper::GetLaunchData(claim.Result().Point.Point, _rewardType)));
    co_await reward;
}

// The base is initialised first, so it gets a copy of the popup pointer; moving it there would
// leave _coinsPopup empty.
OutOfCoinsPopupController::OutOfCoinsPopupController(std::shared_ptr<IOutOfCoinsPopup> popup,
                                                     std::shared_ptr<const VideoOfferServices> services,
                                                     std::shared_ptr<services::CoinsVideoReward> videoReward,
                                                     std::shared_ptr<progress::IEconomicService> economy)
    : OutOfResourcePopupController(BrimfieldRewardTypes::Coins, popup, std::move(services)),
      _coinsPopup(std::move(popup)),
      _videoReward(std::move(videoReward)),
      _economy(std::move(economy)) {}

AdRewardShowArgs OutOfCoinsPopupController::PrepareOffer() {
    const auto system = _economy->CurrentCoinsRVSystem();
    _videoReward->SetRewardValue(static_cast<float>(system.CoinsRVAmount));
    _videoReward->SetPlayCountPerDate(system.CoinsRVLimitPerDay);
    // The popup and the offer both read the amount back from the video reward, so they start from
    // the same value; the offer keeps it as a whole number.
    _coinsPopup->SetCoinsRVAmount(_videoReward->RewardValue());
    return {AdRewardTrigger::OutOfCoins, AdRewardType::Coins, TruncateToInt64(_videoReward->RewardValue()),
            _videoReward};
}

OutOfResourcePopupController::Claim OutOfCoinsPopupController::ShowClaimPopup(std::int64_t amount) {
    // The coins controller takes a float, which holds whole numbers exactly only up to 16,777,216;
    // 16,777,217 would show as one less.
    return CreateAndAddController<CollectCoinsFromRVPopupController>(static_cast<float>(amount));
}

void OutOfCoinsPopupController::HandleRewardVideoLimits(int playCountPerDate) {
    _services->Limits->CountCoinsVideo(playCountPerDate);
}

OutOfEnergyPopupController::OutOfEnergyPopupController(std::shared_ptr<IOutOfEnergyPopup> popup,
                                                       std::shared_ptr<const VideoOfferServices> services,
                                                       std::shared_ptr<services::EnergyVideoReward> videoReward,
                                                       std::shared_ptr<const progress::GameResourcesConfig> config)
    : OutOfResourcePopupController(BrimfieldRewardTypes::Packs, std::move(popup), std::move(services)),
      _videoReward(std::move(videoReward)),
      _config(std::move(config)) {}

AdRewardShowArgs OutOfEnergyPopupController::PrepareOffer() {
    _videoReward->SetRewardValue(static_cast<float>(_config->AddEnergyPerRV));
    _videoReward->SetPlayCountPerDate(_config->EnergyRVLimitPerDay);
    // Packs are whole numbers in the config, so the offer takes them directly, without the
    // truncation that coins need.
    return {AdRewardTrigger::OutOfEnergy, AdRewardType::Energy, _config->AddEnergyPerRV, _videoReward};
}

OutOfResourcePopupController::Claim OutOfEnergyPopupController::ShowClaimPopup(std::int64_t amount) {
    const auto packs = static_cast<int>(amount);
    // The packs are reported as the claim popup is being opened, so before the player presses its
    // button.
    _services->Analytics->SendEnergyUpdateEvent(NameOf(progress::BlockEnergyType::Package),
                                                progress::TriggeredByBlockEnergy::RVEnergyTrigger, packs);
    return CreateAndAddController<CollectEnergyFromRVPopupController>(packs);
}

// The argument comes from the video reward, where PrepareOffer put the daily limit; energy videos
// are counted apart from coin videos.
void OutOfEnergyPopupController::HandleRewardVideoLimits(int playCountPerDate) {
    _services->Limits->CountEnergyVideo(playCountPerDate);
}

}  // namespace brim::hud
