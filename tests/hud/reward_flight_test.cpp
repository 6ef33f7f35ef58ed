/*
 * Runs reward flights against a small balance model and a counter view that record what reaches
 * them. A grant credits the model at once and leaves a controller under the root; a launch event
 * of the same reward type then sends out the item copies, and the counter hears amounts as they
 * land. The tests compare the true balance, the list of shown amounts and the copies left in the
 * scene. A grant must come before the launch that is to fly it.
 */
#include "engine/ui/label.h"
#include "hud/rewardflight/atob_item.h"
#include "hud/rewardflight/atob_reward_view_handler.h"
#include "hud/rewardflight/reward_controllers.h"
#include "hud/rewardflight/reward_flight_installer.h"
#include "support/controller_test.h"

namespace brim::hud {
namespace {

using namespace testing;
using enum progress::BrimfieldRewardTypes;

struct Purse : core::IAtoBRewardModel {
    int RewardId() const override { return static_cast<int>(Coins); }
    void ApplyReward(double amount) override { Balance += amount; }
    double GetRewardedResourceValue() const override { return Balance; }
    // Runs once for a whole reward and not for each copy: five copies of one grant leave this at
    // 1.
    void Applied(const core::AtoBRewardData&) override { ++Landings; }

    double Balance = 100;
    int Landings = 0;
};

struct Counter : IAtoBRewardView {
    int RewardId() const override { return static_cast<int>(Coins); }
    bool IsActiveReward() const override { return Showing; }
    Vec3 APoint() const override { return {2, 4, 0}; }
    void SetResourceAmount(double amount) override { Shown.push_back(amount); }

    bool Showing = true;
    // Keeps every amount in order, repeats included, so a test can check the way to the final
    // value and not just its end.
    std::vector<double> Shown;
};

class RewardFlightTest : public test::ControllerTest {
protected:
    // Member initializers run before this body, so the model and the view at the end of the class
    // are already provided when the flights are installed.
    RewardFlightTest() { InstallRewardFlights(Application()); }

    auto Grant(std::int64_t coins) {
        return Root().CreateAndAddController<MainAtoBRewardController>(
            Application().Resolve<AtoBHelper>()->GetInitData(coins, Coins));
    }
    void Launch(progress::BrimfieldRewardTypes type = Coins) {
        Root().DispatchDivingEvent(LaunchAtoBRewardEvent(AtoBHelper::GetLaunchData({0, -3, 0}, type)));
    }
    static auto Copies() { return Scenes::World().GetAllInChildren<AtoBItem>(); }

    const std::shared_ptr<Purse> _purse = Provide<Purse, core::IAtoBRewardModel>();
    const std::shared_ptr<Counter> _counter = Provide<Counter, IAtoBRewardView>();
};

TEST_F(RewardFlightTest, CreditsAtOnceAndCountsUpAsTheCopiesLand) {
    const auto reward = Grant(7);
    EXPECT_EQ(_purse->Balance, 107);
    // A launch of another reward type leaves the waiting coins where they are.
    Launch(Packs);
    EXPECT_THAT(Copies(), IsEmpty());

    Launch();
    ASSERT_THAT(Copies(), SizeIs(5));
    EXPECT_EQ(Copies().front()->Owner().Position(), Vec3(0, -3, 0));
    Await(reward);

    // Seven coins on five copies count up in steps of 2, from 100 to 110, and the end of the
    // reward then sets the true balance of 107, twice.
    EXPECT_THAT(_counter->Shown, ElementsAre(102, 104, 106, 108, 110, 107, 107));
    EXPECT_EQ(_purse->Landings, 1);
    EXPECT_THAT(Copies(), IsEmpty());
}

TEST_F(RewardFlightTest, FlightCutShortLeavesTheTrueBalanceAndNoCopies) {
    Grant(50);
    Launch();
    RunFor(0.2);

    Root().Stop();
    RunFor(2);

    // No copy lands within 0.2 seconds, so the single value comes from the stop, which shows 100 +
    // 50 directly.
    EXPECT_THAT(_counter->Shown, ElementsAre(150));
    EXPECT_THAT(Copies(), IsEmpty());
}

// Each counter value is what has landed so far, whatever else is credited or flies meanwhile.
TEST_F(RewardFlightTest, ACounterNeverShowsWhatHasNotLanded) {
    const auto bigger = Grant(50);
    const auto smaller = Grant(10);
    Launch();
    RunFor(0.1);
    Grant(1000);           // not launched yet
    _purse->Balance += 3;  // credited by something that shows it at once
    Await(bigger);
    Await(smaller);
    ASSERT_THAT(_counter->Shown, Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::is_sorted(_counter->Shown)) << PrintToString(_counter->Shown);
    // One launch flies both earlier grants: 100 + 50 + 10 + 3 = 163. The 1000 is already in the
    // balance but stays out of the counter until the stop.
    EXPECT_EQ(_counter->Shown.back(), 163);

    Root().Stop();
    EXPECT_EQ(_counter->Shown.back(), 1163) << "a reward that will not fly is shown as it is given up";
}

// A landing place shows the amount in short, whatever format its text was given; one without a text shows nothing.
TEST_F(RewardFlightTest, ALandingPlaceWritesTheAmountInShort) {
    auto& place = Scenes::World().AddChild("Landing");
    const auto label = place.Add<ui::Label>("{0} coins");
    const auto counted = place.Add<AtoBRewardViewHandler>(Coins, place, place.Add<frame::RichFormatedText>());
    const auto silent = place.AddChild("Silent").Add<AtoBRewardViewHandler>(Coins, place);

    counted->SetResourceAmount(12'345);
    silent->SetResourceAmount(7);
    EXPECT_EQ(label->Text(), "12.3K");
}

TEST_F(RewardFlightTest, NoWaitHangs) {
    const auto nothing = Grant(0);
    Launch();
    EXPECT_TRUE(Await(nothing).IsCompleted());

    const auto lostCopy = Grant(3);
    Launch();
    // The reward must not count on every copy arriving, or this wait would never end.
    Copies().back()->Owner().Destroy();
    EXPECT_TRUE(Await(lostCopy).IsCompleted());

    _counter->Showing = false;
    const auto noCounter = Grant(10);
    Launch();
    EXPECT_TRUE(Await(noCounter).IsCompleted());
    // Still 100 + 0 + 3 + 10 from the grants; a counter that is not showing leaves one logged
    // error, and the wait completes all the same.
    EXPECT_EQ(_counter->Shown.back(), 113);
    EXPECT_THAT(Logged(frame::LogLevel::Error), ElementsAre("AtoBRewardView Null"));
}

}  // namespace
}  // namespace brim::hud
