/*
 * Drives the top and bottom panels through the progress services and a movable clock, then checks
 * the text on the labels, the events sent and the values kept. The fixture has already started the
 * top panel, with energy due in one hour and the harvest in a hundred. A test that wants either
 * one moves the clock past that time and then runs frames so that the change can reach the screen.
 * Tests of the bottom panel start its controller themselves.
 */
#include "hud/hud_events.h"
#include "hud/hud_test.h"
#include "hud/panels/bottom_panel_contract.h"
#include "hud/panels/bottom_panel_controller.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/rewardflight/atob_helper.h"
#include "hud/rewardflight/reward_controllers.h"
#include "hud/widgets/button_long_tap.h"
#include "platform/device.h"

namespace brim::hud {
namespace {

using namespace testing;
using PanelsTest = HudTest;

TEST_F(PanelsTest, ARefillStopsAtTheCapAndTakesNothingAway) {
    struct Case {
        int Before;
        int After;
        bool KeepsCounting;
    };
    // The clock is not put back between cases, so they run two, four and six hours ahead. Three
    // packs grow to 6 and go on counting, ten stop at the cap of 12, and 14, already above it,
    // stay 14.
    for (const auto [before, after, keepsCounting] : {Case{3, 6, true}, {10, 12, false}, {14, 14, false}}) {
        Progress.Packs->UpdatePacks(before, true);
        PassHours(2);
        Step();

        EXPECT_EQ(Counter("Energy"), std::to_string(after));
        EXPECT_EQ(TextOf("Energy/Info"), keepsCounting ? "00:00:35" : "Full") << before;
        // At the cap no refill is pending, which is kept as an unset date.
        EXPECT_EQ(Progress.Manager->GetBlockEnergy().UpdateDate.IsUnset(), !keepsCounting);
    }
}

// Below the cap with no refill running there is no time to tell, and no empty tab under the counter.
TEST_F(PanelsTest, TheEnergyTabShowsOnlyWithSomethingToSay) {
    // Clears the refill that the fixture had set for an hour ahead.
    Progress.Manager->UpdateBlockEnergyTimer(DateTime());
    Progress.Packs->UpdatePacks(5, true);
    Step();
    EXPECT_EQ(Counter("Energy"), "5");
    EXPECT_FALSE(IsShowing("TopPanelView/Energy/Info"));

    Progress.Manager->UpdateBlockEnergyTimer(DateTime::Now().AddHours(0.5));
    Progress.Packs->UpdatePacks(6, true);
    Step();
    EXPECT_EQ(TextOf("Energy/Info"), "00:30:00");
}

// A prize of energy is credited before it flies: the caption speaks of the number shown, and goes on counting to the
// refill until the copies that bring the number to the cap have landed.
TEST_F(PanelsTest, TheEnergyCaptionAgreesWithTheNumberAsAPrizeFliesIn) {
    const int cap = Progress.Game->MaxEnergyAmount();
    // Two below the cap and a prize of five end at cap + 3, so the number on screen crosses the
    // cap while copies are still landing.
    Progress.Packs->UpdatePacks(cap - 2, true);
    const auto prize = Root().CreateAndAddController<MainAtoBRewardController>(
        Application().Resolve<AtoBHelper>()->GetInitData(5, progress::BrimfieldRewardTypes::Packs));
    RunFor(1.5);  // A tick of the countdown, while the prize waits for its flight.
    ASSERT_EQ(Progress.Packs->PacksCollected(), cap + 3);
    EXPECT_EQ(Counter("Energy"), std::to_string(cap - 2));
    EXPECT_THAT(TextOf("Energy/Info"), StartsWith("00:59:"));

    Root().DispatchDivingEvent(
        LaunchAtoBRewardEvent(AtoBHelper::GetLaunchData({0, -3, 0}, progress::BrimfieldRewardTypes::Packs)));
    std::vector<std::pair<std::string, std::string>> shown;
    // The frame limit ends the loop even if the prize never completes.
    for (int frame = 0; frame < 500 && prize.IsPending(); ++frame) {
        Step();
        shown.emplace_back(Counter("Energy"), TextOf("Energy/Info"));
    }
    for (const auto& [number, caption] : shown) {
        EXPECT_EQ(std::stoi(number) >= cap, caption == "Full") << number << " over " << caption;
    }
    ASSERT_THAT(shown, Not(IsEmpty()));
    EXPECT_THAT(shown.back(), Pair(std::to_string(cap + 3), "Full"));
}

TEST_F(PanelsTest, HarvestsOncePerPeriodAndOnlyWhileItRuns) {
    const double rate = Progress.Manager->GetPaidCoins().CoinsPerMin;
    // With a rate of zero the sums below would hold without any harvest.
    ASSERT_GT(rate, 0);
    // This is one hour past the harvest date. Though 101 hours went by, the 500 coins gain the
    // rate just once.
    PassHours(101);
    RunFor(1);
    EXPECT_DOUBLE_EQ(Progress.Coins->CoinsCollected(), 500 + rate);
    EXPECT_GT(Progress.Manager->GetPaidCoins().LastAccumulationCoinsDate, DateTime::Now());

    // The panel's controller drives the harvest: once it is removed, time passes and the coins
    // stay as they are.
    Root().RemoveController(TopPanel);
    PassHours(1);
    RunFor(1);
    EXPECT_DOUBLE_EQ(Progress.Coins->CoinsCollected(), 500 + rate);
}

TEST_F(PanelsTest, TheRateShownIsThatOfAnHour) {
    Progress.Config->StartCoinsPerPeriod = 1000;
    Progress.Stars->UpdateStars();

    // The whole text has to match, with at least one digit or point after 600: 60000 passes, a
    // bare 600 does not.
    EXPECT_THAT(TextOf("Coins/Info"), MatchesRegex("600[0-9.]+ / HOUR"));
}

TEST_F(PanelsTest, TheHarvestRoundsHalvesToEven) {
    const auto coins = Scene().Container().Resolve<hud::ICoinsView>();
    // Below 1 the rate is shown in hundredths with a C: 0.005 is half of one and goes to 0, 0.015
    // is one and a half and goes to 2. From 1 up it keeps one decimal, so 2.25 becomes 2.2. The
    // unit is chosen before rounding, which is why 0.999 reads 100C and not 1.
    for (const auto& [rate, text] : {std::pair{0.005, "0C"}, {0.015, "2C"}, {0.999, "100C"}, {1, "1"}, {2.25, "2.2"}}) {
        coins->SetCoinPerMin(rate);
        EXPECT_EQ(TextOf("Coins/Info"), std::string(text) + " / HOUR");
    }
}

TEST_F(PanelsTest, AnActivatedButtonIgnoresPresses) {
    int requests = 0;
    Root().OnEvent = [&](const auto& event) { requests += event.template Is<ShowMapsOverviewEvent>(); };
    // A panel that comes back must not play the slide with which it left.
    Root().RemoveController(Root().CreateAndStart<BottomPanelController>());
    Root().CreateAndStart<BottomPanelController>();

    Press("Maps");
    Scene().Container().Resolve<hud::IBottomPanelView>()->MapsButton().SetIsActivated(true);
    Press("Maps", "panels");

    EXPECT_EQ(requests, 1);
    EXPECT_THAT(Audio->Played, ElementsAre("ButtonClicked"));
    // The handler holds a reference to the local count, so it must be gone before the test body
    // ends.
    Root().OnEvent = nullptr;
}

TEST_F(PanelsTest, SettingsTakeEffectAtOnceAndAreThereNextTime) {
    Root().CreateAndStart<BottomPanelController>();
    Press("Settings");
    Press("Music/Switch");
    Press("Notifications/Switch");
    Press("Support", "settings");
    EXPECT_TRUE(Audio->IsMusicMuted());
    EXPECT_FALSE(Audio->IsSoundMuted());
    EXPECT_TRUE(Progress.Storage->GetData<bool>("GameSettings_IsMusicMuted"));
    // The stored flag has the opposite sense to the switch: true means that notifications are off.
    EXPECT_TRUE(Progress.Storage->GetData<bool>("GameSettings_NotificationDisabled"));
    auto& device = platform::Device::Current();
    EXPECT_THAT(device.OpenedUrls, ElementsAre(EndsWith("product=bf&platform=11&user=" + device.UniqueIdentifier())));

    Press("close");
    Press("Settings");
    EXPECT_EQ(TextOf("Music/Off"), "off");
    EXPECT_EQ(TextOf("Sounds/On"), "on");
}

TEST_F(PanelsTest, AHeldButtonRepeatsUntilItIsLetGo) {
    int fired = 0;
    const auto button = kit::PrimaryButton(ui::AddCanvas(Scenes::Persistent(), "Held", 0), "More");
    button->Owner().Add<hud::ButtonLongTap>()->OnPointerDownEvent.Add(this, [&] { ++fired; });

    const auto at = ScreenPointOf(button->Owner());
    // Start and end are the same point, so this is a press held in place and then let go.
    Drag(at, at, 16);
    // A repeat that outlived the release would raise the count during this second.
    RunFor(1);

    EXPECT_EQ(fired, 4);
}

}  // namespace
}  // namespace brim::hud
