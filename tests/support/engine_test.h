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

namespace brim::test {

// The real engine in a throw-away folder, with no window and with time moved by hand.
// An error on the console fails the test unless the test takes it.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr auto kFrame = TimeSpan::FromMilliseconds(20);

    EngineTest();
    ~EngineTest() override;

    // Quits and launches again in the same folder and at the same date.
    void RestartEngine();
    const std::filesystem::path& DataFolder() const { return _folder; }

    // Each frame first lets the worker threads finish, so that every run goes the same way.
    void Step(TimeSpan elapsed = kFrame);
    void RunFor(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double atMostSeconds = 30);

    // Runs until the task ends; gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return !task.IsPending(); })) << "the task never ended";
        return task.Result();
    }

    // Objects that are showing, by a path of names that may skip levels: "SettingsPopup/close". Get throws.
    static SceneObject* FindShowing(std::string_view path);
    static SceneObject& GetShowing(std::string_view path);
    static bool IsShowing(std::string_view path) { return FindShowing(path) != nullptr; }
    static std::vector<std::string> TextsOnScreen();

    // Real pointer events: whatever covers the spot takes them.
    static Vec2 ScreenPointOf(const SceneObject& object);
    void Tap(Vec2 screenPoint);
    void Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }
    void Tap(std::string_view path) { Tap(GetShowing(path)); }
    void Drag(Vec2 from, Vec2 to, int frames = 5);

    // Writes <name>.png into the folder named by BRIM_SCREENSHOTS; does nothing without one.
    void Screenshot(const std::string& name);

    std::vector<std::string> TakeConsoleErrors();

    // From now on, errors that contain this text are expected.
    void TolerateErrors(std::string containing);

    // Switch off for a test in which a worker is meant to hang.
    bool WaitsForWorkers = true;

private:
    void Launch(DateTime now);

    std::filesystem::path _folder;
    console::Sink _terminal;
    std::mutex _errorsMutex;
    std::vector<std::string> _consoleErrors;
    std::vector<std::string> _tolerated;
    std::optional<Runtime> _runtime;
};

}  // namespace brim::test
