/*
 * Runs the game against the local test server and checks which analytics events reach it, in what
 * order and with what contents. A test drives the game or calls the analytics service, lets time
 * run, and reads the server's journal through NewEvents, which returns the new names and leaves
 * the latest properties of each in Last. Start-up produces events too, so tests that list exact
 * names first drain them with PlayAndSettle. The last test instead points an AnalyticsManager at a
 * listener of its own to count requests.
 */
#include "engine/time/clock.h"
#include "frame/local_storage.h"
#include "net/account/device_identifiers.h"
#include "net/account/game_session.h"
#include "platform/advertising_identity.h"
#include "platform/attribution_sdk.h"
#include "platform/messaging_sdk.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_for_campaign.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_service_contract.h"
#include "services/analytics/tile_inventory_model.h"
#include "support/game_test.h"
#include "support/server_journal.h"

namespace brim::services {
namespace {

using namespace testing;
using Fault = localserver::LocalServer::Fault;

// The keys that follow the snapshot, as they went over the wire.
std::string OwnKeys(Json properties) {
    // Player_Id closes the snapshot, so everything up to it goes. The key has to be present, or
    // the loop would empty the object and read past its end.
    while (properties.begin().key() != "Player_Id") {
        properties.erase(properties.begin());
    }
    properties.erase("Player_Id");
    return DumpJson(properties);
}

class AnalyticsTest : public test::GameTest {
protected:
    std::shared_ptr<IAnalyticsService> Analytics() { return Get<IAnalyticsService>(); }

    // The names of the events that have arrived since the last call, in the order in which the game numbered them.
    std::vector<std::string> NewEvents() {
        auto events = test::ReadJournal(DataFolder(), "analytics");
        // The exchange stores the new total and yields the old one: with 12 events seen and 15 in
        // the journal, the first 12 are removed and _seen becomes 15. The journal must only grow,
        // or the erase would run past the end.
        events.erase(events.begin(), events.begin() + std::exchange(_seen, std::ssize(events)));
        std::ranges::sort(events, {}, [](const Json& event) {
            return std::pair(event["properties"].value("SessionNumber", 0),
                             event["properties"].value("EventNumber", 0));
        });
        std::vector<std::string> names;
        for (const auto& event : events) {
            // The newest event of a name wins, and entries from earlier calls stay, so Last alone
            // does not prove that an event has just arrived.
            Last[names.emplace_back(event["event"].get<std::string>())] = event["properties"];
        }
        return names;
    }

    void PlayAndSettle() {
        Play();
        RunFor(1);
        NewEvents();
    }

    // The clock is moved while the focus is away and no frame is stepped here, so the game meets
    // the whole absence at once when the focus comes back.
    void LeaveFor(double seconds) {
        Runtime::Current().SetFocus(false);
        game_clock::SetNow(DateTime::Now().AddSeconds(seconds));
        Runtime::Current().SetFocus(true);
    }

