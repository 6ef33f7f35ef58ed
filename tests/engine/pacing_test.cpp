#include "engine/time/pacing.h"

#include <atomic>
#include <thread>

#include <SDL.h>
#include <sys/resource.h>

#include "engine/anim/tween.h"
#include "engine/async/main_thread.h"
#include "engine/async/routine.h"
#include "engine/input/input.h"
#include "engine/time/timer.h"
#include "engine/window_loop.h"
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

// Where no input can come, as on the unseen window of tests and benchmarks, a still loop sleeps in one wait rather
// than waking every millisecond to look for events, and a worker's post still ends that wait.
TEST_F(PacingTest, AnUnseenLoopSleepsInOneWaitUntilWorkIsPosted) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    const auto wakes = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };
    ASSERT_EQ(DueAfterAFrame(), std::nullopt);
    {
        FramePacer pacer(Runtime::Current());
        pacer.Next();
        const auto before = wakes();
        pacer.Next(FramePacer::Clock::now() + std::chrono::milliseconds(400));
        EXPECT_LT(wakes() - before, 20) << "woke to poll";

        std::jthread worker([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            main_thread::Post([] {});
        });
        const auto frame = pacer.Next(FramePacer::Clock::now() + std::chrono::seconds(30));
        EXPECT_LT(frame.Elapsed, TimeSpan::FromSeconds(10)) << "the post did not wake it";
    }
    RunFor(0.1);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace brim::engine
