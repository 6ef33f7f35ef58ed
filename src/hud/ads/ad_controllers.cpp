/*
 * Plays rewarded videos and interstitials behind the loading screen. The base pauses the music and
 * covers the game, then starts the derived Process, which reports to analytics around the ad and
 * completes with a bool. OnStop lifts the cover and resumes the music.
 */
#include "hud/ads/ad_controllers.h"

#include "engine/core/console.h"
#include "hud/audio/audio_manager.h"
#include "hud/views/loading_screen_contract.h"
#include "services/ads/video_reward_contract.h"
#include "services/ads/video_reward_service_contract.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::hud {

void AdShowControllerBase::OnStart() {
    _audio->PauseMusic();
    _loadingScreen->SetActive(true);
    // Comes last, so that the pause and the cover are in place before the ad is asked for.
    FailOnError(Process());
}

// The undoing belongs here and not in Process, which returns early when it is stopped.
void AdShowControllerBase::OnStop() {
    _audio->ResumeMusic();
    _loadingScreen->SetActive(false);
}

Task<> AdRewardShowController::Process() {
    // One name serves both events, so the shown and completed events of a video can be matched.
    const auto trigger = NameOf(_args.RewardTrigger);
    _analytics->SendRVShownEvent(trigger);
    const bool rewarded = co_await _args.VideoReward->ShowVideo();
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (rewarded) {
        _analytics->SendRVCompletedEvent(trigger, _args.RewardValue, NameOf(_args.RewardType));
    } else {
        console::Error("GenericPopupController ADRV");
    }
    // A video without its reward sends no completed event, but it still completes the controller,
    // with false, so the caller is not left waiting.
    Complete(frame::BoolControllerResult(rewarded));
}

Task<> AdInterstitialShowController::Process() {
    Logger.Debug("AdInterstitialShowController->Process");
    _analytics->SendAdShownEvent();
    const bool clicked = co_await _ads->PlayInterstitial("");
    if (StopToken().stop_requested()) {
        Logger.Debug("AdInterstitialShowController->Process: IsCancellationRequested");
        co_return;
    }
    if (clicked) {
        _analytics->SendAdClickedEvent();
    }
    Complete(frame::BoolControllerResult(clicked));
}

}  // namespace brim::hud
