#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace brim::platform {

// Stands in for an ad network. An ad is a few seconds of a full-screen card with a countdown and a skip button.
// A video that is watched to its end is rewarded and then closed; one that is skipped is only closed.
class AdNetwork : public Object {
public:
    static constexpr float kAdSeconds = 5;

    void ValidateIntegration() const;
    void Init(std::string appKey) { AppKey = std::move(appKey); }
    void SetUserId(std::string userId) { UserId = std::move(userId); }

    // The countdown stands still while the game is paused.
    void OnApplicationPause(bool isPaused) { IsPaused = isPaused; }

    bool IsRewardedVideoPlacementCapped(const std::string& placement) const { return CappedPlacement == placement; }
    bool IsRewardedVideoAvailable() const { return HasAds; }
    void ShowRewardedVideo(const std::string& placement);

    bool IsInterstitialReady() const { return _isInterstitialLoaded; }
    void LoadInterstitial();
    void ShowInterstitial(const std::string& placement);

    Event<> RewardedVideoAdOpenedEvent;
    Event<> RewardedVideoAdStartedEvent;
    Event<> RewardedVideoAdEndedEvent;
    Event<bool> RewardedVideoAvailabilityChangedEvent;
    Event<const std::string&> RewardedVideoAdRewardedEvent;    // The placement.
    Event<const std::string&> RewardedVideoAdShowFailedEvent;  // The error.
    Event<> RewardedVideoAdClosedEvent;

    Event<> InterstitialAdReadyEvent;
    Event<const std::string&> InterstitialAdLoadFailedEvent;
    Event<> InterstitialAdShowSucceededEvent;
    Event<const std::string&> InterstitialAdShowFailedEvent;
    Event<> InterstitialAdClickedEvent;
    Event<> InterstitialAdOpenedEvent;
    Event<> InterstitialAdClosedEvent;

    // What it has been told.
    std::string AppKey;
    std::string UserId;
    bool IsPaused = false;

    // Tests set these.
    bool HasAds = true;
    bool FailsToShow = false;
    std::optional<std::string> CappedPlacement;

private:
    bool CanShow() const { return !FailsToShow && !_isShowing; }

    bool _isInterstitialLoaded = false;
    bool _isShowing = false;
};

}  // namespace brim::platform
