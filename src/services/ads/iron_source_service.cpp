/*
 * Turns the ad network's events into one awaited yes or no for each play. A play waits for its
 * turn, is begun in the list for its kind, and is then shown by the network. The events settle it:
 * true for a reward or a click, false for a failed show or a close. A stop also settles it with
 * false. The first answer stands, so a later one changes nothing. Videos and interstitials have
 * separate lists but wait for each other's turn.
 */
#include "services/ads/iron_source_service.h"

#include <fmt/format.h>

#include "engine/text/number_format.h"
#include "engine/time/timer.h"
#include "frame/app/application_events.h"
#include "frame/logging/logger.h"
#include "platform/ad_network.h"

namespace brim::services {
namespace {

const auto Log = frame::LogManager::GetLogger("IronSourceService");
constexpr auto kInterstitialLoadWait = TimeSpan::FromMilliseconds(1000);

// The network is somebody else's code: whatever it throws is logged, and the game goes on.
bool Try(std::string_view doing, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log.Error(fmt::format("Exception while {0}. e: {1}", doing, Describe(std::current_exception())));
        return false;
    }
}

}  // namespace

void IronSourceService::Plays::Begin() {
    // Queued, so that the game never carries on from inside one of the network's events.
    _unclosed.push_back(_latest.emplace(Resume::Queued));
}

// Answers the latest play. Before the first Begin there is none, and a stop then has nothing to
// settle.
void IronSourceService::Plays::Settle(bool answer) const {
    if (_latest) {
        _latest->TrySetResult(answer);
    }
}

void IronSourceService::Plays::FailToShow() {
    if (!_unclosed.empty()) {
        // A failure belongs to the newest play, at the back, while a close belongs to the oldest,
        // at the front. With plays 1 and 2 unclosed, a failure answers 2 and the next close goes
        // to 1.
        _unclosed.back().TrySetResult(false);
        _unclosed.pop_back();
    }
}

std::optional<IronSourceService::Play> IronSourceService::Plays::TakeClosed() {
    if (_unclosed.empty()) {
        return std::nullopt;
    }
    const auto closed = _unclosed.front();
    _unclosed.pop_front();
    return closed;
}

Task<> IronSourceService::Initialize(std::stop_token stopToken) {
    _stopToken = std::move(stopToken);
    // A stop answers the latest play of each kind, so that nobody is left awaiting an event that
    // may not come.
    _onStop.emplace(_stopToken, [this] {
        _videos.Settle(false);
        _interstitials.Settle(false);
    });
    const auto& settings = *_rewardedVideoSettings;
    Log.Info(fmt::format("Initialize appKey: {0} userId:{1} validate: {2}", "***", settings.ISUserId,
                         ToText(RewardedVideoSettings::Validate)));
    // A repeated call takes over the new stop token above but goes no further, as subscribing
    // again would add the handlers a second time.
    if (std::exchange(_isInitialized, true)) {
        return CompletedTask();
    }
    if (RewardedVideoSettings::Validate) {
        _network->ValidateIntegration();
    }
    _network->Init(settings.ISAndroidAppKey);
    if (!settings.ISUserId.empty()) {
        _network->SetUserId(settings.ISUserId);
    }
    // The handlers are in place before the first load is asked for, so its events are not missed.
    SubscribeVideoEvents();
    SubscribeInterstitialEvents();
    _applicationEvents->FocusLost.Add(this, [this] { SetIsPaused(true); });
    _applicationEvents->FocusRestore.Add(this, [this] { SetIsPaused(false); });
    _network->LoadInterstitial();
    return CompletedTask();
}

template <class... TArgs>
void IronSourceService::On(Event<TArgs...>& event, const char* name, std::function<void()> effect) {
    // The event's arguments are dropped, which lets one helper serve events of different
    // signatures. Without an effect the event is only logged.
    event.Add(this, [name, effect = std::move(effect)](TArgs...) {
        Log.Info(name);
        if (effect) {
            effect();
        }
    });
}

void IronSourceService::SubscribeVideoEvents() {
    auto& network = *_network;
    On(network.RewardedVideoAdOpenedEvent, "RewardedVideoAdOpenedEvent");
    On(network.RewardedVideoAdStartedEvent, "RewardedVideoAdStartedEvent");
    On(network.RewardedVideoAdEndedEvent, "RewardedVideoAdEndedEvent");
    On(network.RewardedVideoAvailabilityChangedEvent, "RewardedVideoAvailabilityChangedEvent");
    // The reward answers the play but leaves it among the unclosed ones, where its close will
    // still look for it.
    On(network.RewardedVideoAdRewardedEvent, "RewardedVideoAdRewardedEvent", [this] { _videos.Settle(true); });
    On(network.RewardedVideoAdShowFailedEvent, "RewardedVideoAdShowFailedEvent", [this] { _videos.FailToShow(); });
    On(network.RewardedVideoAdClosedEvent, "RewardedVideoAdClosedEvent", [this] { OnVideoClosed(); });
}

