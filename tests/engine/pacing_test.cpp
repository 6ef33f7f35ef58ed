#include "engine/time/pacing.h"

#include <atomic>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/async/main_thread.h"
#include "engine/async/routine.h"
#include "engine/input/input.h"
#include "engine/time/timer.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

using namespace testing;

struct Waiter : Component {
    Routine Wait() { co_yield WaitForSeconds(10); }
};

struct PacingTest : test::EngineTest {
    SceneObject& _object = Scenes::Persistent().AddChild("Object");

    static std::optional<TimeSpan> DueAfterAFrame() {
        Runtime::Current().Step(kFrame);
        return Runtime::Current().NextFrameDue();
    }
};

// What keeps the loop awake, what wakes it later, and that a screen with none of them waits for input alone.
TEST_F(PacingTest, TheNextFrameIsDueAsSoonAsSomethingMovesOrFallsDue) {
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "a still screen";

    Timer countdown;
    countdown.Once(TimeSpan::FromSeconds(2), [] {});
    EXPECT_EQ(DueAfterAFrame(), TimeSpan::FromSeconds(2) - kFrame) << "a timer";
    countdown.Stop();
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "a stopped timer";

    const struct {
        std::string_view What;
        std::function<void()> Start;
    } kMovers[] = {
        {"a tween", [this] { tween::MoveTo(_object, {1, 1}, 0.1f); }},
        {"a routine",
         [this] {
             const auto waiter = _object.AddChild("Waiter").Add<Waiter>();
             StartRoutine(*waiter, waiter->Wait());
         }},
        {"a held finger", [] { input::Press(0, {5, 5}); }},
        {"posted work", [] { Scenes::AtEndOfFrame([] { main_thread::Post([] {}); }); }},
        {"something that says so", [] { Scenes::AtEndOfFrame([] { pacing::KeepAwake(); }); }},
    };
    for (const auto& mover : kMovers) {
        mover.Start();
        EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << mover.What;
        _object.DestroyChildren();
        input::Release(0, {5, 5});
        RunFor(0.5);
        EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "after " << mover.What;
    }

    Scenes::AtEndOfFrame([] {
        pacing::WakeIn(TimeSpan::FromSeconds(5));
        pacing::WakeIn(TimeSpan::FromSeconds(3));
    });
    EXPECT_EQ(DueAfterAFrame(), TimeSpan::FromSeconds(3)) << "the earliest asked for";
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "asked for one frame alone";
}

// The loop sleeps for seconds; then a timer fires on time, and an animation that begins in that frame begins from its
// start, while wall-clock counters see every second.
TEST_F(PacingTest, TimeSleptMovesTimersAndTheCalendarButNoAnimation) {
    bool fired = false;
    Timer timer;
    timer.Once(TimeSpan::FromSeconds(4), [&] {
        fired = true;
        tween::MoveTo(_object, {100, 0}, 1, ease::Linear);
    });
    const auto before = DateTime::Now();
    Runtime::Current().Step(TimeSpan::FromSeconds(4) + kFrame, {}, TimeSpan::FromSeconds(4));

    EXPECT_TRUE(fired);
    EXPECT_EQ(DateTime::Now() - before, TimeSpan::FromSeconds(4) + kFrame);
    EXPECT_NEAR(_object.AnchoredPosition().x, 100 * kFrame.TotalSeconds(), 0.01);
    EXPECT_FLOAT_EQ(game_clock::DeltaTime(), static_cast<float>(kFrame.TotalSeconds()));
    EXPECT_FLOAT_EQ(game_clock::WallDeltaTime(),
                    static_cast<float>((TimeSpan::FromSeconds(4) + kFrame).TotalSeconds()));
}

// A worker's result has to reach a loop that sleeps until input.
TEST_F(PacingTest, WorkPostedFromAnotherThreadWakesTheLoop) {
    static std::atomic<int> woken = 0;
    pacing::SetWaker([] { ++woken; });
    std::thread([] { main_thread::Post([] {}); }).join();
    pacing::SetWaker(nullptr);
    EXPECT_EQ(woken, 1);
}

}  // namespace
}  // namespace brim::engine
