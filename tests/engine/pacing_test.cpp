#include "engine/time/pacing.h"

#include <atomic>
#include <thread>

#include <SDL.h>
#include <sys/resource.h>

#include "engine/anim/animator.h"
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
    static constexpr int kLater = 40;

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

    // Work that is merely left over is due at once, but does not hold the next frame to the frame rate.
    const struct {
        std::string_view What;
        std::function<void()> Start;
        bool Moves = true;
    } kMovers[] = {
        {"a tween", [this] { tween::MoveTo(_object, {1, 1}, 0.1f); }},
        {"a routine",
         [this] {
             const auto waiter = _object.AddChild("Waiter").Add<Waiter>();
             StartRoutine(*waiter, waiter->Wait());
         }},
        {"a held finger", [] { input::Press(0, {5, 5}); }},
        {"posted work", [] { Scenes::AtEndOfFrame([] { main_thread::Post([] {}); }); }, false},
        {"a scene to load", [] { Scenes::AtEndOfFrame([] { Scenes::LoadAsync(kLater, LoadSceneMode::Additive); }); },
         false},
        {"something that says so", [] { Scenes::AtEndOfFrame([] { pacing::KeepAwake(); }); }},
    };
    Scenes::Register(kLater, "Later", [](SceneObject&) {});
    for (const auto& mover : kMovers) {
        mover.Start();
        EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << mover.What;
        EXPECT_EQ(Runtime::Current().Moving(), mover.Moves) << mover.What;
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

// A pulse that loops for ever on what another screen hides, such as a map under the tile screen, leaves the loop
// asleep; shown again, it moves at the frame rate. A tween that ends still keeps it awake while hidden, to end on time.
TEST_F(PacingTest, ALoopingTweenOnAHiddenObjectKeepsNothingAwake) {
    auto& pulse = _object.AddChild("Pulse");
    tween::ScaleTo(pulse, 0.8f, 0.4f).Loops(Tween::kForever, true);
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "shown";

    _object.SetActive(false);
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "hidden";
    EXPECT_FALSE(Runtime::Current().Moving());

    bool ended = false;
    tween::MoveTo(pulse, {5, 0}, 0.1f).OnComplete([&] { ended = true; });
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "one that ends, hidden";
    RunFor(0.2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "hidden again";

    _object.SetActive(true);
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "shown again";
    EXPECT_TRUE(Runtime::Current().Moving());
}

// An animation that plays on a shown object moves at the frame rate; one that holds a still pose asks to be woken at
// its next cue and at its end, and the time the loop slept until then counts; one that is over, or on a hidden object,
// leaves the loop asleep.
TEST_F(PacingTest, AnAnimatorKeepsTheLoopAwakeOnlyWhilePlayingWhatShows) {
    const auto animator = _object.AddChild("Card").Add<Animator>();
    int cues = 0;
    animator->AddState("Rest");
    animator->AddState("In").OnTrigger("Show").Plays(0.4f, [](float) {}).Then("Stay");
    animator->AddState("Stay").Plays(3).At(1, [&] { ++cues; }).Then("Rest");
    animator->AddState("Rock").OnTrigger("Rock").Plays(1, [](float) {}).Loops();
    Runtime::Current().Step(kFrame);
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "a state that is over";

    animator->SetTrigger("Show");
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "playing";
    EXPECT_TRUE(Runtime::Current().Moving());
    RunFor(0.5);
    ASSERT_EQ(animator->CurrentState(), "Stay");
    // The loop sleeps until each wake it was asked for, as a window's would.
    for (const int cue : {1, 0}) {
        const auto due = Runtime::Current().NextFrameDue();
        ASSERT_TRUE(due && *due > kFrame) << "held still, before cue " << cue;
        EXPECT_FALSE(Runtime::Current().Moving());
        Runtime::Current().Step(*due, {}, *due - kFrame);
        EXPECT_EQ(cues, 1) << "after a sleep that was due at " << (cue ? "the cue" : "the end");
    }
    EXPECT_EQ(animator->CurrentState(), "Rest");
    RunFor(0.1);
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "over";

    animator->SetTrigger("Rock");
    RunFor(3);
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "looping";
    _object.SetActive(false);
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "hidden";
    animator->SetTrigger("Rock");
    EXPECT_EQ(DueAfterAFrame(), std::nullopt) << "triggered while hidden";
    _object.SetActive(true);
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "shown again";
    EXPECT_TRUE(Runtime::Current().Moving());
}

// A scene that stands ready with its activation held back gives the loop nothing to do: it sleeps until the timer of
// whoever holds it falls due, and a scene once let in is due at once.
TEST_F(PacingTest, ASceneHeldBackWaitsForTheTimerThatLetsItIn) {
    Scenes::Register(kLater, "Later", [](SceneObject&) {});
    const auto load = Scenes::LoadAsync(kLater, LoadSceneMode::Additive);
    load->AllowSceneActivation = false;
    Timer poll;
    poll.Every(TimeSpan::FromMilliseconds(50), [] {});
    EXPECT_EQ(DueAfterAFrame(), TimeSpan::FromMilliseconds(50) - kFrame) << "held back";
    ASSERT_EQ(load->Progress, SceneLoad::kReadyToActivate);

    Scenes::AtEndOfFrame([&] { load->AllowSceneActivation = true; });
    EXPECT_EQ(DueAfterAFrame(), TimeSpan()) << "let in";
    Runtime::Current().Step(kFrame);
    EXPECT_TRUE(load->IsDone);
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

// A chain of replies, each asked for when the last has come, goes at its own pace behind a still screen rather than at
// one link a frame; while anything moves the frames keep to the frame rate, and pictures always do.
TEST_F(PacingTest, PostedWorkBeginsAFrameAtOnceOnlyWhereNothingMovesAndPicturesKeepToTheFrameRate) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    using Clock = FramePacer::Clock;
    constexpr auto kInterval = std::chrono::milliseconds(500);
    Runtime::Current().TargetFrameRate = 2;
    const auto reply = [] { std::thread([] { main_thread::Post([] {}); }).join(); };
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        FramePacer pacer(Runtime::Current());
        int shown = 0;
        const auto frame = [&] {
            const auto begun = Clock::now();
            Runtime::Current().Step(kFrame, [&] {
                if (moving) {
                    pacing::KeepAwake();
                }
                pacer.Show({}, [&](DrawList) { return ++shown, true; });
            });
            return begun;
        };
        pacer.Next();
        const auto first = frame();
        ASSERT_EQ(shown, 1);

        reply();
        pacer.Next();
        const auto second = frame();
        if (moving) {
            EXPECT_GE(second - first, kInterval - std::chrono::milliseconds(10))
                << "the reply came before the frame rate allows";
            EXPECT_EQ(shown, 2);
            continue;
        }
        EXPECT_LT(second - first, kInterval - std::chrono::milliseconds(100)) << "the reply waited for a frame";
        EXPECT_EQ(shown, 1) << "a picture came sooner than the frame rate allows";

        // The picture held back shows as soon as it may, with nothing else to wake the loop.
        pacer.Next(Clock::now() + std::chrono::seconds(5));
        const auto third = frame();
        EXPECT_GE(third - first, kInterval - std::chrono::milliseconds(10));
        EXPECT_LT(third - first, std::chrono::seconds(4)) << "the held picture waited for something else";
        EXPECT_EQ(shown, 2);
    }
    RunFor(0.1);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace brim::engine
