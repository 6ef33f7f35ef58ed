#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/task.h"
#include "engine/core/console.h"
#include "engine/gfx/bitmap.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "support/screen_driver.h"

namespace brim::test {

// The real engine in a throw-away folder, with no window and with time moved by hand.
// An error on the console fails the test unless the test takes it.
class EngineTest : public testing::Test, public Object, protected virtual ScreenDriver {
protected:
    EngineTest();
    ~EngineTest() override;

    // Quits and launches again in the same folder and at the same date.
    void RestartEngine();
    const std::filesystem::path& DataFolder() const { return _folder; }

    // Each frame first lets the worker threads finish, so that every run goes the same way.
    void Step(TimeSpan elapsed = kFrame) override;
    // The running test, as Suite.Name.
    std::string PictureWriter() const override;
    // Lets the time go by as a window's loop would: a frame at a time while anything moves or is due at once, and
    // otherwise asleep until what was asked for is due, or to the end, the time slept counting as the loop's sleep.
    void RunAsTheLoopWould(double seconds);

    // Runs until the task ends; gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return !task.IsPending(); })) << "the task never ended";
        return task.Result();
    }

    std::vector<std::string> TakeConsoleErrors();

    // From now on, errors that contain this text are expected.
    void TolerateErrors(std::string containing);

    // Switch off for a test in which a worker is meant to hang.
    bool WaitsForWorkers = true;
    // How many workers may stay busy while the clock moves on, such as those waiting on a slow server's answer: each
    // step waits for the rest.
    std::function<std::size_t()> HeldWorkers;

private:
    void Launch(DateTime now);
    void SettleWorkers() const;

    std::filesystem::path _folder;
    console::Sink _terminal;
    std::mutex _errorsMutex;
    std::vector<std::string> _consoleErrors;
    std::vector<std::string> _tolerated;
    std::optional<Runtime> _runtime;
};

}  // namespace brim::test
