/*
 * Compares the JSON text of analytics events, key order included, with literal expectations. One
 * table drives the main test: each case holds a factory, which fills the common snapshot and then
 * the event's own fields, and the text expected after the snapshot. The loop builds the event,
 * takes its JSON, neutralises the time of writing and compares the whole string. FillSnapshot and
 * kSnapshot describe the same values twice, so a change to one needs the same change in the other.
 */
#include "services/analytics/analytics_events.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace brim::services {
namespace {

// A campaign's own record, as the session events carry it.
struct HalloweenStatus : services::CampaignStatusBase {
    int Pumpkins = 3;
    void Fields(FieldList& fields) override { fields("Pumpkins", Pumpkins); }
};

// The snapshot the service fills in, with a value of its own in every field.
void FillSnapshot(AnalyticsEventBase& event) {
    event.EventID = 7;
    // The id is held as text but the snapshot expects the number 42 without quotes;
    // InitializationSuccess repeats it as the string "42" under user_id.
    event.PlayerId = "42";
    event.PlayerLevel = 5;
    // Larger than a signed 32-bit integer can hold (2147483647), so a narrowing on the way to the
    // JSON would change the printed number.
    event.SessionID = 4000000000U;
    event.Version = "1.2.3";
    event.GameID = "brim";
    event.MurraID = "murra";
    event.IP = "10.0.0.1";
    event.UDID = "udid";
    event.IDFA = "idfa";
    event.AppsFlyerID = "af";
    event.OS = "Android 14";
    event.ApplicationPlatform = "Android";
    event.EnergyBalance = 9;
    event.CoinsBalance = 10.5;
    event.StarBalance = 11;
    event.CoinsPerMinute = 0.25;
    event.ActiveCampaigns = OrderedMap<std::string, std::string>{{"Halloween", "Halloween_20261024"}};
    event.TilesBalance = 12;
    event.TilesBalanceOneStar = 1;
    event.TilesBalanceTwoStars = 2;
    event.TilesBalanceThreeStars = 3;
    event.UserLocalTimestamp = "local";
}

// The text has no opening brace and no closing comma, since the loop adds both. Keys are not
// always the field names: EventID is written as EventNumber, SessionID as SessionNumber and
// CoinsPerMinute as CoinsPerMinutes. FillSnapshot leaves the UTC time unset, which is why
// UserUTCTime is null here.
constexpr auto kSnapshot =
    R"("GameID":"brim","MurraID":"murra","EventNumber":7,"PlayerLevel":5,"SessionNumber":4000000000,)"
    R"("OperatingSystem":"Android 14","ApplicationPlatform":"Android","Version":"1.2.3","UDID":"udid",)"
    R"("IDFA":"idfa","AppsflyerID":"af","IP":"10.0.0.1","EnergyBalance":9,"CoinsBalance":10.5,"StarBalance":11,)"
    R"("CoinsPerMinutes":0.25,"ActiveCampaigns":{"Halloween":"Halloween_20261024"},"TilesBalance":12,)"
    R"("TilesBalance_OneStar":1,"TilesBalance_TwoStars":2,"TilesBalance_ThreeStars":3,"UserLocalTime":"local",)"
    R"("UserUTCTime":null,"Player_Id":42)";

// Makes a factory for one event type. The returned function keeps its own copy of fill and builds
// a new event at each call, with the snapshot first, so that fill has the last word on any field.
// T has to be named at the call, because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
std::function<std::shared_ptr<AnalyticsEventBase>()> Event(std::function<void(T&)> fill) {
    return [fill] {
        auto event = std::make_shared<T>();
        FillSnapshot(*event);
        fill(*event);
        return event;
    };
}

TileInventoryContainer Inventory() {
    return {.StarsProperty = {{"m1", {1, 3}}}, .DecorationsProperty = {{"m1", 2}}, .CoinsSpentProperty = {{"m1", 1.5}}};
}

CampaignStatusMap Campaigns() {
    return {{"Halloween", std::make_shared<HalloweenStatus>()}};
}

// Make is called in the loop and not while the table is built, so the event is created under the
// trace that shows the case's Name.
struct EventCase {
    std::string Name;
    std::function<std::shared_ptr<AnalyticsEventBase>()> Make;
    std::string OwnKeys;  // What follows the snapshot.
};

// Every event, with every field of its own set, gives the JSON that the reports and the stream's peers read.
TEST(AnalyticsEventsTest, EveryEventWritesItsWholeJson) {
    const std::vector<EventCase> cases = {
        {"GDPR", Event<AnalyticsEventAcceptGDPR>([](auto& e) {
             e.PrivacyPolicyLink = "pp";
             e.TermsOfUseLink = "tou";
             e.GDPRVersion = 2;
         }),
         R"("PrivacyPolicy_Link":"pp","TermsOfUse_Link":"tou","GDPR_Version":2)"},
        {"Ad_Shown", Event<AnalyticsEventAdShown>([](auto& e) {
             // The number is assigned before the type, yet the type comes first in the JSON: the
             // event fixes the order of its keys, not the caller.
             e.adNumber = 3;
             e.adType = "interstitial";
         }),
         R"("Ad_Type":"interstitial","Ad_Number":3)"},
        {"Ad_Clicked", Event<AnalyticsEventAdClicked>([](auto& e) {
             e.adNumber = 4;
             e.adType = "banner";
         }),
         R"("Ad_Type":"banner","Ad_Number":4)"},
        {"RV_Shown", Event<AnalyticsEventRVShown>([](auto& e) {
             e.AdNumber = 5;
             e.AdType = "rewarded_video";
             e.TriggeredBy = "Chest";
         }),
         R"("Ad_Type":"rewarded_video","TriggeredBy":"Chest","Ad_Number":5)"},
        {"RV_Completed", Event<AnalyticsEventRVCompleted>([](auto& e) {
             e.AdNumber = 6;
             e.AdType = "rewarded_video";
             e.TriggeredBy = "Chest";
             // The reward type turns into a key and the value into its number, giving
             // {"Coins":5000000000}, a figure beyond 32 bits.
             e.RewardValue = 5000000000;
             e.RewardType = "Coins";
         }),
         R"("Ad_Type":"rewarded_video","TriggeredBy":"Chest","ExtraRewards":{"Coins":5000000000},"Ad_Number":6)"},
        {"Session_Start", Event<AnalyticsEventStartSession>([](auto& e) {
             e.TileInventoryContainer = Inventory();
             e.CampaignStatuses = Campaigns();
         }),
         R"("TileInventory":{"Stars":{"m1":[1,3]},"Decorations":{"m1":2},"Coins":{"m1":1.5}},"ActiveCampaignsStatus":{"Halloween":{"Pumpkins":3}})"},
        {"Session_End", Event<AnalyticsEventEndSession>([](auto& e) {
             e.TileInventoryContainer = Inventory();
             // A map with no stars in its list and the unset containers must still be written, as
             // [] and {}, and not be dropped.
             e.NecessaryTileInventoryContainer = {.StarsProperty = {{"m2", {}}}};
             e.CampaignStatuses = Campaigns();
             e.SessionLength = 61;
         }),
         R"("SessionLength":61,"TileInventory":{"Stars":{"m1":[1,3]},"Decorations":{"m1":2},"Coins":{"m1":1.5}},"NecessaryTileInventory":{"Stars":{"m2":[]},"Decorations":{},"Coins":{}},"ActiveCampaignsStatus":{"Halloween":{"Pumpkins":3}})"},
        {"Energy_Update", Event<AnalyticsEventEnergyUpdate>([](auto& e) {
             e.EnergyType = "Regular";
             e.TriggeredBy = "Tile";
             e.EnergyAmount = -1;
         }),
         R"("EnergyAmount":-1,"EnergyType":"Regular","TriggeredBy":"Tile")"},
        {"Entered_Map", Event<AnalyticsEventEnteredMap>([](auto& e) {
             e.MapId = "m1";
             e.TriggeredBy = "Lobby";
         }),
         R"("TriggeredBy":"Lobby","MapID":"m1")"},
        {"Map_Unlocked", Event<AnalyticsEventMapUnlock>([](auto& e) { e.MapId = "m2"; }), R"("MapID":"m2")"},
        {"Popup_Opened", Event<AnalyticsEventPopupOpened>([](auto& e) {
             e.PopupActionTaken = "Opened";
             e.IsPushed = true;
             e.TriggeredBy = "Shop";
         }),
         R"("PopupActionTaken":"Opened","IsPushed":true,"TriggeredBy":"Shop")"},
        {"Popup_Closed", Event<AnalyticsEventPopupClosed>([](auto& e) {
             e.PopupActionTaken = "CTA_Button";
             e.TriggeredBy = "Gift";
             e.AddOptionalExtraProperty("ExtraRewards", {{"Coins", 50}, {"Energy", 2}});
         }),
         R"("ExtraRewards":{"Coins":50,"Energy":2},"PopupActionTaken":"CTA_Button","TriggeredBy":"Gift")"},
        {"RateUs_Popup", Event<AnalyticsEventRateUs>([](auto& e) {
             e.RateScore = 4;
             e.IsTrueRating = true;
         }),
         R"("RateScore":4,"IsTrueRating":true)"},
        {"Tile_Started", Event<AnalyticsEventTileStarted>([](auto& e) {
             // The tile type is cast from 1 and expected as the string "1", while StyleMyTyle and
             // Campaign in the cases below come out by name.
             e.TileStartedEventData = {.TriggeredBy = "Map",
                                       .MapId = "m1",
                                       .TileCost = 2.5,
                                       .TileId = "m1,0,1",
                                       .TileType = static_cast<core::TileType>(1)};
         }),
         R"("TriggeredBy":"Map","MapID":"m1","TileCost":2.5,"TileID":"m1,0,1","TileType":"1")"},
        {"Tile_Played", Event<AnalyticsEventTilePlayed>([](auto& e) {
             // PlayLength is a float, and 0.1f has no exact binary value: widened to a double it
             // would print as 0.10000000149011612, so the expected 0.1 shows that the float's own
             // short form is kept. The four numbers of SmtPlayedData go in order to SMT_Blocks,
             // SMT_Put, SMT_Played and SMT_Edited. In the case after this one they are unset, and
             // SMTPlayed is then the string "Null", not a JSON null.
             e.TilePlayedAnalytics = {.TriggeredBy = "Map",
                                      .StarsWon = 2,
                                      .MapId = "m1",
                                      .TotalStarsWon = 3,
                                      .MissingBlockAmount = 4,
                                      .PlayLength = 0.1f,
                                      .MissingBlocks = {{{"Oak", 2}}},
                                      .TileId = "m1,0,1",
                                      .CoinsSpend = 7.25,
                                      .IsFinished = true,
                                      .TileType = core::TileType::StyleMyTyle,
                                      .ExtraRewards = {{"Coins", 10}},
                                      .SmtPlayedData = SmtPlayedAnalyticData{1, 2, 3, 4}};
         }),
         R"("TriggeredBy":"Map","StarsWon":2,"MapID":"m1","TotalStarsWon":3,"MissingBlocksAmount":4,"PlayLength":0.1,"MissingBlocks":{"Oak":2},"TileID":"m1,0,1","CoinsSpend":7.25,"IsFinished":true,"TileType":"StyleMyTyle","ExtraRewards":{"Coins":10},"SMTPlayed":{"SMT_Blocks":1,"SMT_Put":2,"SMT_Played":3,"SMT_Edited":4})"},
        {"Tile_Played without a selector",
         Event<AnalyticsEventTilePlayed>([](auto& e) { e.TilePlayedAnalytics.MapId = "m1"; }),
         R"("TriggeredBy":"","StarsWon":0,"MapID":"m1","TotalStarsWon":0,"MissingBlocksAmount":0,"PlayLength":0.0,"MissingBlocks":{},"TileID":"","CoinsSpend":0.0,"IsFinished":false,"TileType":"Standart","ExtraRewards":{},"SMTPlayed":"Null")"},
        {"Tile_Shared", Event<AnalyticsTileSharedEvent>([](auto& e) {
             e.EventData.SetTileType(core::TileType::Campaign);
             e.EventData.ExtraRewards = {{"Tokens", 3}};
             e.EventData.TileId = "m1,0,2";
             e.EventData.TriggeredBy = "Voting_Score_Received";
         }),
         R"("TileType":"Campaign","ExtraRewards":{"Tokens":3},"TileID":"m1,0,2","TriggeredBy":"Voting_Score_Received")"},
        {"Campaign", Event<AnalyticsEventPlayTileCampaign>([](auto& e) {
             e.PlayTileEventData = {.TilesGoal = 10, .TilesStatus = 4, .CampaignTimer = 3600.5};
         }),
         R"("TilesGoal":10,"TilesStatus":4,"CampaignTimer":3600.5)"},
        {"Tutorial_End", Event<AnalyticsEventTutorialFinished>([](auto& e) { e.TutorialLength = 95.5; }),
         R"("TutorialLength":95.5,"TutorialEnd":true)"},
        {"Tutorial_End of no length", Event<AnalyticsEventTutorialFinished>([](auto& e) {
             // JSON has no way to write NaN, so a length that is not a number is expected as null
             // and the key stays.
             e.TutorialLength = std::numeric_limits<double>::quiet_NaN();
         }),
         R"("TutorialLength":null,"TutorialEnd":true)"},
        {"Player_Attribution", Event<AnalyticsEventPlayerAttribution>([](auto& e) { e.RawData = "{\"a\":1}"; }),
         R"("Raw_Data":"{\"a\":1}")"},
        {"Player_Attribution without data", Event<AnalyticsEventPlayerAttribution>([](auto&) {}), R"("Raw_Data":null)"},
        {"InitializationSuccess", Event<AnalyticsEventInitializationSuccess>([](auto& e) {
             // Where the snapshot and the model both know a value, the snapshot wins. The model's
             // own versions carry the model- prefix, or the 1 of SessionId, and none of them may
             // appear: session_id is 4000000000, appsflyer_id is af and app_version is 1.2.3.
             // Values that only the model has, such as uuid, idfv and sdk_version, come through
             // unchanged. The platform is written as its number, 4 for Google.
             e.InitializationSuccessModel = {.SessionId = 1,
                                             .AppsflyerId = "model-af",
                                             .UDID = "model-udid",
                                             .UserId = "model-user",
                                             .UUID = "uuid",
                                             .IDFA = "model-idfa",
                                             .IDFV = "idfv",
                                             .GAID = "gaid",
                                             .AndroidId = "android",
                                             .GameVersion = "gv",
                                             .Device = "Pixel",
                                             .Country = "DE",
                                             .IpAddress = "model-ip",
                                             .Link = "link",
                                             .DimAppGid = 8,
                                             .DimPlatformGid = static_cast<int>(DimPlatformGid::Google),
                                             .OsVersion = "model-os",
                                             .AppVersion = "model-app",
                                             .SdkVersion = "sdk",
                                             .InsertTs = "ts"};
         }),
         R"("eventtimestamp":"now","session_id":4000000000,"appsflyer_id":"af","udid":"udid","user_id":"42","uuid":"uuid","idfa":"idfa","idfv":"idfv","gaid":"gaid","android_id":"android","game_version":"gv","device":"Pixel","country":"DE","id_address":"10.0.0.1","link":"link","dim_app_gid":8,"dim_platform_gid":4,"os_version":"Android 14","app_version":"1.2.3","sdk_version":"sdk","insert_ts":"ts")"},
        {"Level_Up", Event<AnalyticsEventLevelUp>([](auto& e) { e.level = 6; }), R"("Level":6)"},
        {"Notification_Clicked", Event<AnalyticsEventNotificationLanding>([](auto& e) {
             e.notificationID = 12;
             e.text = "Come back";
         }),
         R"("Notification_ID":12,"Text":"Come back")"},
        {"Notification_Clicked after days", Event<AnalyticsEventNotificationReturn>([](auto& e) {
             // The Type key is not set here; the event supplies LocalNotification itself.
             // DaysAfterPlaying is written as DaysSinceLastLogin.
             e.DaysAfterPlaying = 3;
             e.Message = "Missed you";
         }),
         R"("Type":"LocalNotification","DaysSinceLastLogin":3,"Message":"Missed you")"},
    };
    for (const auto& [name, make, ownKeys] : cases) {
        SCOPED_TRACE(name);
        auto data = make()->Data();
        // The moment of writing is the one value that is not the event's own.
        if (data.contains("eventtimestamp")) {
            // The type is tested before the value is replaced, as the placeholder would hide a
            // wrong one. Overwriting an existing key leaves it in its place, so the order is still
            // compared.
            ASSERT_TRUE(data["eventtimestamp"].is_string());
            data["eventtimestamp"] = "now";
        }
        EXPECT_EQ(DumpJson(data), std::string("{") + kSnapshot + "," + ownKeys + "}");
    }
}

// A property added to an event stands between the snapshot and the event's own keys, and may not take one of them.
TEST(AnalyticsEventsTest, AnAddedPropertyMayNotRepeatAKey) {
    AnalyticsEventMapUnlock event;
    // The add itself stands outside the expectation: a clash with the event's own MapID is
    // reported only when Data() puts the JSON together, so code that sends events has to be ready
    // for the exception there.
    event.AddOptionalProperty("MapID", "m9");
    EXPECT_THROW(event.Data(), ArgumentException);
}

}  // namespace
}  // namespace brim::services
