/*
 * Declares the controllers that play ads, with the enums and arguments by which a caller describes
 * a rewarded video. The base does what both kinds of ad share when they start and stop, and a
 * derived class supplies Process. The caller gets a bool and acts on it: for a video it means
 * rewarded, for an interstitial it means clicked.
 */
#pragma once

#include "frame/controllers/controller.h"

namespace brim::services {
// Declarations are enough for the shared_ptr members here; the source file includes the full
// contracts before it calls them.
class IAnalyticsService;
class IVideoReward;
class IVideoRewardService;
}  // namespace brim::services

namespace brim::hud {

class IAudioManager;
class ILoadingScreenView;

// What asked for a video, and what it pays. Analytics take both by name.
enum class AdRewardTrigger { OutOfCoins, OutOfEnergy, OutOfEnergyMapButton, OutOfTokens, FreeDecorations, ForcedAd };
enum class AdRewardType { Coins, Energy, Interstitial, FreeDecorations, Empty };

// The unnamed parameter only selects the overload by its type. A new trigger needs a row here as
// well: to_array takes its size from the rows, so a forgotten one still compiles.
constexpr auto EnumEntries(AdRewardTrigger) {
    using enum AdRewardTrigger;
    return std::to_array<EnumEntry>({{OutOfCoins, "OutOfCoins"},
                                     {OutOfEnergy, "OutOfEnergy"},
                                     {OutOfEnergyMapButton, "OutOfEnergyMapButton"},
                                     {OutOfTokens, "OutOfTokens"},
                                     {FreeDecorations, "FreeDecorations"},
                                     {ForcedAd, "ForcedAd"}});
}

// These strings reach analytics, so renaming one changes what is reported. Arguments that leave
// RewardType at its default are reported as "Empty".
constexpr auto EnumEntries(AdRewardType) {
    using enum AdRewardType;
    return std::to_array<EnumEntry>({{Coins, "Coins"},
                                     {Energy, "Energy"},
                                     {Interstitial, "Interstitial"},
                                     {FreeDecorations, "FreeDecorations"},
                                     {Empty, "Empty"}});
}

struct AdRewardShowArgs {
    AdRewardTrigger RewardTrigger = AdRewardTrigger::OutOfCoins;
    AdRewardType RewardType = AdRewardType::Empty;
    std::int64_t RewardValue = 0;  // For analytics only.
    // The caller must set this: it starts out null, and Process calls ShowVideo on it without a
    // check.
    std::shared_ptr<services::IVideoReward> VideoReward;
};

// Keeps the game covered and its music paused while an ad plays.
class AdShowControllerBase : public frame::ControllerWithResultBase<frame::BoolControllerResult> {
public:
    AdShowControllerBase(std::shared_ptr<ILoadingScreenView> loadingScreen,
                         std::shared_ptr<services::IAnalyticsService> analytics, std::shared_ptr<IAudioManager> audio)
        : _analytics(std::move(analytics)), _loadingScreen(std::move(loadingScreen)), _audio(std::move(audio)) {}

protected:
    // Started by OnStart once the game is covered. An implementation has to call Complete itself,
    // unless it was stopped.
    virtual Task<> Process() = 0;

    // Both overrides are final, so a derived ad cannot skip the cover or forget to resume the
    // music.
    void OnStart() final;
    void OnStop() final;

    // Derived classes send their own events through this. The loading screen and the audio stay
    // private, so only the base switches them.
    const std::shared_ptr<services::IAnalyticsService> _analytics;

private:
    const std::shared_ptr<ILoadingScreenView> _loadingScreen;
    const std::shared_ptr<IAudioManager> _audio;
};

// Plays a rewarded video for any feature, and ends with whether it was watched to its reward. The caller pays.
class AdRewardShowController final : public AdShowControllerBase,
                                     public frame::IControllerArgsProvider<AdRewardShowArgs> {
public:
    using AdShowControllerBase::AdShowControllerBase;

    // Has to be called before the start, because Process reads the arguments at once.
    void SetArg(AdRewardShowArgs args) override { _args = std::move(args); }

private:
    Task<> Process() override;

    // Kept as a member so that the video object and the reward details last through the wait in
    // Process.
    AdRewardShowArgs _args;
};

// Plays an interstitial, and ends with whether the player clicked it.
class AdInterstitialShowController final : public AdShowControllerBase {
public:
    // Passes the three shared services on to the base and keeps only the ad service for itself.
    AdInterstitialShowController(std::shared_ptr<ILoadingScreenView> loadingScreen,
                                 std::shared_ptr<services::IAnalyticsService> analytics,
                                 std::shared_ptr<IAudioManager> audio,
                                 std::shared_ptr<services::IVideoRewardService> ads)
        : AdShowControllerBase(std::move(loadingScreen), std::move(analytics), std::move(audio)),
          _ads(std::move(ads)) {}

private:
    Task<> Process() override;

    const std::shared_ptr<services::IVideoRewardService> _ads;
};

}  // namespace brim::hud