    std::map<std::string, Json> Last;

private:
    std::ptrdiff_t _seen = 0;
};

TEST_F(AnalyticsTest, NothingArrivesBeforeConsentAndTheFirstSessionAfterIt) {
    Launch();
    while (!IsShowing("TermsPopup") && game_clock::FrameCount() < 500) {
        // 400 seconds is longer than the 300 that still continue a session, yet the first session
        // after consent must have the number 1, so these absences may not use up any.
        LeaveFor(400);  // Some of these come before there is a progress record.
        Step();
    }
    WaitFor("TermsPopup");
    Analytics()->SendMapUnlockEvent("1_OutDoor");
    RunFor(1);
    EXPECT_THAT(NewEvents(), IsEmpty());

    RunToMainScene();
    auto names = NewEvents();
    // The test looks at the first five names. If fewer arrived, resize pads with empty strings and
    // the comparison fails.
    names.resize(5);
    EXPECT_THAT(names,
                ElementsAre("GDPR", "Energy_Update", "Session_Start", "Player_Attribution", "InitializationSuccess"));
    const auto userId = Get<net::GameSession>()->UserId();
    EXPECT_EQ(Last["GDPR"]["Player_Id"], -1);  // The consent comes before the login.
    EXPECT_EQ(Last["Session_Start"]["Player_Id"], std::stoll(*userId));
    EXPECT_EQ(Last["Session_Start"]["SessionNumber"], 1);
    EXPECT_EQ(Last["Session_Start"]["EventNumber"], 1);
    EXPECT_EQ(Last["InitializationSuccess"]["id_address"], " 127.0.0.1");
    EXPECT_EQ(Get<platform::MessagingSdk>()->UserId, userId);

    // The start energy is below the cap, and the running economy fills it up.
    RunFor(2);
    NewEvents();
    EXPECT_EQ(Last["Energy_Update"]["TriggeredBy"], "FreeEconomy/PackagesByFreeTimerReward");
    const auto& energy = *Get<progress::GameResourcesConfig>();
    EXPECT_EQ(Last["Energy_Update"]["EnergyAmount"], energy.MaxEnergyAmount - energy.StartEnergy);
}

// The events name the advertising id that the device registers with and stores: the platform's, or none at all, as
// on a desktop or when the user has turned tracking off.
TEST_F(AnalyticsTest, TheEventsNameTheAdvertisingIdThatTheDeviceRegistersWith) {
    using Identity = platform::AdvertisingIdentity;
    for (const auto& [identity, expected] :
         {std::pair<Identity, std::string>{{}, ""}, {{true, {{"ad-7"}}}, "ad-7"}, {{true, {{"ad-7", false}}}, ""}}) {
        Identity::Current() = identity;
        PlayAndSettle();
        Analytics()->SendMapUnlockEvent("1_OutDoor");
        RunFor(1);
        ASSERT_THAT(NewEvents(), Contains("Map_Unlocked"));
        EXPECT_EQ(Last["Map_Unlocked"]["IDFA"], expected);
        EXPECT_EQ(Get<net::IAdvertisingIdProviderService>()->GetAdvertisingId(), expected);
        EXPECT_EQ(
            Get<frame::ILocalStorage>()->GetData<std::optional<std::string>>("AdvertisingIdProviderService_StorageKey"),
            expected);
        RestartEngine();
    }
    TakeConsoleErrors();  // The refusal of tracking is logged.
}

// With the server's log level at its highest, every log line reaches the server's telemetry, and so the line of a
// sent event names neither the device nor the player's address. The event itself still does.
TEST_F(AnalyticsTest, TheLogOfAnEventLeavesOutTheDeviceAndTheAddress) {
    ServerSettings.SegmentValues["LogLevel"] = {{"logLevel", 8}};
    platform::AdvertisingIdentity::Current() = {true, {{"advertising-7"}}};
    PlayAndSettle();
    Analytics()->SendMapUnlockEvent("1_OutDoor");
    RunFor(12);  // A batch of the telemetry.

    ASSERT_THAT(NewEvents(), Contains("Map_Unlocked"));
    const auto& event = Last["Map_Unlocked"];
    const std::vector<std::string> identities = {event["UDID"], event["IDFA"], event["IP"]};
    // An empty identity is part of every string and a very short one could turn up by chance, so
    // the values must have some length before their absence means anything.
    ASSERT_THAT(identities, Each(SizeIs(Gt(4))));
    std::vector<std::string> lines;
    for (const auto& batch : test::ReadJournal(DataFolder(), "telemetry")) {
        for (const auto& record : batch["records"]) {
            const auto line = DumpJson(record);
            if (line.find("Sending Analytic Event Map_Unlocked") != line.npos) {
                lines.push_back(line);
            }
        }
    }
    ASSERT_THAT(lines, SizeIs(1));
    for (const auto& identity : identities) {
        EXPECT_THAT(lines[0], Not(HasSubstr(identity)));
    }
    EXPECT_THAT(lines[0], HasSubstr(R"(\"UDID\":\"***\")"));
}

TEST_F(AnalyticsTest, LeavingEndsTheSessionAndOnlyALongAbsenceStartsAnother) {
    PlayAndSettle();
    // 300 seconds still keeps the session, while 301 opens session 2. Both departures send
    // Session_End, even the second, with no Session_Start in between.
    LeaveFor(300);
    EXPECT_THAT(NewEvents(), ElementsAre("Session_End"));

    LeaveFor(301);
    EXPECT_THAT(NewEvents(), ElementsAre("Session_End", "Session_Start", "Player_Attribution"));
    EXPECT_EQ(Last["Session_Start"]["SessionNumber"], 2);

    Runtime::Current().Quit();  // No frame follows this.
    EXPECT_THAT(NewEvents(), Contains("Session_End"));
}

TEST_F(AnalyticsTest, SessionLengthAndCoinsRoundToEven) {
    PlayAndSettle();
    Analytics()->SendSessionStartEvent({});
    // 64.5 and 10.125 are exact in binary and so real ties. Rounding to even gives 64 and 10.12,
    // where rounding half up would give 65 and 10.13. The single step makes the session exactly
    // that long.
    Step(TimeSpan::FromSeconds(64.5));
    Get<progress::ICoinsModel>()->UpdateCoins(10.125, false);
    Analytics()->SendSessionEndEvent({}, {}, 0);
    NewEvents();
    EXPECT_EQ(Last["Session_End"]["SessionLength"], 64);
    EXPECT_EQ(Last["Session_End"]["CoinsBalance"], 10.12);
}

TEST_F(AnalyticsTest, EventsKeepTheirSpellingAndOrderOnTheWire) {
    PlayAndSettle();
    Analytics()->SendPopupClosedEvent("Gift", true, {{"ExtraRewards", {{"Coins", 50}}}});
    Analytics()->SendRVShownEvent("Chest");
    Analytics()->SendRVCompletedEvent("Chest", 100, "Coins");
    Analytics()->SendTilePlayedEvent(
        {.MapId = "m", .PlayLength = 1.5f, .MissingBlocks = {{{"Oak", 2}}}, .TileId = "m,0,1"});
    // These two calls leave nothing in the server's list, which has four names for six calls. The
    // attribution SDK receives two events, with values as strings and without the snapshot's
    // MurraID.
    Analytics()->SendAdShownEvent();
    Analytics()->SendAdClickedEvent();

    EXPECT_THAT(NewEvents(), ElementsAre("Popup_Closed", "RV_Shown", "RV_Completed", "Tile_Played"));
    EXPECT_EQ(OwnKeys(Last["Popup_Closed"]),
              R"({"ExtraRewards":{"Coins":50},"PopupActionTaken":"CTA_Button","TriggeredBy":"Gift"})");
    EXPECT_EQ(OwnKeys(Last["RV_Completed"]),
              R"({"Ad_Type":"rewarded_video","TriggeredBy":"Chest","ExtraRewards":{"Coins":100},"Ad_Number":1})");
    EXPECT_EQ(
        OwnKeys(Last["Tile_Played"]),
        R"({"TriggeredBy":"","StarsWon":0,"MapID":"m","TotalStarsWon":0,"MissingBlocksAmount":0,"PlayLength":1.5,)"
        R"("MissingBlocks":{"Oak":2},"TileID":"m,0,1","CoinsSpend":0.0,"IsFinished":false,"TileType":"Standart",)"
        R"("ExtraRewards":{},"SMTPlayed":"Null"})");

    const auto& forwarded = Get<platform::AttributionSdk>()->Events;
    ASSERT_THAT(forwarded, SizeIs(2));
    EXPECT_THAT(forwarded[1].Values, AllOf(Contains(Pair("Ad_Number", "1")), Not(Contains(Key("MurraID")))));

    // The added property repeats the event's own TriggeredBy key. The service turns that failure
    // into a logged error, so the caller goes on and nothing is sent.
    Analytics()->SendPopupClosedEvent("Gift", false, {{"TriggeredBy", {}}});
    EXPECT_THAT(NewEvents(), IsEmpty());
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("Can't send analytics event")));
}

