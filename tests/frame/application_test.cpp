/*
 * Checks how focus and quitting travel from the runtime to listeners and the controller tree, how
 * a clock counts seconds, and how an advertising identifier is fetched and kept. The tests play
 * the platform themselves, by calling the runtime, stepping the time or replacing the current
 * identity. What was heard goes into a trail of words or numbers, so a repeated, missing or
 * misplaced event shows at once.
 */
#include "frame/app/app_observer_controller.h"
#include "frame/app/application_events.h"
#include "frame/app/main_thread_system_clock.h"
#include "frame/frame_installer.h"
#include "frame/tools/murra_ad_identifier_util.h"
#include "platform/advertising_identity.h"
#include "support/controller_test.h"

namespace brim::frame {
namespace {

using namespace testing;
using ApplicationTest = test::ControllerTest;

// Its flag shows whether the controller has started it and not yet stopped it.
struct Observer : IObserver {
    void Start() override { IsStarted = true; }
    void Stop() override { IsStarted = false; }
    bool IsStarted = false;
};

TEST_F(ApplicationTest, EachChangeOfFocusIsToldOnceAndQuittingReachesTheTree) {
    InstallFrame(Application());
    InstallAppObserver(Scene());
    const auto observer = Provide<Observer, IObserver>();
    const auto controller = Root().CreateAndStart<AppObserverController>();
    std::string trail;
    const auto events = Application().Resolve<ApplicationEvents>();
    events->FocusLost.Add(this, [&] { trail += "lost "; });
    events->FocusRestore.Add(this, [&] { trail += "back "; });
    // Anything but the quitting event leaves a "?", so an unexpected event in the tree fails the
    // test.
    Root().OnEvent = [&](const ControllerEvent& event) { trail += event.Is<ApplicationQuttingEvent>() ? "quit" : "?"; };

    auto& runtime = Runtime::Current();
    // Losing focus and being paused are one change to the listeners, and so is the way back: four
    // calls leave one "lost " and one "back ".
    runtime.SetFocus(false);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    runtime.SetFocus(true);
    runtime.Quit();

    EXPECT_EQ(trail, "lost back quit");
    EXPECT_TRUE(observer->IsStarted);
    Root().RemoveController(controller);
    EXPECT_FALSE(observer->IsStarted);
}

TEST_F(ApplicationTest, AFailingListenerLeavesTheOthersInformed) {
    InstallFrame(Application());
    const auto events = Application().Resolve<ApplicationEvents>();
    // The broken listeners are added before the recording ones, so a word reaches the trail only
    // if the exception does not end the round of calls.
    for (auto* event : {&events->FocusLost, &events->FocusRestore, &events->ApplicationQuitting}) {
        event->Add(this, [] { throw Exception("broken listener"); });
    }
    std::string trail;
    events->FocusLost.Add(this, [&] { trail += "lost "; });
    events->FocusRestore.Add(this, [&] { trail += "back "; });
    events->ApplicationQuitting.Add(this, [&] { trail += "quit"; });

    auto& runtime = Runtime::Current();
    runtime.SetFocus(false);
    runtime.SetPaused(true);
    runtime.SetFocus(true);
    runtime.Quit();

    EXPECT_EQ(trail, "lost back quit");
    // One error for each event raised: the pause that follows the loss of focus raises none.
    EXPECT_THAT(TakeConsoleErrors(), AllOf(SizeIs(3), Each(HasSubstr("broken listener"))));
}

TEST_F(ApplicationTest, TheClockMakesUpMissedStepsAndReportsAFailingSubscriber) {
    auto clock = std::make_unique<MainThreadSystemClock>(1000);
    std::vector<int> seconds;
    clock->OnUpdated.Add(this, [&](TimeSpan counted) {
        seconds.push_back(counted.Seconds());
        if (counted.Seconds() == 5) {
            // The clock is destroyed from inside its own callback. The ten seconds stepped below
            // would otherwise carry the count to 13, but it has to end at 5.
            clock = nullptr;
        }
        throw Exception("ignored");
    });
    int heardAfter = 0;
    clock->OnUpdated.Add(this, [&](TimeSpan) { ++heardAfter; });

    clock->StartStopWatch();
    // One long step has to tell each second it passed: 3.5 seconds give 0, 1, 2 and 3. The second
    // subscriber hears all four although the first throws each time.
    Step(TimeSpan::FromSeconds(3.5));
    EXPECT_THAT(seconds, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(heardAfter, 4);
    EXPECT_THAT(TakeConsoleErrors(), AllOf(SizeIs(4), Each(HasSubstr("ignored"))));
    Step(TimeSpan::FromSeconds(10));
    EXPECT_THAT(seconds, ElementsAre(0, 1, 2, 3, 4, 5));
    TakeConsoleErrors();
}

using AdvertisingIdTest = test::EngineTest;

// A desktop has none, quietly. A phone that fails to answer is asked again at the next call, and logged; its first
// identifier is kept for the run.
TEST_F(AdvertisingIdTest, IsAskedForAgainAfterAFailureAndThenKept) {
    using Identity = platform::AdvertisingIdentity;
    EXPECT_EQ(MurraAdIdentifierUtil::GetAdvertisingIdentifier(), "");
    EXPECT_THAT(TakeConsoleErrors(), IsEmpty());

    // Three ways to fail: no answer at all, an identifier whose flag is false, and an empty
    // identifier with an error text. Each logs one line and keeps nothing. They must come before
    // the success below, after which the identity is no longer consulted.
    for (const auto& failing :
         {Identity{true}, Identity{true, {{"ad-7", false}}}, Identity{true, {{"", true, "no services"}}}}) {
        Identity::Current() = failing;
        EXPECT_EQ(MurraAdIdentifierUtil::GetAdvertisingIdentifier(), "");
        EXPECT_THAT(TakeConsoleErrors(),
                    ElementsAre(MatchesRegex(R"(\[ERROR \(..:..:..\) - .+\] Unable to fetch adv.*)")));
    }

    Identity::Current() = {true, {{"ad-7"}}};
    EXPECT_EQ(MurraAdIdentifierUtil::GetAdvertisingIdentifier(), "ad-7");
    // The identity now holds another identifier, but the one found first is still returned.
    Identity::Current() = {true, {{"ad-8"}}};
    EXPECT_EQ(MurraAdIdentifierUtil::GetAdvertisingIdentifier(), "ad-7");
}

}  // namespace
}  // namespace brim::frame