void IronSourceService::SubscribeInterstitialEvents() {
    auto& network = *_network;
    On(network.InterstitialAdReadyEvent, "InterstitialAdReadyEvent");
    // A load is always for a later play than the one on screen.
    On(network.InterstitialAdLoadFailedEvent, "InterstitialAdLoadFailedEvent");
    On(network.InterstitialAdShowSucceededEvent, "InterstitialAdShowSucceededEvent");
    On(network.InterstitialAdShowFailedEvent, "InterstitialAdShowFailedEvent", [this] { _interstitials.FailToShow(); });
    On(network.InterstitialAdClickedEvent, "InterstitialAdClickedEvent", [this] { _interstitials.Settle(true); });
    On(network.InterstitialAdOpenedEvent, "InterstitialAdOpenedEvent");
    On(network.InterstitialAdClosedEvent, "InterstitialAdClosedEvent", [this] {
        // After a click the play already has its true, and this false has no effect.
        if (const auto closed = _interstitials.TakeClosed()) {
            closed->TrySetResult(false);
        }
    });
}

// The reward may be reported a little after the close.
Task<> IronSourceService::OnVideoClosed() {
    // The play is taken out before the wait, so the false reaches this one even if a newer play
    // has begun by then. A reward that arrives during the delay answers first and wins.
    if (const auto closed = _videos.TakeClosed()) {
        co_await Delay(TimeSpan::FromMilliseconds(_rewardedVideoSettings->RewardVideoClosedEventDelay));
        closed->TrySetResult(false);
    }
}

void IronSourceService::SetIsPaused(bool isPaused) {
    Log.Info("OnApplicationPause: " + ToText(isPaused));
    // Passes on changes only: two losses of focus in a row reach the network as one pause.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Try("set onApplicationPause", [&] { _network->OnApplicationPause(isPaused); });
    }
}

bool IronSourceService::HasRewardedVideoAvailable(const std::string& placement) {
    bool isAvailable = false;
    Try("get is RV available", [&] {
        // If either question to the network throws, the assignment below is not reached and the
        // answer stays false.
        const bool isCapped = _network->IsRewardedVideoPlacementCapped(placement);
        Log.Info(fmt::format("Placement {0}. is capped: {1}", placement, ToText(isCapped)));
        isAvailable = !isCapped && _network->IsRewardedVideoAvailable();
    });
    return isAvailable;
}

Task<bool> IronSourceService::PlayVideo(std::string placement) {
    co_await WaitForTurn();
    // The turn may have come just because a stop settled the play ahead, so the token is checked
    // before another ad is started.
    if (_stopToken.stop_requested()) {
        co_return false;
    }
    const bool isAvailable = HasRewardedVideoAvailable(placement);
    Log.Info(fmt::format("Play video isAvailable: {0}", ToText(isAvailable)));
    if (!isAvailable) {
        co_return false;
    }
    // Begun before the network is called, so an event raised from inside the call already finds
    // its play.
    _videos.Begin();
    if (!Try("playing video", [&] { _network->ShowRewardedVideo(placement); })) {
        // When the call throws, the play is settled here, or the await below could wait for good.
        // This also removes it from the unclosed ones, so a later close is not matched with it.
        _videos.FailToShow();
    }
    co_return co_await _videos.Answer();
}

Task<bool> IronSourceService::PlayInterstitial(std::string placement) {
    // Nothing has begun yet, so waiting for a load here does not hold up other plays.
    if (!_network->IsInterstitialReady() && !co_await LoadInterstitialAgain()) {
        co_return false;
    }
    co_await WaitForTurn();
    if (_stopToken.stop_requested()) {
        co_return false;
    }
    _interstitials.Begin();
    if (!Try("playing Interstitial", [&] {
            _network->ShowInterstitial(placement);
            // The next interstitial is requested right after the show, so that it can load while
            // this one is on screen.
            _network->LoadInterstitial();
        })) {
        _interstitials.FailToShow();
    }
    co_return co_await _interstitials.Answer();
}

Task<> IronSourceService::WaitForTurn() {
    // Checked again after each answer, because another waiter may have gone first and begun its
    // own play.
    while (_videos.IsUnderWay() || _interstitials.IsUnderWay()) {
        co_await (_videos.IsUnderWay() ? _videos : _interstitials).Answer();
    }
}

Task<bool> IronSourceService::LoadInterstitialAgain() {
    Log.Error("Interstitial is not ready, try load again");
    _network->LoadInterstitial();
    try {
        // Waits the full time rather than for the ready event: an ad that loads after 200 ms is
        // still taken up after 1000. A stop cuts the wait short and counts as not ready.
        co_await Delay(kInterstitialLoadWait, _stopToken);
    } catch (const OperationCanceledException&) {
        co_return false;
    }
    co_return _network->IsInterstitialReady();
}

}  // namespace brim::services