TEST_F(AnalyticsTest, EventsWaitForTheAddressAndGoWithoutItWhenItFails) {
    PlayAndSettle();
    RestartEngine();
    NewEvents();
    Server->SetFault(Fault::Stall, "/ip");
    WaitsForWorkers = false;
    TolerateErrors("Error during ip request");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Get<net::GameSession>()->IsLoggedIn(); }, 60));
    Analytics()->SendMapUnlockEvent("early");
    // The stars are added after the event was asked for, and the event still reports 2: the
    // snapshot is taken when the event goes out, not at the call.
    Get<progress::IStarsModel>()->AddStars(2, false);

    Server->SetFault(Fault::Fail, "/ip");
    WaitsForWorkers = true;
    RunFor(0.2);
    EXPECT_THAT(NewEvents(), Contains("Map_Unlocked"));
    EXPECT_EQ(Last["Map_Unlocked"]["IP"], "");
    EXPECT_EQ(Last["Map_Unlocked"]["StarBalance"], 2);
}

TEST_F(AnalyticsTest, RunningCampaignsAreReportedOnceTheTutorialIsOver) {
    struct Status : services::CampaignStatusBase {
        int Tiles = 4;
        void Fields(FieldList& fields) override { fields("Tiles", Tiles); }
    };
    struct Campaign : services::IAnalyticsForCampaign {
        std::string AnalyticsCampaignId() const override { return "Fair_20260301"; }
        bool AnalyticsCampaignIsActive() const override { return true; }
        std::string AnalyticsCampaignName() const override { return "Fair"; }
        std::shared_ptr<services::CampaignStatusBase> GetStatus() const override { return std::make_shared<Status>(); }
    };
    Launch();
    Application().Unbind<services::IAnalyticsForCampaign>();
    Application().Bind<services::IAnalyticsForCampaign>().To<Campaign>();
    WaitFor("TermsPopup");
    Get<progress::IUserModel>()->SetIsAcceptGDPR(true);
    // The terms are accepted but the tutorial is still running, so the campaign is not found yet.
    EXPECT_EQ(Get<services::IAnalyticsForCampaignsService>()->GetCampaign("Fair"), nullptr);

    Get<progress::IGameModel>()->UserProgression()->TutorialActive = false;
    LeaveFor(1);
    RunFor(1);  // The first event after the terms asks for the address, and waits for it.
    NewEvents();
    EXPECT_EQ(DumpJson(Last["Session_End"]["ActiveCampaigns"]), R"({"Fair":"Fair_20260301"})");
    EXPECT_EQ(DumpJson(Last["Session_End"]["ActiveCampaignsStatus"]), R"({"Fair":{"Tiles":4}})");
}

