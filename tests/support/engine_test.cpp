/*
 * Runs the engine for one test in a fresh temporary folder, stepping its runtime by hand. The
 * constructor redirects the console before it launches, so errors of the launch itself are
 * collected. A step first settles the worker threads and then moves the time on, and the
 * destructor ends the runtime before it checks the collected errors.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/async/background.h"
#include "engine/gfx/screen.h"
#include "startup/features/feature_records.h"

namespace brim::test {
namespace {

std::filesystem::path NewFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "brimfield-test-XXXXXX").string();
    // mkdtemp writes the final name over the six X's, so the pattern must be a writable string.
    return mkdtemp(pattern.data());
}

}  // namespace

EngineTest::EngineTest() : _folder(NewFolder()) {
    _terminal = console::Redirect([this](console::Kind kind, std::string_view text) {
        if (std::getenv("BRIM_LOG")) {
            _terminal(kind, text);
        }
        // Both lists are used under this lock, which TolerateErrors and TakeConsoleErrors take as
        // well. An error is judged as it arrives, so tolerating a text later does not remove one
        // already collected.
        const std::scoped_lock lock(_errorsMutex);
        const auto isIn = [text](const std::string& part) { return text.find(part) != text.npos; };
        if (kind == console::Kind::Error && std::ranges::none_of(_tolerated, isIn)) {
            _consoleErrors.emplace_back(text);
        }
    });
    Launch(DateTime(2026, 3, 2, 12, 0, 0));
}

EngineTest::~EngineTest() {
    // Errors logged while the runtime ends must still reach the list, so it goes first, before the
    // sink is put back and the folder removed.
    _runtime.reset();
    console::Redirect(_terminal);
    EXPECT_THAT(_consoleErrors, testing::IsEmpty());
    std::filesystem::remove_all(_folder);
}

void EngineTest::Launch(DateTime now) {
    _runtime.emplace(Runtime::Options{.DataFolder = _folder, .ByHand = true});
    // Many tests read and write the progress without launching the game.
    startup::InstallFeatureRecords();
    game_clock::SetNow(now);
    // BRIM_SIZE=800x600 sets that size; a text such as "800" gives sscanf one number, and the size
    // is left alone.
    if (Vec2i size; std::getenv("BRIM_SIZE") && std::sscanf(std::getenv("BRIM_SIZE"), "%dx%d", &size.x, &size.y) == 2) {
        screen::SetSize(size);
    }
}

void EngineTest::RestartEngine() {
    // Read before the runtime ends, for Launch sets the clock anew.
    const auto now = DateTime::UtcNow();
    _runtime->Quit();
    _runtime.reset();
    Launch(now);
}

std::string EngineTest::PictureWriter() const {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string();
}

void EngineTest::Step(TimeSpan elapsed) {
    SettleWorkers();
    _runtime->Step(elapsed);
}

void EngineTest::RunAsTheLoopWould(double seconds) {
    for (auto left = TimeSpan::FromSeconds(seconds); left > TimeSpan();) {
        const auto due = _runtime->NextFrameDue();
        // With 1 s left and a frame due in 0.3 s, this step takes 0.3 s. With nothing due it takes
        // the whole second, and a frame due at once still takes kFrame, so the loop moves on.
        const auto elapsed = std::min(left, std::max(due.value_or(left), kFrame));
        SettleWorkers();
        _runtime->Step(elapsed, {}, elapsed - kFrame);
        left -= elapsed;
    }
}

void EngineTest::SettleWorkers() const {
    if (!WaitsForWorkers) {
        // The outcome is ignored, so a hanging worker delays a step by no more than this short
        // wait.
        thread_pool::WaitUntilIdle(2);
    } else if (!HeldWorkers) {
        thread_pool::WaitUntilIdle(20'000);
    } else {
        // The number held changes as the server takes requests, so it is read anew each millisecond.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!thread_pool::WaitUntilIdle(1, HeldWorkers()) && std::chrono::steady_clock::now() < giveUp) {
        }
    }
}

void EngineTest::TolerateErrors(std::string containing) {
    const std::scoped_lock lock(_errorsMutex);
    _tolerated.push_back(std::move(containing));
}

std::vector<std::string> EngineTest::TakeConsoleErrors() {
    const std::scoped_lock lock(_errorsMutex);
    // Leaves the list empty, so errors taken here no longer fail the test in the destructor.
    return std::exchange(_consoleErrors, {});
}

}  // namespace brim::test
