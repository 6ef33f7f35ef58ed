#include "support/engine_test.h"

#include <cstdlib>

#include "engine/async/background.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace brim::test {
namespace {

std::filesystem::path NewFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "brimfield-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}

SceneObject* FindBelow(const SceneObject& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        SceneObject* found = nullptr;
        if (child->Name() == path.substr(0, slash)) {
            found = slash == path.npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
        }
        if (found || (found = FindBelow(*child, path))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

EngineTest::EngineTest() : _folder(NewFolder()) {
    _terminal = console::Redirect([this](console::Kind kind, std::string_view text) {
        if (std::getenv("BRIM_LOG")) {
            _terminal(kind, text);
        }
        const std::scoped_lock lock(_errorsMutex);
        const auto isIn = [text](const std::string& part) { return text.find(part) != text.npos; };
        if (kind == console::Kind::Error && std::ranges::none_of(_tolerated, isIn)) {
            _consoleErrors.emplace_back(text);
        }
    });
    Launch(DateTime(2026, 3, 2, 12, 0, 0));
}

EngineTest::~EngineTest() {
    _runtime.reset();
    console::Redirect(_terminal);
    EXPECT_THAT(_consoleErrors, testing::IsEmpty());
    std::filesystem::remove_all(_folder);
}

void EngineTest::Launch(DateTime now) {
    _runtime.emplace(Runtime::Options{.DataFolder = _folder, .ByHand = true});
    game_clock::SetNow(now);
}

void EngineTest::RestartEngine() {
    const auto now = DateTime::UtcNow();
    _runtime->Quit();
    _runtime.reset();
    Launch(now);
}

void EngineTest::Step(TimeSpan elapsed) {
    thread_pool::WaitUntilIdle(WaitsForWorkers ? 20'000 : 2);
    _runtime->Step(elapsed);
}

void EngineTest::RunFor(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double atMostSeconds) {
    for (auto left = TimeSpan::FromSeconds(atMostSeconds); !done(); left -= kFrame) {
        if (left <= TimeSpan()) {
            return false;
        }
        Step();
    }
    return true;
}

SceneObject* EngineTest::FindShowing(std::string_view path) {
    return FindBelow(Scenes::World(), path);
}

SceneObject& EngineTest::GetShowing(std::string_view path) {
    auto* found = FindShowing(path);
    return found ? *found : throw InvalidOperationException(std::string(path) + " is not showing");
}

std::vector<std::string> EngineTest::TextsOnScreen() {
    std::vector<std::string> texts;
    for (const auto& label : Scenes::World().GetAllInChildren<ui::Label>()) {
        if (label->IsActiveAndEnabled()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

Vec2 EngineTest::ScreenPointOf(const SceneObject& object) {
    Scenes::World().LayOut();
    return screen::FromWorld(object.WorldRect().Center());
}

void EngineTest::Tap(Vec2 screenPoint) {
    Drag(screenPoint, screenPoint, 0);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    input::Press(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        input::Move(0, glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    input::Release(0, to);
    Step();
}

void EngineTest::Screenshot(const std::string& name) {
    if (const char* folder = std::getenv("BRIM_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        CaptureScreen().SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

void EngineTest::TolerateErrors(std::string containing) {
    const std::scoped_lock lock(_errorsMutex);
    _tolerated.push_back(std::move(containing));
}

std::vector<std::string> EngineTest::TakeConsoleErrors() {
    const std::scoped_lock lock(_errorsMutex);
    return std::exchange(_consoleErrors, {});
}

}  // namespace brim::test
