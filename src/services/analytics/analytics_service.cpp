/*
 * Turns calls from the game into analytics events and sends them on. Most calls go through Report,
 * which makes the event, to Deliver, which checks that sending is allowed, fills in the common
 * fields, runs the caller's setup and picks the way out: the manager's endpoint or the attribution
 * service. Initialize has to come first, since nothing is sent without the manager it makes. The
 * common fields wait for the public address, so an event may leave well after the call that asked
 * for it. The session counters number events and ads until the next session start.
 */
#include "services/analytics/analytics_service.h"

#include "engine/runtime.h"
#include "engine/text/number_format.h"
#include "engine/time/clock.h"
#include "frame/logging/logger.h"
#include "frame/text/country_code_extension.h"
#include "frame/text/time_text.h"
#include "frame/tools/murra_ad_identifier_util.h"
#include "net/account/game_session.h"
#include "net/http/remote_downloader.h"
#include "platform/device.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "services/analytics/analytics_for_campaign.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/attribution_service.h"

namespace brim::services {
namespace {

// The platform that our device layer stands in for.
constexpr auto kApplicationPlatform = "Android";
constexpr auto kInterstitial = "interstitial";
constexpr auto kRewardedVideo = "rewarded_video";

const auto Log = frame::LogManager::GetLogger("AnalyticsService");

// Halves go to the even neighbour.
double RoundToHundredths(double value) {
    // 0.125 becomes 12.5, then 12, and so 0.12, while 0.375 becomes 37.5, then 38, and so 0.38.
    return std::nearbyint(value * 100) / 100;
}

std::string UnixTimeText(DateTime date) {
    return std::to_string(frame::DateTimeExtensions::ToUnixTimestamp(date));
}

// The page reads "...Address: 203.0.113.7</body>". The reports expect the blank to stay.
std::string AddressIn(const std::string& page) {
    const auto colon = page.find(':');
    const auto start = colon == page.npos ? 0 : colon + 1;
    const auto end = page.find('<', start);
    return end != page.npos ? page.substr(start, end - start) : throw FormatException("The reply holds no address");
}

// Throws ArgumentException when two running campaigns have one name.
template <class TValue>
OrderedMap<std::string, TValue> ByActiveCampaign(const IAnalyticsForCampaignsService& campaigns,
                                                 TValue (IAnalyticsForCampaign::*describe)() const) {
    OrderedMap<std::string, TValue> described;
    for (const auto& campaign : campaigns.GetCampaigns()) {
        const auto name = campaign->AnalyticsCampaignName();
        // The test for activity must stay in front: describe is then not called for a campaign at
        // rest, for which GetStatus would throw. A name taken by an idle campaign does not clash
        // with that of a running one.
        if (campaign->AnalyticsCampaignIsActive() && !described.emplace(name, std::invoke(describe, campaign)).second) {
            throw ArgumentException("Two running campaigns are named " + name);
        }
    }
    return described;
}

}  // namespace

AnalyticsService::AnalyticsService(
    std::shared_ptr<progress::IUserModel> userModel, std::shared_ptr<progress::IStarsModel> starsModel,
    std::shared_ptr<progress::ICoinsModel> coinsModel, std::shared_ptr<progress::IPacksModel> packsModel,
    std::shared_ptr<IAppsFlyerService> attribution, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<net::GameSession> gameSession, std::shared_ptr<const AnalyticsSettings> settings,
    std::shared_ptr<net::IRemoteDownloader> downloader, std::shared_ptr<IAnalyticsForCampaignsService> campaigns)
    : _userModel(std::move(userModel)),
      _starsModel(std::move(starsModel)),
      _coinsModel(std::move(coinsModel)),
      _packsModel(std::move(packsModel)),
      _attribution(std::move(attribution)),
      _gameModel(std::move(gameModel)),
      _gameSession(std::move(gameSession)),
      _settings(std::move(settings)),
      _downloader(std::move(downloader)),
      _campaigns(std::move(campaigns)) {}

Task<> AnalyticsService::Initialize(std::stop_token stopToken) {
    _stopToken = std::move(stopToken);
    _udid = platform::Device::Current().UniqueIdentifier();
    _os = platform::Device::OperatingSystem();
    _version = platform::Device::Current().ApplicationVersion;
    _idfa = frame::MurraAdIdentifierUtil::GetAdvertisingIdentifier();
    // The manager is made last, because IsAvailableToSendingEvents takes its presence as the sign
    // that the service is ready. Should a line above throw, it stays null and events are dropped.
    // An empty address still gives a manager, one that only logs.
    _manager =
        std::make_shared<AnalyticsManager>(static_cast<float>(_settings->Timeout), _settings->RetryAmount,
                                           kIsDebugBuild ? _settings->DebugEndPointUrl : _settings->ProdEndPointUrl);
    return CompletedTask();
}

// Asked for once, by the first event that needs it: events are made only once the terms are accepted, and so the
// address is never asked for before.
Task<std::string> AnalyticsService::PublicIp() {
    // The flag is raised before the download starts, so events that arrive meanwhile wait for the
    // same result and do not start a second download.
    if (!std::exchange(_ipAsked, true)) {
        FetchPublicIp();
    }
    return _ip.GetTask();
}

Task<> AnalyticsService::FetchPublicIp() {
    std::string address;
    try {
        // Offline there is no page to ask, and nothing has gone wrong.
        if (!_settings->IpEchoUrl.empty()) {
            address = AddressIn(co_await _downloader->Download(_settings->IpEchoUrl, _stopToken));
        }
    } catch (const OperationCanceledException&) {
    } catch (...) {
        // A page that AddressIn cannot read ends up here as well, by way of its FormatException.
        Log.Error("Error during ip request. e: " + MessageOf(std::current_exception()));
    }
    // This must be reached on every path, after a failure or a cancellation too, since events are
    // waiting for the result. They then go out with an empty address, and as the lookup is not
    // repeated, so do later ones.
    _ip.TrySetResult(address);
}

bool AnalyticsService::IsAvailableToSendingEvents() const {
    return _manager && _userModel->IsAcceptGDPR();
}

Task<> AnalyticsService::SendCustomEvent(std::shared_ptr<AnalyticsEventBase> event, std::function<void()> setup) {
    // The caller brings its own event here, where Report would make one. It is dropped if a stop
    // has been requested by the time its common fields are filled in.
    return Deliver(std::move(event), std::move(setup), Route::PostUnlessStopped);
}

template <class T, class TSetup>
Task<> AnalyticsService::Report(TSetup setup, Route route) {
    const auto event = std::make_shared<T>();
    // The closure keeps the event under its own type T, so that setup can reach the fields of T,
    // while Deliver knows it only as the base class. Both share one object, so what setup writes
    // is what gets sent.
    return Deliver(event, [event, setup]() mutable { setup(*event); }, route);
}

Task<> AnalyticsService::Deliver(std::shared_ptr<AnalyticsEventBase> event, std::function<void()> setup, Route route) {
    // This comes before the event is numbered, so a dropped event leaves no gap in the numbers and
    // does not cause the address to be looked up.
    if (!IsAvailableToSendingEvents()) {
        co_return;
    }
    co_await CreateEventWithSuperProperties(event);
    // The wait above may have outlasted the service's run. Events on the other two routes are
    // still sent after a stop.
    if (route == Route::PostUnlessStopped && _stopToken.stop_requested()) {
        co_return;
    }
    // Setup runs after the wait, so the counters and campaign statuses it reads are those of this
    // moment, not of the call. It stands outside the try block: if it throws, the event is not
    // sent and the exception leaves through the returned task.
    setup();
    try {
        route == Route::Attribution ? SendEventViaAppsFlyer(*event) : _manager->SendEvent(*event);
    } catch (...) {
        Log.Error("Can't send analytics event: " + Describe(std::current_exception()));
    }
}

void AnalyticsService::SendEventViaAppsFlyer(const AnalyticsEventBase& analyticsEvent) {
    const auto data = analyticsEvent.Data();
    OrderedMap<std::string, std::string> values;
    for (const auto& entry : data.items()) {
        if (const auto& value = entry.value(); !value.is_null()) {
            // Strings are passed as they are, because DumpJson would put quotes around them. Other
            // values become their JSON text: the number 3 turns into "3". Null values are left out
            // altogether.
            values[entry.key()] = value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
    }
    _attribution->SendEvent(analyticsEvent.EventName(), values);
}

Task<> AnalyticsService::CreateEventWithSuperProperties(std::shared_ptr<AnalyticsEventBase> event) {
    // Numbering comes before the wait for the address, so the numbers follow the order of the
    // calls. The first event after a reset gets 1.
    event->EventID = ++_session.Events;
    // An exception in here costs only the fields not yet set. It is logged and goes no further, so
    // Deliver sends the event with what it has.
    try {
        event->PlayerId = _gameSession->UserId();
        event->SessionID = _userModel->SessionIndex();
        event->Version = _version;
        // The player and session above are read before this wait and belong to the moment of the
        // call. The balances and timestamps below are read after it, so for the first events they
        // may be as late as the address was.
        event->IP = co_await PublicIp();
        DescribeDevice(*event);
        DescribeProgress(*event);
        event->UserLocalTimestamp = UnixTimeText(DateTime::Now());
        event->UserUTCTimestamp = UnixTimeText(DateTime::UtcNow());
    } catch (...) {
        Log.Error("Error happened during get analytics data: " + Describe(std::current_exception()));
    }
}

void AnalyticsService::DescribeDevice(AnalyticsEventBase& event) const {
    // The device's own values were read once by Initialize and are copied here, while the
    // attribution id is asked for anew with every event.
    event.GameID = _settings->GameId;
    event.OS = _os;
    event.ApplicationPlatform = kApplicationPlatform;
    event.UDID = _udid;
    event.IDFA = _idfa;
    event.AppsFlyerID = _attribution->GetAppsFlyerId();
}

void AnalyticsService::DescribeProgress(AnalyticsEventBase& event) const {
    // The number of packs collected is what goes out as the energy balance.
    event.EnergyBalance = _packsModel->PacksCollected();
    event.CoinsBalance = RoundToHundredths(_coinsModel->CoinsCollected());
    event.StarBalance = _starsModel->StarsCollected();
    event.CoinsPerMinute = RoundToHundredths(_gameModel->UserProgression()->GameWealth.PaidCoins.CoinsPerMin);
    // This throws when two running campaigns share a name. The tile counts below and both
    // timestamps then stay unset, though the event is still sent.
    event.ActiveCampaigns = GetActiveCampaigns();
    event.TilesBalance = _gameModel->GetAllOpenedTiles();
    event.TilesBalanceOneStar = _gameModel->GetAllOpenedTilesWithStars(1);
    event.TilesBalanceTwoStars = _gameModel->GetAllOpenedTilesWithStars(2);
    event.TilesBalanceThreeStars = _gameModel->GetAllOpenedTilesWithStars(3);
}

OrderedMap<std::string, std::string> AnalyticsService::GetActiveCampaigns() const {
    // Maps the name of each running campaign to its id, as part of the common fields.
    return ByActiveCampaign(*_campaigns, &IAnalyticsForCampaign::AnalyticsCampaignId);
}

CampaignStatusMap AnalyticsService::GetActiveCampaignsStatus() const {
    // Maps the same names to status records. It is called from the setups of the session events,
    // so a clash of names there stops the event itself.
    return ByActiveCampaign(*_campaigns, &IAnalyticsForCampaign::GetStatus);
}

void AnalyticsService::SendSessionStartEvent(const TileInventoryContainer& tileInventoryContainer) {
    if (!IsAvailableToSendingEvents()) {
        return;
    }
    // The index is raised only once sending is known to be allowed, and before Report, which reads
    // it for SessionID. After session 4, the start event already carries 5.
    _userModel->SetSessionIndex(_userModel->SessionIndex() + 1);
    // The members not named here go back to 0, so the start event itself is number 1 of its
    // session. This has to precede Report, which takes that number.
    _session = {.StartTime = game_clock::RealTime()};
    SendAttributionDataEvent(Report<AnalyticsEventStartSession>([=, this](auto& event) {
        event.TileInventoryContainer = TileInventoryContainer(tileInventoryContainer);
        event.CampaignStatuses = GetActiveCampaignsStatus();
    }));
}

Task<> AnalyticsService::SendAttributionDataEvent(Task<> sessionStart) {
    // Waiting here puts the attribution event behind the session start, even if the conversion
    // data is ready at once.
    co_await sessionStart;
    try {
        const auto conversion = co_await _attribution->GetAppsflyerConversionData();
        // The conversion data may arrive late, and Report's default route does not look at the
        // stop token, so it is checked here.
        if (!_stopToken.stop_requested()) {
            co_await Report<AnalyticsEventPlayerAttribution>(
                [=](auto& event) { event.RawData = conversion.RawConversionData; });
        }
    } catch (...) {
        Log.Error("PlayerAttributionEvent error: " + Describe(std::current_exception()));
    }
}

void AnalyticsService::SendSessionEndEvent(const TileInventoryContainer& tileInventoryContainer,
                                           const TileInventoryContainer& necessaryTileInventoryContainer,
                                           float waitTime) {
    // Taken at the call, because the setup below may run later and would count that delay as play.
    // With 330.6 seconds since the start and a waitTime of 30, 300.6 remain and 301 is reported.
    // Rounding comes first, so TruncateToInt has no fraction left to cut.
    const double seconds = (game_clock::RealTime() - _session.StartTime).TotalSeconds() - waitTime;
    Report<AnalyticsEventEndSession>([=, this](auto& event) {
        event.TileInventoryContainer = TileInventoryContainer(tileInventoryContainer);
        event.NecessaryTileInventoryContainer = TileInventoryContainer(necessaryTileInventoryContainer);
        event.SessionLength = TruncateToInt(std::nearbyint(seconds));
        event.CampaignStatuses = GetActiveCampaignsStatus();
    });
}

void AnalyticsService::SendInitializationSuccessEvent() {
    Report<AnalyticsEventInitializationSuccess>(
        [](auto& event) {
            // The country code is derived from the language of the device's locale, not from its
            // region.
            event.InitializationSuccessModel = {
                .Device = platform::Device::Model(),
                .Country = frame::CountryCodeExtension::ToCountryCode(platform::LanguageOf(platform::Device::Locale())),
                .DimAppGid = -1,
                .DimPlatformGid = static_cast<int>(DimPlatformGid::Google),
            };
        },
        Route::PostUnlessStopped);
}

void AnalyticsService::SendEnergyUpdateEvent(const std::string& energyType, const std::string& triggeredBy,
                                             int energyAmount) {
    // The parameters are references, but [=] copies the strings themselves, so the caller's may be
    // gone when the setup runs.
    Report<AnalyticsEventEnergyUpdate>([=](auto& event) {
        event.EnergyType = energyType;
        event.TriggeredBy = triggeredBy;
        event.EnergyAmount = energyAmount;
    });
}

void AnalyticsService::SendMapUnlockEvent(const std::string& mapId) {
    Report<AnalyticsEventMapUnlock>([=](auto& event) { event.MapId = mapId; });
}

void AnalyticsService::SendEnteredMapEvent(const std::string& triggeredBy, const std::string& mapId) {
    Report<AnalyticsEventEnteredMap>([=](auto& event) {
        event.MapId = mapId;
        event.TriggeredBy = triggeredBy;
    });
}

void AnalyticsService::SendAcceptGDPREvent(const std::string& privacyPolicyLink, const std::string& termOfuseLink,
                                           int gdprVersion) {
    // This event passes the same consent check as the others, so the acceptance must be in the
    // user model before the call, or the event is dropped.
    Report<AnalyticsEventAcceptGDPR>([=](auto& event) {
        event.PrivacyPolicyLink = privacyPolicyLink;
        event.TermsOfUseLink = termOfuseLink;
        event.GDPRVersion = gdprVersion;
    });
}

void AnalyticsService::SendTileStartedEvent(const TileStartedEventData& tileStartedEventData) {
    Report<AnalyticsEventTileStarted>([=](auto& event) { event.TileStartedEventData = tileStartedEventData; });
}

void AnalyticsService::SendTilePlayedEvent(const TilePlayedAnalytics& tilePlayedAnalytics) {
    Report<AnalyticsEventTilePlayed>(
        [=](auto& event) { event.TilePlayedAnalytics = TilePlayedAnalytics(tilePlayedAnalytics); });
}

void AnalyticsService::SendTileSharedEvent(const TileSharedEventData& data) {
    SendEvent<AnalyticsTileSharedEvent>([=](auto& event) { event.EventData = TileSharedEventData(data); });
}

void AnalyticsService::PlayTileCampaignEvent(const PlayTileEventData& playTileEventData) {
    SendEvent<AnalyticsEventPlayTileCampaign>([=](auto& event) { event.PlayTileEventData = playTileEventData; });
}

void AnalyticsService::SendTutorialFinishedEvent(double tutorialLength) {
    Report<AnalyticsEventTutorialFinished>([=](auto& event) { event.TutorialLength = tutorialLength; });
}

void AnalyticsService::SendAdShownEvent() {
    Report<AnalyticsEventAdShown>(
        [this](auto& event) {
            event.adType = kInterstitial;
            // Counting inside the setup means that an ad whose event was dropped does not count.
            // The first interstitial of a session gets 1.
            event.adNumber = ++_session.Interstitials;
        },
        Route::Attribution);
}

void AnalyticsService::SendAdClickedEvent() {
    Report<AnalyticsEventAdClicked>(
        [this](auto& event) {
            event.adType = kInterstitial;
            // A click does not raise the counter but takes the number of the latest interstitial
            // reported: after the third was shown, a click carries 3. With none shown yet in the
            // session, it is 0.
            event.adNumber = _session.Interstitials;
        },
        Route::Attribution);
}

void AnalyticsService::SendRVShownEvent(const std::string& triggeredBy) {
    Report<AnalyticsEventRVShown>([=, this](auto& event) {
        event.AdType = kRewardedVideo;
        event.TriggeredBy = triggeredBy;
        // Rewarded videos have a counter of their own, so interstitials shown in between leave no
        // gaps in it.
        event.AdNumber = ++_session.RewardedVideos;
    });
}

void AnalyticsService::SendRVCompletedEvent(const std::string& triggeredBy, std::int64_t extraRewardValue,
                                            const std::string& rewardType) {
    Report<AnalyticsEventRVCompleted>([=, this](auto& event) {
        event.AdType = kRewardedVideo;
        // The number given when the video was shown is used again, which ties the two events
        // together as long as no other video or session start comes between them.
        event.AdNumber = _session.RewardedVideos;
        event.TriggeredBy = triggeredBy;
        event.RewardType = rewardType;
        event.RewardValue = extraRewardValue;
    });
}

void AnalyticsService::SendRateUsEvent(int rate, bool isRateStoreClicked) {
    SendEvent<AnalyticsEventRateUs>([=](auto& event) {
        event.RateScore = rate;
        event.IsTrueRating = isRateStoreClicked;
    });
}

void AnalyticsService::SendPopupOpenedEvent(const std::string& triggeredBy, bool isPushed) {
    Report<AnalyticsEventPopupOpened>([=](auto& event) {
        event.PopupActionTaken = "Opened";
        event.TriggeredBy = triggeredBy;
        event.IsPushed = isPushed;
    });
}

void AnalyticsService::SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                                            const PopupProperties& extraProperties) {
    Report<AnalyticsEventPopupClosed>([=](auto& event) {
        event.PopupActionTaken = isSubmitted ? "CTA_Button" : "Closed";
        event.TriggeredBy = triggeredBy;
        // The map was captured by value, so it is still there when the setup runs. An empty one
        // adds nothing to the event.
        for (const auto& [name, amounts] : extraProperties) {
            event.AddOptionalExtraProperty(name, amounts);
        }
    });
}

}  // namespace brim::services
