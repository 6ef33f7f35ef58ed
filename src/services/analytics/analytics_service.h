/*
 * Declares the service behind the game's analytics calls, whose public methods each stand for one
 * kind of event. They return nothing, so the game neither waits for an event nor learns whether it
 * was sent. Inside, Report and SendCustomEvent meet in Deliver, which joins the models' data with
 * the event's own and chooses the way out by Route. The state shared between events is the
 * session's counters and the public address, which is looked up once.
 */
#pragma once

#include "engine/time/time_span.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::progress {
// Forward declarations are enough for the shared_ptr members below. The full types are needed only
// where they are used, in the .cpp file.
class ICoinsModel;
class IGameModel;
class IPacksModel;
class IStarsModel;
class IUserModel;
}  // namespace brim::progress
namespace brim::net {
class GameSession;
class IRemoteDownloader;
}  // namespace brim::net

namespace brim::services {

class AnalyticsManager;
class IAppsFlyerService;
struct AnalyticsSettings;

// Numbers each event as it is asked for, gives it the player's snapshot once the device's public address is known,
// and hands it on. What is asked for before the terms are accepted is dropped.
class AnalyticsService final : public Object, public IAnalyticsService {
public:
    // Only stores its dependencies. Until Initialize has run, events are dropped.
    AnalyticsService(std::shared_ptr<progress::IUserModel> userModel, std::shared_ptr<progress::IStarsModel> starsModel,
                     std::shared_ptr<progress::ICoinsModel> coinsModel,
                     std::shared_ptr<progress::IPacksModel> packsModel, std::shared_ptr<IAppsFlyerService> attribution,
                     std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<net::GameSession> gameSession,
                     std::shared_ptr<const AnalyticsSettings> settings,
                     std::shared_ptr<net::IRemoteDownloader> downloader,
                     std::shared_ptr<IAnalyticsForCampaignsService> campaigns);

    // Keeps the token, which later cancels the address download and holds back some events.
    Task<> Initialize(std::stop_token stopToken) override;

    void SendEnergyUpdateEvent(const std::string& energyType, const std::string& triggeredBy,
                               int energyAmount) override;
    void SendMapUnlockEvent(const std::string& mapId) override;
    void SendAcceptGDPREvent(const std::string& privacyPolicyLink, const std::string& termOfuseLink,
                             int gdprVersion) override;
    void SendTilePlayedEvent(const TilePlayedAnalytics& tilePlayedAnalytics) override;
    void SendTileStartedEvent(const TileStartedEventData& tileStartedEventData) override;
    void SendTutorialFinishedEvent(double tutorialLength) override;
    // The two interstitial events go to the attribution service and not to the analytics endpoint;
    // the rewarded video ones are posted like the rest.
    void SendAdShownEvent() override;
    void SendAdClickedEvent() override;
    void SendRVShownEvent(const std::string& triggeredBy) override;
    void SendRVCompletedEvent(const std::string& triggeredBy, std::int64_t extraRewardValue,
                              const std::string& rewardType) override;
    // Raises the stored session index and resets the counters, so it must come before the other
    // events of its session. If sending is not allowed, it changes nothing.
    void SendSessionStartEvent(const TileInventoryContainer& tileInventoryContainer) override;
    // waitTime is in seconds and is taken off the session's length.
    void SendSessionEndEvent(const TileInventoryContainer& tileInventoryContainer,
                             const TileInventoryContainer& necessaryTileInventoryContainer, float waitTime) override;
    void SendEnteredMapEvent(const std::string& triggeredBy, const std::string& mapId) override;
    void SendRateUsEvent(int rate, bool isRateStoreClicked) override;
    void PlayTileCampaignEvent(const PlayTileEventData& playTileEventData) override;
    void SendInitializationSuccessEvent() override;
    void SendTileSharedEvent(const TileSharedEventData& data) override;
    void SendPopupOpenedEvent(const std::string& triggeredBy, bool isPushed) override;
    void SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                              const PopupProperties& extraProperties) override;

private:
    // Post sends to the endpoint even after a stop was requested, PostUnlessStopped drops the
    // event in that case, and Attribution hands it to the attribution service instead.
    enum class Route { Post, PostUnlessStopped, Attribution };

    // What a session start sets back.
    struct SessionCounters {
        // Real time at the session's start, from which SendSessionEndEvent works out the length.
        TimeSpan StartTime;
        // The number given to the latest event; the next one gets one more.
        int Events = 0;
        int Interstitials = 0;
        int RewardedVideos = 0;
    };

    Task<> SendCustomEvent(std::shared_ptr<AnalyticsEventBase> event, std::function<void()> setup) override;

    // `setup` may run later, and so holds its own copy of what it reads.
    template <class T, class TSetup>
    Task<> Report(TSetup setup, Route route = Route::Post);
    // Takes its arguments by value, since it is suspended while the address is looked up and must
    // own them until then.
    Task<> Deliver(std::shared_ptr<AnalyticsEventBase> event, std::function<void()> setup, Route route);
    // Takes the start event's task in order to send the attribution data after it.
    Task<> SendAttributionDataEvent(Task<> sessionStart);
    void SendEventViaAppsFlyer(const AnalyticsEventBase& analyticsEvent);

    bool IsAvailableToSendingEvents() const;
    Task<std::string> PublicIp();
    Task<> FetchPublicIp();
    Task<> CreateEventWithSuperProperties(std::shared_ptr<AnalyticsEventBase> event);
    void DescribeDevice(AnalyticsEventBase& event) const;
    void DescribeProgress(AnalyticsEventBase& event) const;
    OrderedMap<std::string, std::string> GetActiveCampaigns() const;
    CampaignStatusMap GetActiveCampaignsStatus() const;

    std::shared_ptr<progress::IUserModel> _userModel;
    std::shared_ptr<progress::IStarsModel> _starsModel;
    std::shared_ptr<progress::ICoinsModel> _coinsModel;
    std::shared_ptr<progress::IPacksModel> _packsModel;
    std::shared_ptr<IAppsFlyerService> _attribution;
    std::shared_ptr<progress::IGameModel> _gameModel;
    std::shared_ptr<net::GameSession> _gameSession;
    std::shared_ptr<const AnalyticsSettings> _settings;
    std::shared_ptr<net::IRemoteDownloader> _downloader;
    std::shared_ptr<IAnalyticsForCampaignsService> _campaigns;

    std::shared_ptr<AnalyticsManager> _manager;  // Null until initialized.
    std::stop_token _stopToken;
    // Completed once, with an empty string if the lookup fails, and then kept, so later events get
    // the address without a new request.
    TaskCompletionSource<std::string> _ip;
    bool _ipAsked = false;
    // Replaced as a whole at a session start, so a counter added to the struct is reset along with
    // the others.
    SessionCounters _session;
    // These four are read once by Initialize and then copied into each event.
    std::string _udid;
    std::string _idfa;
    std::string _version;
    std::string _os;
};

}  // namespace brim::services
