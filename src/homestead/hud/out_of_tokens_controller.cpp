/*
 * Runs the popup for a player short of tokens, and pays for the video that it offers. A watched
 * video leads from WatchVideo to PayReward, which opens a claim popup and sends the tokens flying
 * from the point where they were claimed. A second controller pays in much the same way for a
 * video still owed. Both hold the same kind of video reward object, which keeps account of what
 * has been paid, and both check the stop token after a wait before they complete.
 */
#include "homestead/hud/out_of_tokens_controller.h"

#include "homestead/model/homestead_constants.h"
#include "hud/ads/ad_controllers.h"
#include "hud/rewardflight/reward_controllers.h"
#include "progress/manager/string_extensions.h"

namespace brim::homestead {

HomesteadOutOfTokensPopupController::HomesteadOutOfTokensPopupController(
    Identified<IHomesteadOutOfTokensPopupView, "OutOfTokens"> generalView,
    Identified<IHomesteadOutOfTokensPopupView, "OutOfTokensRV"> videoView,
    std::shared_ptr<services::IAnalyticsService> analytics, std::shared_ptr<const hud::AtoBHelper> flights,
    std::shared_ptr<services::HomesteadTokensVideoReward> videoReward, std::shared_ptr<hud::IAudioManager> audio,
    std::shared_ptr<IHomesteadEconomicModel> economy)
    : _generalView(std::move(generalView.Value)),
      _videoView(std::move(videoView.Value)),
      _analytics(std::move(analytics)),
      _flights(std::move(flights)),
      _videoReward(std::move(videoReward)),
      _audio(std::move(audio)),
      _economy(std::move(economy)) {}

void HomesteadOutOfTokensPopupController::OnStart() {
    _audio->PlaySound(HomesteadAudioMap::PopupOpen);
    const auto& offer = _economy->EconomicConfig().RVSettings;
    // The reward gets its value and daily count before it is asked, below, whether a video can
    // play and what it pays.
    _videoReward->SetRewardValue(static_cast<float>(offer.TokensRewardValue));
    _videoReward->SetPlayCountPerDate(offer.MaxRvPerDay);

    // Chosen once and kept: OnStop must unsubscribe from the same view, even if a video has since
    // become unavailable.
    _view = CanGiveReward() ? _videoView : _generalView;
    _view->AdRewardSubmitted.Add(this, [this] { FailOnError(WatchVideo()); });
    _view->Closed.Add(this, [this] { Finish(HomesteadOutOfTokensAction::Closed); });
    _view->BackToMapClicked.Add(this, [this] { Finish(HomesteadOutOfTokensAction::BackToMap); });
    _view->SetRvTokenRewardValue(_videoReward->RewardValue());
    _view->SetActive(true);
    _analytics->SendPopupOpenedEvent(_triggeredBy, true);
}

void HomesteadOutOfTokensPopupController::OnStop() {
    _audio->PlaySound(HomesteadAudioMap::PopupClose);
    _view->AdRewardSubmitted.RemoveAll(this);
    _view->Closed.RemoveAll(this);
    _view->BackToMapClicked.RemoveAll(this);
    _view->SetActive(false);
    _analytics->SendPopupClosedEvent(_triggeredBy, false, {});
}

Task<> HomesteadOutOfTokensPopupController::WatchVideo() {
    _view->SetActive(false);
    // Read before the video, so that the ad and the flight name the same count. The cast drops a
    // fraction: 12.5 would become 12.
    const auto tokens = static_cast<std::int64_t>(_videoReward->RewardValue());
    const auto video = co_await CreateAndAddController<hud::AdRewardShowController>(
        hud::AdRewardShowArgs{hud::AdRewardTrigger::OutOfTokens, hud::AdRewardType::Coins, tokens, _videoReward});
    // The result is read only once the video's controller has completed; Value then tells whether
    // the reward was earned.
    if (!StopToken().stop_requested() && video.IsCompleted() && video.Result().Value) {
        co_await PayReward(tokens);
    }
    // Reached with or without a payment. The token is asked again because PayReward waits too, and
    // a stop may have come meanwhile.
    if (!StopToken().stop_requested()) {
        Finish(HomesteadOutOfTokensAction::Closed);
    }
}

Task<> HomesteadOutOfTokensPopupController::PayReward(std::int64_t tokens) {
    constexpr auto kTokens = progress::BrimfieldRewardTypes::HomesteadCurrency;
    // The flight is created before the claim popup but awaited only after the launch event, which
    // gives it its starting point.
    const auto flight = CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(tokens, kTokens));
    // Marked as paid before the wait for the claim, so the payment does not depend on how that
    // popup ends.
    _videoReward->Paid();
    const auto claim =
        co_await CreateAndAddController<HomesteadCollectTokensRVPopupController>(_videoReward->RewardValue());
    // Only a completed claim has a point to launch from; without one the flight is not awaited
    // here.
    if (claim.IsCompleted()) {
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(claim.Result().Point.Point, kTokens)));
        co_await flight;
    }
}

void UnrewardedTokensWatchController::OnStart() {
    if (_videoReward->IsRewardOwed()) {
        FailOnError(ApplyReward());
    } else {
        Complete();
    }
}

Task<> UnrewardedTokensWatchController::ApplyReward() {
    constexpr auto kTokens = progress::BrimfieldRewardTypes::HomesteadCurrency;
    // Taken from the economy config, as this controller does not set the video reward's value
    // itself.
    const int tokens = _economy->EconomicConfig().RVSettings.TokensRewardValue;
    const auto flight = CreateAndAddController<hud::MainAtoBRewardController>(_flights->GetInitData(tokens, kTokens));
    // Settles the debt that IsRewardOwed reported, again ahead of the claim.
    _videoReward->UnrewardedWatchPaid();
    const auto claim =
        co_await CreateAndAddController<HomesteadCollectTokensRVPopupController>(static_cast<float>(tokens));
    if (!StopToken().stop_requested() && claim.IsCompleted()) {
        DispatchDivingEvent(
            hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(claim.Result().Point.Point, kTokens)));
        co_await flight;
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

// Both fields are inherited from the base popup controller, which has no other source for them in
// this class.
void HomesteadCollectTokensRVPopupController::SetArg(float tokens) {
    _amountTextArg = progress::ToShortenedString(tokens);
    _triggeredBy = "RV Claim Coins";
}

}  // namespace brim::homestead
