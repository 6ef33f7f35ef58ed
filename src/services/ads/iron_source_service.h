#pragma once

#include <deque>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/data/shape.h"
#include "engine/runtime.h"
#include "services/ads/video_reward_service_contract.h"

namespace brim::frame {
class ApplicationEvents;
}
namespace brim::platform {
class AdNetwork;
}

namespace brim::services {

struct RewardedVideoSettings {
    static constexpr bool Validate = kIsDebugBuild;

    std::string ISAndroidAppKey;
    std::string ISIOSAppKey;
    std::string ISUserId;
    int RewardVideoClosedEventDelay = 3000;  // For how many milliseconds after the close a reward still counts.

    void Fields(FieldList& fields) {
        fields("ISAndroidAppKey", ISAndroidAppKey);
        fields("ISIOSAppKey", ISIOSAppKey);
        fields("ISUserId", ISUserId);
        fields("RewardVideoClosedEventDelay", RewardVideoClosedEventDelay);
    }
};

// The bridge to the ad network: turns its events into one answer for each play. The first deciding event of a play's
// own ad is that answer; the events and timers of other ads never touch it.
class IronSourceService final : public Object, public IVideoRewardService {
public:
    IronSourceService(std::shared_ptr<const RewardedVideoSettings> rewardedVideoSettings,
                      std::shared_ptr<frame::ApplicationEvents> applicationEvents,
                      std::shared_ptr<platform::AdNetwork> network)
        : _rewardedVideoSettings(std::move(rewardedVideoSettings)),
          _applicationEvents(std::move(applicationEvents)),
          _network(std::move(network)) {}

    Task<> Initialize(std::stop_token stopToken) override;
    bool HasRewardedVideoAvailable(const std::string& placement) override;
    Task<bool> PlayVideo(std::string placement) override;
    Task<bool> PlayInterstitial(std::string placement) override;

private:
    using Play = TaskCompletionSource<bool>;

    // The plays of one kind of ad. An ad may close after its answer, when the next play has already begun.
    class Plays {
    public:
        bool IsUnderWay() const { return _latest && Answer().IsPending(); }
        Task<bool> Answer() const { return _latest->GetTask(); }

        void Begin();
        void Settle(bool answer) const;
        void FailToShow();

        // The play whose ad has just closed.
        std::optional<Play> TakeClosed();

    private:
        std::optional<Play> _latest;
        std::deque<Play> _unclosed;
    };

    void SubscribeVideoEvents();
    void SubscribeInterstitialEvents();
    template <class... TArgs>
    void On(Event<TArgs...>& event, const char* name, std::function<void()> effect = {});
    Task<> OnVideoClosed();
    void SetIsPaused(bool isPaused);
    Task<> WaitForTurn();
    Task<bool> LoadInterstitialAgain();

    const std::shared_ptr<const RewardedVideoSettings> _rewardedVideoSettings;
    const std::shared_ptr<frame::ApplicationEvents> _applicationEvents;
    const std::shared_ptr<platform::AdNetwork> _network;
    Plays _videos;
    Plays _interstitials;
    bool _isInitialized = false;
    bool _isPaused = false;
    std::stop_token _stopToken;
    std::optional<StopCallback> _onStop;
};

}  // namespace brim::services
