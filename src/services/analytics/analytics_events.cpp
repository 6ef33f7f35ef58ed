#include "services/analytics/analytics_events.h"

#include "frame/text/time_text.h"

namespace brim::services {

std::string InitializationSuccessModel::EventTimestamp() const {
    return std::to_string(frame::DateTimeExtensions::ToUnixTimestamp(DateTime::Now()));
}

Json AnalyticsEventAcceptGDPR::Data() const {
    return With(AnalyticsEventBase::Data(), {{PrivacyPolicyLinkEventName, PrivacyPolicyLink},
                                             {TermsOfUseLinkEventName, TermsOfUseLink},
                                             {GDPRVersionEventName, GDPRVersion}});
}

Json AnalyticsEventInterstitial::Data() const {
    return With(AnalyticsEventBase::Data(), {{"Ad_Type", adType}, {"Ad_Number", adNumber}});
}

Json AnalyticsEventRVShown::Data() const {
    return With(AnalyticsEventBase::Data(),
                {{"Ad_Type", AdType}, {"TriggeredBy", TriggeredBy}, {"Ad_Number", AdNumber}});
}

Json AnalyticsEventRVCompleted::Data() const {
    return With(AnalyticsEventBase::Data(), {{"Ad_Type", AdType},
                                             {"TriggeredBy", TriggeredBy},
                                             {"ExtraRewards", Json::object({{RewardType, RewardValue}})},
                                             {"Ad_Number", AdNumber}});
}

Json AnalyticsEventStartSession::Data() const {
    return With(AnalyticsEventBase::Data(), {{"TileInventory", ToJson(TileInventoryContainer)},
                                             {"ActiveCampaignsStatus", ToJson(CampaignStatuses)}});
}

Json AnalyticsEventEndSession::Data() const {
    return With(AnalyticsEventBase::Data(), {{"SessionLength", SessionLength},
                                             {"TileInventory", ToJson(TileInventoryContainer)},
                                             {"NecessaryTileInventory", ToJson(NecessaryTileInventoryContainer)},
                                             {"ActiveCampaignsStatus", ToJson(CampaignStatuses)}});
}

Json AnalyticsEventEnergyUpdate::Data() const {
    return With(AnalyticsEventBase::Data(),
                {{"EnergyAmount", EnergyAmount}, {"EnergyType", EnergyType}, {"TriggeredBy", TriggeredBy}});
}

Json AnalyticsEventEnteredMap::Data() const {
    return With(AnalyticsEventBase::Data(), {{"TriggeredBy", TriggeredBy}, {"MapID", MapId}});
}

Json AnalyticsEventMapUnlock::Data() const {
    return With(AnalyticsEventBase::Data(), {{"MapID", MapId}});
}

Json AnalyticsEventPopupOpened::Data() const {
    return With(AnalyticsEventBase::Data(),
                {{"PopupActionTaken", PopupActionTaken}, {"IsPushed", IsPushed}, {"TriggeredBy", TriggeredBy}});
}

Json AnalyticsEventPopupClosed::Data() const {
    return With(AnalyticsEventBase::Data(), {{"PopupActionTaken", PopupActionTaken}, {"TriggeredBy", TriggeredBy}});
}

Json AnalyticsEventRateUs::Data() const {
    return With(AnalyticsEventBase::Data(), {{"RateScore", RateScore}, {"IsTrueRating", IsTrueRating}});
}

Json AnalyticsEventTileStarted::Data() const {
    const auto& tile = TileStartedEventData;
    return With(AnalyticsEventBase::Data(), {{"TriggeredBy", tile.TriggeredBy},
                                             {"MapID", tile.MapId},
                                             {"TileCost", tile.TileCost},
                                             {"TileID", tile.TileId},
                                             {"TileType", NameOf(tile.TileType)}});
}

Json AnalyticsEventTilePlayed::Data() const {
    const auto& tile = TilePlayedAnalytics;
    return With(AnalyticsEventBase::Data(),
                {{"TriggeredBy", tile.TriggeredBy},
                 {"StarsWon", tile.StarsWon},
                 {"MapID", tile.MapId},
                 {"TotalStarsWon", tile.TotalStarsWon},
                 {"MissingBlocksAmount", tile.MissingBlockAmount},
                 {"PlayLength", ToJson(tile.PlayLength)},
                 {"MissingBlocks", ToJson(tile.MissingBlocks.MapTilesInventoryDictionary)},
                 {"TileID", tile.TileId},
                 {"CoinsSpend", tile.CoinsSpend},
                 {"IsFinished", tile.IsFinished},
                 {"TileType", NameOf(tile.TileType)},
                 {"ExtraRewards", ToJson(tile.ExtraRewards)},
                 {"SMTPlayed", tile.SmtPlayedData ? ToJson(*tile.SmtPlayedData) : Json("Null")}});
}

Json AnalyticsTileSharedEvent::Data() const {
    return With(AnalyticsEventBase::Data(), {{"TileType", EventData.TileType},
                                             {"ExtraRewards", ToJson(EventData.ExtraRewards)},
                                             {"TileID", EventData.TileId},
                                             {"TriggeredBy", EventData.TriggeredBy}});
}

Json AnalyticsEventPlayTileCampaign::Data() const {
    return With(AnalyticsEventBase::Data(), {{"TilesGoal", PlayTileEventData.TilesGoal},
                                             {"TilesStatus", PlayTileEventData.TilesStatus},
                                             {"CampaignTimer", PlayTileEventData.CampaignTimer}});
}

Json AnalyticsEventTutorialFinished::Data() const {
    return With(AnalyticsEventBase::Data(), {{"TutorialLength", TutorialLength}, {"TutorialEnd", true}});
}

Json AnalyticsEventPlayerAttribution::Data() const {
    return With(AnalyticsEventBase::Data(), {{"Raw_Data", ToJson(RawData)}});
}

Json AnalyticsEventInitializationSuccess::Data() const {
    const auto& model = InitializationSuccessModel;
    return With(AnalyticsEventBase::Data(), {{"eventtimestamp", model.EventTimestamp()},
                                             {"session_id", SessionID},
                                             {"appsflyer_id", AppsFlyerID},
                                             {"udid", UDID},
                                             {"user_id", ToJson(PlayerId)},
                                             {"uuid", model.UUID},
                                             {"idfa", IDFA},
                                             {"idfv", model.IDFV},
                                             {"gaid", model.GAID},
                                             {"android_id", model.AndroidId},
                                             {"game_version", model.GameVersion},
                                             {"device", model.Device},
                                             {"country", model.Country},
                                             {"id_address", IP},
                                             {"link", model.Link},
                                             {"dim_app_gid", model.DimAppGid},
                                             {"dim_platform_gid", model.DimPlatformGid},
                                             {"os_version", OS},
                                             {"app_version", Version},
                                             {"sdk_version", model.SdkVersion},
                                             {"insert_ts", model.InsertTs}});
}

Json AnalyticsEventLevelUp::Data() const {
    return With(AnalyticsEventBase::Data(), {{"Level", level}});
}

Json AnalyticsEventNotificationLanding::Data() const {
    return With(AnalyticsEventBase::Data(), {{"Notification_ID", notificationID}, {"Text", text}});
}

Json AnalyticsEventNotificationReturn::Data() const {
    return With(AnalyticsEventBase::Data(),
                {{"Type", "LocalNotification"}, {"DaysSinceLastLogin", DaysAfterPlaying}, {"Message", Message}});
}

}  // namespace brim::services
