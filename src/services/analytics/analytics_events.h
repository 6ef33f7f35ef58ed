/*
 * Defines one class for each event that the game reports. A caller fills the public members, and
 * the base class's Data then calls the Fields override to collect them. Each override here calls
 * the base version first, which puts the snapshot and the added properties ahead of the event's
 * own keys; leaving that call out would drop them from the report. A new key must differ from the
 * snapshot's keys, or Data throws. Members that nobody sets are reported with their defaults, so a
 * zero or an empty text does not show whether it was meant.
 */
#pragma once

#include <memory>

#include "services/analytics/analytics_event_base.h"
#include "services/analytics/analytics_for_campaign.h"
#include "services/analytics/tile_analytics_data.h"

// The game's own events. Every name and key is spelled as the reports expect it.
namespace brim::services {

namespace AnalyticsEventTypes {
// These are plain character pointers, which EventName turns into strings. Compare them as strings,
// since comparing two pointers would not compare the text.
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

// The numbers are written out because the model keeps its platform as a plain int, and that number
// is what the report carries, for example 4 for Google. A scoped enum does not convert by itself,
// so storing one there takes a cast.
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

using CampaignStatusMap = OrderedMap<std::string, std::shared_ptr<CampaignStatusBase>>;

// Reports the two document links and the version together, so that an acceptance can be matched to
// the texts it was given for.
struct AnalyticsEventAcceptGDPR : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::AcceptGDPR; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields(PrivacyPolicyLinkEventName, PrivacyPolicyLink);
        fields(TermsOfUseLinkEventName, TermsOfUseLink);
        fields(GDPRVersionEventName, GDPRVersion);
    }

    static constexpr auto PrivacyPolicyLinkEventName = "PrivacyPolicy_Link";
    static constexpr auto TermsOfUseLinkEventName = "TermsOfUse_Link";
    static constexpr auto GDPRVersionEventName = "GDPR_Version";

    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;
    int GDPRVersion = 0;
};

// Holds the keys that the two interstitial events share. It leaves EventName unimplemented, so it
// cannot be created itself; the derived classes add nothing but their names.
struct AnalyticsEventInterstitial : AnalyticsEventBase {
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("Ad_Type", adType);
        fields("Ad_Number", adNumber);
    }

    int adNumber = 0;
    // Free text as far as this class goes: nothing here checks it against the names of AdTypes.
    std::string adType;
};

struct AnalyticsEventAdShown : AnalyticsEventInterstitial {
    std::string EventName() const override { return AnalyticsEventTypes::AdShown; }
};

struct AnalyticsEventAdClicked : AnalyticsEventInterstitial {
    std::string EventName() const override { return AnalyticsEventTypes::AdClicked; }
};

// The counterpart of the completed event below. Both use the same keys for the ad's type, trigger
// and number, so a showing and its completion can be compared field by field.
struct AnalyticsEventRVShown : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RVShown; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("Ad_Type", AdType);
        fields("TriggeredBy", TriggeredBy);
        fields("Ad_Number", AdNumber);
    }

    int AdNumber = 0;
    std::string AdType;
    std::string TriggeredBy;
};

struct AnalyticsEventRVCompleted : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RVCompleted; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("Ad_Type", AdType);
        fields("TriggeredBy", TriggeredBy);
        // The type and the value become a single entry of a map, the type being its key. A
        // RewardType of "Coins" with a RewardValue of 50 is reported as Coins with 50 under
        // ExtraRewards, not as two separate keys.
        fields.Computed("ExtraRewards", RewardAmounts{{RewardType, RewardValue}});
        fields("Ad_Number", AdNumber);
    }

    int AdNumber = 0;
    std::string AdType;
    std::string TriggeredBy;
    std::int64_t RewardValue = 0;
    std::string RewardType;
};

struct AnalyticsEventStartSession : AnalyticsEventBase {
    std::string EventName() const override { return "Session_Start"; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TileInventory", TileInventoryContainer);
        fields("ActiveCampaignsStatus", CampaignStatuses);
    }

    // The type needs its namespace because the member has the same name, which hides the type
    // inside the class.
    services::TileInventoryContainer TileInventoryContainer;
    // The map holds shared pointers, so the event shares the status objects with whoever filled
    // it. A status that changes before Data runs is reported in its changed state.
    CampaignStatusMap CampaignStatuses;
};

// Repeats the inventory and campaign keys of the session's start, so the two reports can be set
// side by side, and adds the length and a second inventory.
struct AnalyticsEventEndSession : AnalyticsEventBase {
    std::string EventName() const override { return "Session_End"; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("SessionLength", SessionLength);
        fields("TileInventory", TileInventoryContainer);
        fields("NecessaryTileInventory", NecessaryTileInventoryContainer);
        fields("ActiveCampaignsStatus", CampaignStatuses);
    }

    services::TileInventoryContainer TileInventoryContainer;
    // Here too the bare name would mean the member declared just above, not the type.
    services::TileInventoryContainer NecessaryTileInventoryContainer;
    CampaignStatusMap CampaignStatuses;
    int SessionLength = 0;  // Seconds.
};

struct AnalyticsEventEnergyUpdate : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::EnergyUpdate; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("EnergyAmount", EnergyAmount);
        fields("EnergyType", EnergyType);
        fields("TriggeredBy", TriggeredBy);
    }

    std::string EnergyType;
    std::string TriggeredBy;
    int EnergyAmount = 0;
};

