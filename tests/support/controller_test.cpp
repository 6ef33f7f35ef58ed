/*
 * Gives a controller under test a running surrounding: the application container, a log target, a
 * scene and a started root controller. The constructor adds the log target before it makes the
 * scene and the root, so what they log is recorded too. Logged then reads those records back under
 * the lock that Write takes.
 */
#include "support/controller_test.h"

#include "engine/core/per_run.h"
#include "frame/logging/log_config.h"

namespace brim::test {

class ControllerTest::RecordingTarget : public frame::Target {
public:
    void Write(const frame::Entry& entry, frame::IFormatter&) override {
        // An entry "Load failed" with an exception becomes "Load failed --> " and its description.
        // The tag goes to the console alone, so text from Logged carries none.
        const auto line = entry.Message + (entry.Exception ? " --> " + Describe(entry.Exception) : "");
        console::Log(entry.Tag + "|" + line);
        const std::scoped_lock lock(Mutex);
        Lines.emplace_back(entry.Level, line);
    }
    void Write(const std::string&) override {}

    std::mutex Mutex;
    std::vector<std::pair<frame::LogLevel, std::string>> Lines;
};

bool TestRootController::HandleEvent(const frame::ControllerEvent& event) {
    if (OnEvent) {
        OnEvent(event);
    }
    return false;
}

ControllerTest::ControllerTest() : _application(&PerRun<Container>()), _log(std::make_shared<RecordingTarget>()) {
    auto& config = frame::LogManager::Default().Config;
    config.AddTarget(frame::LogLevel::Trace, frame::LogLevel::Fatal, _log);
    config.SetIsEnabled(true);
    AtShutdown([&config] { config.Reset(); });

    _scene = &frame::SceneContext::AddTo(Scenes::World().AddChild("TestScene"), *_application);
    // The per-run slot holds the shared pointer, and _root merely borrows from it.
    _root = (PerRun<std::shared_ptr<TestRootController>>() = std::make_shared<TestRootController>()).get();
    _root->Initialize();
    _root->Start();
}

std::vector<std::string> ControllerTest::Logged(frame::LogLevel atLeast) const {
    const std::scoped_lock lock(_log->Mutex);
    std::vector<std::string> messages;
    for (const auto& [level, message] : _log->Lines) {
        if (level >= atLeast) {
            messages.push_back(message);
        }
    }
    return messages;
}

}  // namespace brim::test
