#pragma once

#include <memory>

#include "liveops/analytics/analytics_for_campaign.h"
#include "services/analytics/analytics_event_base.h"
#include "services/analytics/tile_analytics_data.h"

// The game's own events. Every name and key is spelled as the reports expect it.
namespace brim::services {

namespace AnalyticsEventTypes {
inline constexpr auto AcceptGDPR = "GDPR";
inline constexpr auto AdShown = "Ad_Shown";
inline constexpr auto AdClicked = "Ad_Clicked";
inline constexpr auto RVShown = "RV_Shown";
inline constexpr auto RVCompleted = "RV_Completed";
inline constexpr auto PopupOpened = "Popup_Opened";
inline constexpr auto PopupClosed = "Popup_Closed";
inline constexpr auto PlayerAttribution = "Player_Attribution";
inline constexpr auto EnergyUpdate = "Energy_Update";
inline constexpr auto MapUnlocked = "Map_Unlocked";
inline constexpr auto TilePlayed = "Tile_Played";
inline constexpr auto TileStarted = "Tile_Started";
inline constexpr auto TutorialFinished = "Tutorial_End";
inline constexpr auto EnteredMap = "Entered_Map";
inline constexpr auto RateUs = "RateUs_Popup";
inline constexpr auto CampaignPlayTile = "Campaign_Vozav_Ovar";
inline constexpr auto InitializationSuccess = "InitializationSuccess";
inline constexpr auto TileShared = "Tile_Shared";
}  // namespace AnalyticsEventTypes

enum class DimPlatformGid { Apple = 3, Google = 4 };

// The event takes whatever the snapshot has too from the snapshot.
struct InitializationSuccessModel {
    std::string EventTimestamp() const;

    std::uint32_t SessionId = 0;
    std::string AppsflyerId;
    std::string UDID;
    std::string UserId;
    std::string UUID;
    std::string IDFA;
    std::string IDFV;
    std::string GAID;
    std::string AndroidId;
    std::string GameVersion;
    std::string Device;
    std::string Country;
    std::string IpAddress;
    std::string Link;
    int DimAppGid = 0;
    int DimPlatformGid = 0;
    std::string OsVersion;
    std::string AppVersion;
    std::string SdkVersion;
    std::string InsertTs;
};

using CampaignStatusMap = OrderedMap<std::string, std::shared_ptr<liveops::CampaignStatusBase>>;

struct AnalyticsEventAcceptGDPR : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::AcceptGDPR; }
    Json Data() const override;

    static constexpr auto PrivacyPolicyLinkEventName = "PrivacyPolicy_Link";
    static constexpr auto TermsOfUseLinkEventName = "TermsOfUse_Link";
    static constexpr auto GDPRVersionEventName = "GDPR_Version";

    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;
    int GDPRVersion = 0;
};

struct AnalyticsEventInterstitial : AnalyticsEventBase {
    Json Data() const override;

    int adNumber = 0;
    std::string adType;
};

struct AnalyticsEventAdShown : AnalyticsEventInterstitial {
    std::string EventName() const override { return AnalyticsEventTypes::AdShown; }
};

struct AnalyticsEventAdClicked : AnalyticsEventInterstitial {
    std::string EventName() const override { return AnalyticsEventTypes::AdClicked; }
};

struct AnalyticsEventRVShown : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RVShown; }
    Json Data() const override;

    int AdNumber = 0;
    std::string AdType;
    std::string TriggeredBy;
};

struct AnalyticsEventRVCompleted : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RVCompleted; }
    Json Data() const override;

    int AdNumber = 0;
    std::string AdType;
    std::string TriggeredBy;
    std::int64_t RewardValue = 0;
    std::string RewardType;
};

struct AnalyticsEventStartSession : AnalyticsEventBase {
    std::string EventName() const override { return "Session_Start"; }
    Json Data() const override;

    services::TileInventoryContainer TileInventoryContainer;
    CampaignStatusMap CampaignStatuses;
};

struct AnalyticsEventEndSession : AnalyticsEventBase {
    std::string EventName() const override { return "Session_End"; }
    Json Data() const override;

    services::TileInventoryContainer TileInventoryContainer;
    services::TileInventoryContainer NecessaryTileInventoryContainer;
    CampaignStatusMap CampaignStatuses;
    int SessionLength = 0;  // Seconds.
};

struct AnalyticsEventEnergyUpdate : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::EnergyUpdate; }
    Json Data() const override;

    std::string EnergyType;
    std::string TriggeredBy;
    int EnergyAmount = 0;
};

struct AnalyticsEventEnteredMap : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::EnteredMap; }
    Json Data() const override;

    std::string MapId;
    std::string TriggeredBy;
};

struct AnalyticsEventMapUnlock : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::MapUnlocked; }
    Json Data() const override;

    std::string MapId;
};

struct AnalyticsEventPopupOpened : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PopupOpened; }
    Json Data() const override;

    std::string PopupActionTaken;
    bool IsPushed = false;
    std::string TriggeredBy;
};

struct AnalyticsEventPopupClosed : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PopupClosed; }
    Json Data() const override;

    void AddOptionalExtraProperty(const std::string& propertyName, const RewardAmounts& extraRewardValues) {
        AddOptionalProperty(propertyName, ToJson(extraRewardValues));
    }

    std::string PopupActionTaken;
    std::string TriggeredBy;
};

struct AnalyticsEventRateUs : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RateUs; }
    Json Data() const override;

    int RateScore = 0;
    bool IsTrueRating = false;
};

struct AnalyticsEventTileStarted : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TileStarted; }
    Json Data() const override;

    services::TileStartedEventData TileStartedEventData;
};

struct AnalyticsEventTilePlayed : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TilePlayed; }
    Json Data() const override;

    services::TilePlayedAnalytics TilePlayedAnalytics;
};

struct AnalyticsTileSharedEvent : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TileShared; }
    Json Data() const override;

    TileSharedEventData EventData;
};

struct AnalyticsEventPlayTileCampaign : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::CampaignPlayTile; }
    Json Data() const override;

    services::PlayTileEventData PlayTileEventData;
};

struct AnalyticsEventTutorialFinished : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TutorialFinished; }
    Json Data() const override;

    double TutorialLength = 0;  // Seconds.
};

struct AnalyticsEventPlayerAttribution : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PlayerAttribution; }
    Json Data() const override;

    std::optional<std::string> RawData;
};

struct AnalyticsEventInitializationSuccess : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::InitializationSuccess; }
    Json Data() const override;

    services::InitializationSuccessModel InitializationSuccessModel;
};

// The reports know these three as well, though the game has no occasion for them.

struct AnalyticsEventLevelUp : AnalyticsEventBase {
    std::string EventName() const override { return "Level_Up"; }
    Json Data() const override;

    int level = 0;
};

struct AnalyticsEventNotificationLanding : AnalyticsEventBase {
    std::string EventName() const override { return "Notification_Clicked"; }
    Json Data() const override;

    int notificationID = 0;
    std::string text;
};

struct AnalyticsEventNotificationReturn : AnalyticsEventBase {
    std::string EventName() const override { return "Notification_Clicked"; }
    Json Data() const override;

    int DaysAfterPlaying = 0;
    std::string Message;
};

}  // namespace brim::services
