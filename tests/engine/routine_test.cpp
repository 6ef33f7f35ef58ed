/*
 * Checks coroutines and promises by comparing the marks they leave in strings. Host's routines
 * append to Trail at the points they pass, so one comparison shows both what ran and in which
 * order. Tests start something, move time on with Step or RunFor, then read the result.
 */
#include "engine/async/routine.h"

#include "engine/async/promise.h"
#include "engine/core/scope_guard.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

using namespace testing;

struct Host : Component {
    Routine Inner() {
        Trail += "b";
        co_yield nullptr;
        Trail += "c";
    }

    Routine Outer() {
        Trail += "a";
        co_yield Inner();
        Trail += "d";
        co_yield WaitForEndOfFrame();
        Trail += "e";
    }

    Routine After(Yielded wait, std::function<void()> action) {
        // Runs when the coroutine's frame is torn down, so the dot appears even if the routine is
        // stopped before "end".
        const ScopeGuard onExit([this] { Trail += "."; });
        co_yield wait;
        action();
        co_yield nullptr;
        Trail += "end";
    }

    std::string Trail;
};

struct RoutineTest : test::EngineTest {
    static std::shared_ptr<Host> NewHost() { return Scenes::Persistent().AddChild("Host").Add<Host>(); }
};

TEST_F(RoutineTest, StartsAtOnceAndRunsNestedRoutinesWithoutLosingAFrame) {
    const auto host = NewHost();
    const auto handle = StartRoutine(*host, host->Outer());
    EXPECT_EQ(host->Trail, "ab");

    // The null yield resumes in this frame: Inner ends and Outer carries on to "d" at once, then
    // the callback runs, and only then does the end-of-frame wait release "e".
    Runtime::Current().Step(kFrame, [&] { host->Trail += "|drawn|"; });
    EXPECT_EQ(host->Trail, "abcd|drawn|e");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyGameSecondsFollowTheTimeScale) {
    const auto host = NewHost();
    std::string woken;
    game_clock::SetTimeScale(0.5f);
    StartRoutine(*host, host->After(WaitForSeconds(1), [&] { woken += "game"; }));
    StartRoutine(*host, host->After(WaitForSecondsRealTime(1), [&] { woken += "real "; }));

    // At half speed 0.9 seconds count as 0.45 game seconds, 1.9 as 0.95 and 2.1 as 1.05, so the
    // game wait ends last.
    RunFor(0.9);
    EXPECT_EQ(woken, "");
    RunFor(1);
    EXPECT_EQ(woken, "real ");
    RunFor(0.2);
    EXPECT_EQ(woken, "real game");
}

TEST_F(RoutineTest, StopsForGoodAndCleansUpEvenFromInsideItsOwnStep) {
    const std::function<void(Host&)> ways[] = {
        [](Host& host) { StopAllRoutines(host); },
        [](Host& host) { host.Destroy(); },
        [](Host& host) { host.Owner().Destroy(); },
        [](Host& host) { host.Owner().SetActive(false), host.Owner().SetActive(true); },
        [](Host&) { throw InvalidOperationException("broken step"); },
    };
    for (const auto& stop : ways) {
        const auto host = NewHost();
        // The action runs inside the very routine it stops, and the host pointer keeps Trail
        // readable after a Destroy.
        const auto handle = StartRoutine(*host, host->After(nullptr, [&] { stop(*host); }));
        RunFor(0.1);
        EXPECT_EQ(host->Trail, ".");
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("broken step")));
}

TEST_F(RoutineTest, APromiseReportsOnlyTheRejectionThatNobodyCatches) {
    const Promise<int> number;
    int seen = 0;
    std::string caught;
    // The throw comes after seen is set and skips the next Then, so seen stays 7 instead of
    // becoming -1.
    number.Then([&](int value) { seen = value, throw Exception("caught"); })
        .Then([&] { seen = -1; })
        .Catch([&](const std::exception_ptr& error) { caught = MessageOf(error); });
    number.Then([](int) { throw Exception("lost"); });

    number.Resolve(7);
    // A settled promise keeps its first value.
    number.Resolve(8);
    Step();

    EXPECT_EQ(seen, 7);
    EXPECT_EQ(caught, "caught");
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("lost")));
}

}  // namespace
}  // namespace brim::engine