// Unlike the unlocking event below, it also says what led to the map. Both put the map's id under
// MapID.
struct AnalyticsEventEnteredMap : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::EnteredMap; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TriggeredBy", TriggeredBy);
        fields("MapID", MapId);
    }

    std::string MapId;
    std::string TriggeredBy;
};

// The smallest pattern for an event with a key of its own: name it, call the base Fields, then
// list the key. With no added properties, MapID directly follows the snapshot.
struct AnalyticsEventMapUnlock : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::MapUnlocked; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("MapID", MapId);
    }

    std::string MapId;
};

// IsPushed is reported only on opening; the closing event has no such key.
struct AnalyticsEventPopupOpened : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PopupOpened; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("PopupActionTaken", PopupActionTaken);
        fields("IsPushed", IsPushed);
        fields("TriggeredBy", TriggeredBy);
    }

    std::string PopupActionTaken;
    bool IsPushed = false;
    std::string TriggeredBy;
};

struct AnalyticsEventPopupClosed : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PopupClosed; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("PopupActionTaken", PopupActionTaken);
        fields("TriggeredBy", TriggeredBy);
    }

    // Gives callers a way to attach rewards, since ToJson is protected and cannot be reached from
    // outside. The amounts are converted at once, so later changes to the caller's map do not
    // show. The entry lands after the snapshot and before PopupActionTaken. Using one name twice,
    // or a name such as "TriggeredBy" that the event already lists, makes Data throw.
    void AddOptionalExtraProperty(const std::string& propertyName, const RewardAmounts& extraRewardValues) {
        AddOptionalProperty(propertyName, ToJson(extraRewardValues));
    }

    std::string PopupActionTaken;
    std::string TriggeredBy;
};

struct AnalyticsEventRateUs : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::RateUs; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("RateScore", RateScore);
        fields("IsTrueRating", IsTrueRating);
    }

    int RateScore = 0;
    bool IsTrueRating = false;
};

// The caller fills the nested record, and Fields, defined in the source file, spreads it into
// separate keys, so the record itself does not appear as one object.
struct AnalyticsEventTileStarted : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TileStarted; }
    void Fields(FieldList& fields) override;

    services::TileStartedEventData TileStartedEventData;
};

struct AnalyticsEventTilePlayed : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TilePlayed; }
    void Fields(FieldList& fields) override;

    // Its selector data may be absent, in which case the report carries the text "Null" rather
    // than a JSON null.
    services::TilePlayedAnalytics TilePlayedAnalytics;
};

// The record's values are listed one by one, so a member added to TileSharedEventData is not
// reported until a line for it is added here.
struct AnalyticsTileSharedEvent : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TileShared; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TileType", EventData.TileType);
        fields("ExtraRewards", EventData.ExtraRewards);
        fields("TileID", EventData.TileId);
        fields("TriggeredBy", EventData.TriggeredBy);
    }

    TileSharedEventData EventData;
};

struct AnalyticsEventPlayTileCampaign : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::CampaignPlayTile; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TilesGoal", PlayTileEventData.TilesGoal);
        fields("TilesStatus", PlayTileEventData.TilesStatus);
        fields("CampaignTimer", PlayTileEventData.CampaignTimer);
    }

    services::PlayTileEventData PlayTileEventData;
};

struct AnalyticsEventTutorialFinished : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::TutorialFinished; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TutorialLength", TutorialLength);
        // A constant, not a state: it is true in every report of this event, whatever the length.
        fields.Computed("TutorialEnd", true);
    }

    // As a double it is handed over unconverted, so a value that is not finite ends up as null in
    // the written report.
    double TutorialLength = 0;  // Seconds.
};

struct AnalyticsEventPlayerAttribution : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::PlayerAttribution; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        // Not marked with OmitNull, so the key is present even when there is no attribution text.
        fields("Raw_Data", RawData);
    }

    std::optional<std::string> RawData;
};

// Combines its model with the snapshot, so both must be filled before Data is called.
struct AnalyticsEventInitializationSuccess : AnalyticsEventBase {
    std::string EventName() const override { return AnalyticsEventTypes::InitializationSuccess; }
    void Fields(FieldList& fields) override;

    services::InitializationSuccessModel InitializationSuccessModel;
};

// The reports know these three as well, though the game has no occasion for them.

struct AnalyticsEventLevelUp : AnalyticsEventBase {
    std::string EventName() const override { return "Level_Up"; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("Level", level);
    }

    // Reported under Level, apart from the snapshot's PlayerLevel. Nothing here ties the two
    // together, so they can differ.
    int level = 0;
};

struct AnalyticsEventNotificationLanding : AnalyticsEventBase {
    std::string EventName() const override { return "Notification_Clicked"; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("Notification_ID", notificationID);
        fields("Text", text);
    }

    int notificationID = 0;
    std::string text;
};

struct AnalyticsEventNotificationReturn : AnalyticsEventBase {
    // The same name as the event above. What tells the two apart is their keys: that one has
    // Notification_ID and Text, this one Type, DaysSinceLastLogin and Message.
    std::string EventName() const override { return "Notification_Clicked"; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        // Wrapped in a string so that a text is passed, where the bare literal would arrive as a
        // character pointer.
        fields.Computed("Type", std::string("LocalNotification"));
        fields("DaysSinceLastLogin", DaysAfterPlaying);
        fields("Message", Message);
    }

    int DaysAfterPlaying = 0;
    std::string Message;
};

}  // namespace brim::services