TEST_F(AnalyticsTest, InventoryFollowsTheMapOrderOnlyForAWholeMap) {
    Play();
    const auto model = Get<progress::IGameModel>();
    // The tiles are touched from last to first, as six rows of five: 29 is (5, 4) and 1 is (0, 1).
    // Finding the 2 stars at index 1 shows that a whole map is sorted, since in the order of
    // touching they would stand at index 28.
    for (int tile = 29; tile >= 0; --tile) {
        model->GetTileState("2_Seaside", tile / 5, tile % 5)->EarnedStars = tile == 1 ? 2 : 0;
    }
    // Two tiles do not make a whole map, so they stay in the order in which they were touched. The
    // inventory asked for with true counts what is still lacking: 3 - 1 = 2 stars, then 3 - 3 = 0,
    // and 120 - 45 = 75 coins. 4_Winter, not touched here, has no star list but still gets zeros.
    model->GetTileState("3_Town", 2, 2)->EarnedStars = 1;
    const auto paidInPart = model->GetTileState("3_Town", 0, 0);
    paidInPart->EarnedStars = 3;
    paidInPart->SumDecorationsCost = 120;
    paidInPart->CoinsSpent = 45;

    const auto inventory = Get<ITileInventoryModel>();
    inventory->SetIdMaps({"2_Seaside"});
    inventory->SetTileInventory();
    EXPECT_EQ(inventory->GetTileInventoryAnalyticField(false).StarsProperty.at("2_Seaside").at(1), 2);

    inventory->SetIdMaps({"3_Town", "4_Winter"});
    inventory->SetTileInventory();
    EXPECT_EQ(
        ToJsonText(inventory->GetTileInventoryAnalyticField(true)),
        R"({"Stars":{"3_Town":[2,0]},"Decorations":{"3_Town":0,"4_Winter":0},"Coins":{"3_Town":75.0,"4_Winter":0.0}})");
}

TEST_F(AnalyticsTest, OnlyARequestThatTimesOutIsMadeAgain) {
    std::atomic<int> requests = 0;
    std::atomic<bool> stalls = false;
    const localserver::HttpListener listener(0, [&](const localserver::Request&) {
        ++requests;
        stalls.wait(true);
        return localserver::Response{.Status = 500};
    });
    const auto manager = std::make_shared<AnalyticsManager>(5, 2, fmt::format("http://127.0.0.1:{}/", listener.Port()));
    manager->SendEvent(AnalyticsEventLevelUp());
    RunFor(12);
    // An answer, even status 500, is final: 12 seconds bring no second request. The exchange also
    // resets the count for the part that follows.
    EXPECT_EQ(requests.exchange(0), 1);

    stalls = true;
    WaitsForWorkers = false;
    manager->SendEvent(AnalyticsEventLevelUp());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Steps of no game time let the request reach the listener without using up its time
        // limit; the six-second step then exceeds it. Three requests are expected, the first and
        // two repeats.
        for (int patience = 5000; requests < attempt && patience > 0; --patience) {
            Step(TimeSpan());
        }
        Step(TimeSpan::FromSeconds(6));
    }
    WaitsForWorkers = true;
    RunFor(1);
    EXPECT_EQ(requests, 3);
    // The value has to change before the notification, as a woken wait looks again and would go
    // back to sleep on true. Without this the handlers would still be blocked when the listener is
    // destroyed.
    stalls = false;
    stalls.notify_all();
}

}  // namespace
}  // namespace brim::services
