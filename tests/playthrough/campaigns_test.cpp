/*
 * Plays three campaigns through the real screens, from the intro to the win or the loss, with
 * restarts at the moments where a prize could be lost or paid twice. CampaignsTest takes a
 * CampaignCase and holds the shared steps: Join starts the campaign and ends on a map, SkipAllBut
 * brings the goal near, and ColourATile earns the rest. The order matters, since SkipAllBut needs
 * a running campaign and ColourATile an open map. The suites further down reuse the fixture with
 * fewer cases, and the last test has the server define the campaign.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/label.h"
#include "hud/views/loading_screen_contract.h"
#include "liveops/luckystar/lucky_star_contract.h"
#include "liveops/views/campaign_widget.h"
#include "liveops/zizariri/ziza_riri_contract.h"
#include "lobby/map/map_widget_slots.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "services/notifications/notification_messages.h"
#include "support/player_test.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::liveops {
namespace {

using namespace testing;

// What differs between the campaigns. Id is also the prefix of the campaign's own views, Join is
// the label of the button on the intro, and WidgetPopup is what a tap on the widget opens, which
// for two of the cases is the intro itself.
struct CampaignCase {
    std::string Id;
    DateTime Day;
    std::string IntroPopup;
    std::string Join;
    std::string WidgetPopup;
};

const CampaignCase kRegular{
    "ZizaRiriRegular", {2026, 3, 4}, "ZizaRiriRegularIntroPopup", "Let's go", "ZizaRiriRegularInfoPopup"};
// The days lie a week apart, so seven days after one case begins the next: 4, 11 and 18 March.
const CampaignCase kLuckyStar{"LuckyStar", {2026, 3, 11}, "LuckyStarIntroPopup", "Let's go", "LuckyStarIntroPopup"};
const CampaignCase kReskin{
    "ZizaRiriReskin", {2026, 3, 18}, "ZizaRiriReskinInfoPopup", "Play", "ZizaRiriReskinInfoPopup"};

class CampaignsTest : public test::PlayerTest, public WithParamInterface<CampaignCase> {
protected:
    // Puts the campaign's id before a view's name: Widget becomes ZizaRiriRegularWidget.
    static std::string Own(const std::string& view) { return GetParam().Id + view; }
    // Null when no campaign is active, as after a win has been claimed. Standing goes through it
    // and so needs an active one.
    CrmCampaign Campaign() const { return Get<ICrmFeatureServiceProvider>()->GetActiveCrmCampaignService(); }
    CrmCampaignPopupDto Standing() const { return Campaign()->CampaignModel()->GetDto(); }
    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }

    void Look(const std::string& view, const std::string& as) {
        WaitFor(view);
        Screenshot(Own("-" + as));
    }

    // Ends on the first map, with the campaign running. The intro's picture is the win's story's.
    void Join(bool look = false) {
        ServerSettings.Gifts.clear();
        ServerSettings.Homestead = {};
        game_clock::SetNow(GetParam().Day);
        PlayWithoutTutorial(20);
        look ? Look(GetParam().IntroPopup, "1-intro") : WaitFor(GetParam().IntroPopup);
        Tap(GetParam().IntroPopup + "/" + GetParam().Join);
        RunFor(1);
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(Campaign()->InProgress());
        // Play may start on the overview of the maps, where the widget does not show, so a map is
        // opened first.
        if (IsShowing("MapsOverviewScreen")) {
            OpenMap("Sunny Corner");
        }
        WaitFor(Own("Widget"));
    }

    // Leaves that much of the goal to be played.
    void SkipAllBut(int left) {
        // Counts from the whole goal and not from what is left of it, so it is right only before
        // any progress has been made. With a goal of 10 and 1 to be left, it adds 9.
        const int skipped = Standing().Goal - left;
        // Ziza Riri counts finished tiles, so they are completed one at a time. The other campaign
        // counts stars, which can be added in one go.
        if (const auto zizaRiri = std::dynamic_pointer_cast<IZizaRiriService>(Campaign())) {
            for (int tile = 0; tile < skipped; ++tile) {
                zizaRiri->CompleteTile();
            }
        } else {
            Get<progress::IStarsModel>()->AddStars(skipped, true);
        }
    }

    void ColourATile() {
        Tap("WorldTile[0,1]");
        WaitFor("SpentEnergyForColorTilePopup");
        Tap("Play");
        WaitFor("TileBackButtonView");
        const auto tile = Get<tiles::ITileBuilderModel>();
        // The number of rounds is limited, so a tile that cannot be finished fails at the check
        // below instead of running for ever.
        ColourInRounds([&] { return tile->IsFullCompleted(); }, 80);
        ASSERT_TRUE(tile->IsFullCompleted());
    }
};

TEST_P(CampaignsTest, AWinIsPaidOnceEvenIfTheGameIsClosedOnIt) {
    Join(true);
    SkipAllBut(1);
    RunFor(1);
    // A restart with one step to go: the progress has to be kept, and the info popup greets the
    // player at login.
    QuitAndPlayAgain();
    Look(Own("InfoPopup"), "2-login");
    Tap(Own("InfoPopup/close"));
    RunFor(0.5);
    OpenMap("Sunny Corner");
    Look(Own("Widget"), "3-widget");
    Tap(Own("Widget"));
    WaitFor(GetParam().WidgetPopup);
    Tap(GetParam().WidgetPopup + "/close");
    RunFor(0.5);

    // A failed ASSERT inside the helper would end only the helper. This wrapper ends the test too,
    // so that the checks below never run on an unfinished tile.
    ASSERT_NO_FATAL_FAILURE(ColourATile());
    RunFor(2);
    Screenshot(Own("-4-tile"));
    EXPECT_TRUE(Campaign()->IsGoalAchieved());
    EXPECT_TRUE(Campaign()->InProgress()) << "it does not end under the player's hands";
    // Once the goal is met, the widget of a Ziza Riri campaign goes away, while that of LuckyStar
    // stays.
    EXPECT_EQ(IsShowing(Own("Widget")), GetParam().Id == "LuckyStar");
    Tap("TileBackButtonView/back");
    WaitFor("RateUsPopup");
    RunFor(2);
    EXPECT_FALSE(IsShowing(Own("WinPopup"))) << "one popup at a time: the win waits for the rating";
    Tap("RateUsPopup/Later");
    Look(Own("WinPopup"), "5-win");

    // The win popup is on the screen but not yet claimed, so it must come back after the restart.
    QuitAndPlayAgain();
    WaitFor(Own("WinPopup"));
    // Taken before the claim, because afterwards there is no active campaign to ask. The expected
    // totals are worked out now for the same reason.
    const auto prize = Standing();
    const double coins = Coins() + prize.Coins;
    const int packs = Packs() + static_cast<int>(prize.Packs);
    // The product is zero if either part is. With an empty prize the totals at the end would agree
    // even if nothing had been paid.
    EXPECT_GT(prize.Coins * prize.Packs, 0);
    Tap("Claim");
    // Long enough for the tap to register but not for the claim to play out. The totals must then
    // be exact: the prize neither lost with the closing nor paid again at the next start.
    RunFor(0.3);
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Campaign(), nullptr);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Packs(), packs);
}

TEST_P(CampaignsTest, ALossPaysNothingAndMakesWayForTheNextCampaign) {
    Join();
    const auto lost = Campaign();
    game_clock::SetNow(lost->CampaignModel()->EndDate().AddMinutes(1));
    Look(Own("EndPopup"), "6-end");

    // The next campaign's day has come while the loss is still unanswered. After the regular one
    // this is 11 March, the day of LuckyStar; the reskin needs two weeks to reach another
    // campaign, on 1 April.
    game_clock::SetNow(GetParam().Day.AddDays(GetParam().Id == "ZizaRiriReskin" ? 14 : 7));
    QuitAndPlayAgain();
    // The loss is told before the next campaign may open its intro.
    WaitFor(Own("EndPopup"));
    const double coins = Coins();
    const int packs = Packs();
    Tap(Own("EndPopup/OK"));
    RunFor(1);
    ASSERT_NE(Campaign(), nullptr);
    EXPECT_NE(Campaign()->Id(), GetParam().Id);
    EXPECT_TRUE(IsShowing("Let's go") || IsShowing("ZizaRiriReskinInfoPopup")) << "the next intro follows";

    QuitAndPlayAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing(Own("EndPopup"))) << "a loss is told once";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Packs(), packs);
    // By now another campaign is active, so the lost one has to be looked up by id among all the
    // services.
    const auto services = Get<ICrmFeatureServiceProvider>()->GetCrmCampaignServices();
    const auto own = std::ranges::find(services, GetParam().Id, &ICrmCampaignService::Id);
    ASSERT_NE(own, services.end());
    // Reads true after a loss as well, though coins and packs are unchanged: it marks the campaign
    // as settled, not as paid.
    EXPECT_TRUE((*own)->IsRewardCollected());
    EXPECT_FALSE((*own)->IsActive());
}

// A campaign that starts while its map is open shows its widget there, whichever way its intro is answered.
TEST_P(CampaignsTest, ACampaignThatStartsOnTheMapShowsItsWidgetThere) {
    ServerSettings.Gifts.clear();
    ServerSettings.Homestead = {};
    // The campaign begins at eight in the morning of the day before the one in the case: for 4
    // March that is 3 March, 08:00. Play starts at 07:59, and the clock then moves to one second
    // past the start.
    const DateTime start = GetParam().Day.AddDays(-1).AddHours(8);
    game_clock::SetNow(start.AddMinutes(-1));
    PlayWithoutTutorial(20);
    OpenMap("Sunny Corner");
    RunFor(1);
    ASSERT_FALSE(IsShowing(GetParam().IntroPopup));
    EXPECT_FALSE(IsShowing(Own("Widget"))) << "not before its day";

    game_clock::SetNow(start.AddSeconds(1));
    WaitFor(GetParam().IntroPopup);
    // Closes the intro instead of pressing its button. The campaign must be running all the same.
    Tap(GetParam().IntroPopup + "/close");
    RunFor(1);
    ASSERT_TRUE(Campaign()->InProgress());
    EXPECT_TRUE(IsShowing(Own("Widget")));
    EXPECT_THAT(TextsOnScreen(), Contains(fmt::format("0/{0}", Standing().Goal)));
}

// The id serves as the name of the test case. Googletest takes only letters, digits and
// underscores there, so an id must not contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P(, CampaignsTest, Values(kRegular, kLuckyStar, kReskin),
                         [](const auto& info) { return info.param.Id; });

using ZizaRiriTest = CampaignsTest;

// The widget whether it shows or not.
std::vector<std::string> WidgetTexts(core::GameFeature feature) {
    std::vector<std::string> texts;
    for (const auto& widget : Scenes::World().GetAllInChildren<CampaignWidgetView>()) {
        if (widget->FeatureId() == feature) {
            for (const auto& label : widget->Owner().GetAllInChildren<ui::Label>()) {
                texts.push_back(label->Text());
            }
        }
    }
    return texts;
}

// A tile counts once, whatever stars reach it once it is complete; a widget that goes away keeps no count.
TEST_P(ZizaRiriTest, ATileCountsOnceAndTheWidgetIsClearedAsItGoes) {
    Join();
    // Three are left so that the tile coloured next does not meet the goal and the campaign goes
    // on counting.
    SkipAllBut(3);
    const int counted = Standing().Progress;
    ASSERT_NO_FATAL_FAILURE(ColourATile());
    RunFor(1);
    EXPECT_EQ(Standing().Progress, counted + 1);
    // With the goal not yet met, the widget is gone while a tile is open. Its labels must be back
    // at zero, so that it cannot show an old count when it returns.
    EXPECT_THAT(WidgetTexts(Campaign()->FeatureId()), IsSupersetOf({"0/0", "00:00:00"}));

    // The stars arrive after the tile is complete and counted. Counting by stars would add one
    // more here.
    Get<progress::IStarsModel>()->AddStars(1, true);
    RunFor(1);
    EXPECT_EQ(Standing().Progress, counted + 1);
}

// The alias makes a suite of its own with the same fixture, so these tests run for the two Ziza
// Riri campaigns and not for LuckyStar.
INSTANTIATE_TEST_SUITE_P(, ZizaRiriTest, Values(kRegular, kReskin), [](const auto& info) { return info.param.Id; });

using ZizaRiriRegularTest = CampaignsTest;

// The map's widgets that show, each with the corner where it stands, column by column.
std::vector<std::pair<std::string, std::string>> ShownWidgets(const lobby::MapWidgetSlots& slots) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto* column : {&slots.Left(), &slots.Right()}) {
        for (const auto& widget : column->Children()) {
            if (widget->ActiveInHierarchy()) {
                const Vec2 corner = widget->WorldRect().Min;
                // Rounded to whole units, so that tiny differences in the layout do not count as a
                // move.
                shown.emplace_back(widget->Name(), fmt::format("{0:.0f}, {1:.0f}", corner.x, corner.y));
            }
        }
    }
    return shown;
}

// Back from a tile, the widgets of the map stand in their places from the start: a popup that opens as the map comes
// in, such as the request for a rating, neither hides one of them nor has the others move when it closes.
TEST_P(ZizaRiriRegularTest, EachMapWidgetKeepsItsPlaceWhileAPopupIsUpAndAfterItCloses) {
    Join();
    const auto slots = Get<lobby::MapWidgetSlots>();
    const auto before = ShownWidgets(*slots);
    // Two empty lists would be equal as well, so the widgets have to be there before their places
    // are compared.
    ASSERT_THAT(before, IsSupersetOf({Key("SmtWidget"), Key("ZizaRiriRegularWidget")}));

    ASSERT_NO_FATAL_FAILURE(ColourATile());
    RunFor(2);
    Tap("TileBackButtonView/back");
    // Waits for the popup itself and not for a fixed time, because the loading screen has to be
    // looked at in the moment the popup opens.
    ASSERT_TRUE(RunUntil([&] { return IsShowing("RateUsPopup"); }));
    EXPECT_FALSE(Get<hud::ILoadingScreenView>()->IsCovering()) << "it opens once the map is in sight";
    // Gives the map time to finish coming in, so that a widget that still moves is caught by the
    // comparison.
    RunFor(1);
    Screenshot("ziza-rating-widgets");
    const auto during = ShownWidgets(*slots);
    EXPECT_EQ(during, before);
    Tap("RateUsPopup/Later");
    RunFor(2);
    EXPECT_FALSE(IsShowing("RateUsPopup"));
    // Compared with the places under the popup: closing it must not set the widgets moving.
    EXPECT_EQ(ShownWidgets(*slots), during);
}

INSTANTIATE_TEST_SUITE_P(, ZizaRiriRegularTest, Values(kRegular), [](const auto& info) { return info.param.Id; });

using CampaignServerTest = test::GameTest;

TEST_F(CampaignServerTest, TheServerCanRunZizaRiriOnItsOwnTerms) {
    ServerSettings.Gifts.clear();
    ServerSettings.Homestead = {};
    // The reward depends on a range, and playing at 20 falls in 20-99: the goal is 2, not 9, and
    // the prize is an amount of 700 and one of 7. The intro must show these numbers.
    ServerSettings.SegmentValues["ZizaRiri"] = Json::parse(R"({"campaignId": 900,
        "startDate": "2026-03-01", "startTime": "00:00:00", "endDate": "2026-03-03", "endTime": "00:00:00",
        "rewardConditions": [{"range": "1-19", "milestones": [{"goal": 9, "reward": []}]},
                             {"range": "20-99", "milestones": [{"goal": 2, "reward": [
            {"skuId": 203, "skuData": {"amount": 700}}, {"skuId": 204, "skuData": {"amount": 7}}]}]}]})");
    PlayWithoutTutorial(20);
    WaitFor(kRegular.IntroPopup);
    EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"COMPLETE <color=#00E1B9>2</color> TILES TO WIN", "700", "X7"}));

    Tap(kRegular.IntroPopup + "/close");
    const auto reminders =
        Get<services::ILocalNotificationMessagesProvider>()->GetMessages(services::LocalNotificationType::Retention);
    EXPECT_EQ(reminders.at(0).Title, "Ziza Riri is on!");

    // A prize keeps past the end, and once it has flown the next campaign gets its turn.
    Get<IZizaRiriRegularService>()->CompleteTile();
    // The second completed tile meets the goal of 2.
    Get<IZizaRiriRegularService>()->CompleteTile();
    RunFor(0.2);
    // Moves the clock to 11 March, past the end the server gave, 3 March, and into LuckyStar's
    // time. The prize that was won still comes first.
    game_clock::SetNow(kLuckyStar.Day);
    QuitAndPlayAgain();
    WaitFor("ZizaRiriRegularWinPopup");
    // Read before the claim. The 7 more expected at the end is the amount the server set for the
    // second reward.
    const int packs = Get<progress::IPacksModel>()->PacksCollected();
    Tap("Claim");
    WaitFor(kLuckyStar.IntroPopup);
    EXPECT_EQ(Get<progress::IPacksModel>()->PacksCollected(), packs + 7);
}

}  // namespace
}  // namespace brim::liveops
