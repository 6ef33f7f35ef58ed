#pragma once

#include "frame/controllers/controller.h"
#include "frame/controllers/scene_context.h"
#include "support/engine_test.h"

namespace brim::test {

// Stands where the rest of the tree would.
class TestRootController : public frame::ControllerBase {
public:
    using ControllerBase::DispatchDivingEvent;

    // Hears of every event that reaches the root.
    std::function<void(const frame::ControllerEvent&)> OnEvent;

protected:
    void OnStart() override {}
    bool HandleEvent(const frame::ControllerEvent& event) override;
};

// An application container, one scene and a running root controller. Bind what the controller under test needs,
// run its installer on Scene(), and start it from Root(). BRIM_LOG=1 prints the log.
class ControllerTest : public EngineTest {
protected:
    ControllerTest();

    Container& Application() const { return *_application; }
    frame::SceneContext& Scene() const { return *_scene; }
    TestRootController& Root() const { return *_root; }

    // Makes a T and binds it in the application container.
    template <class T, class... TContracts>
    std::shared_ptr<T> Provide() {
        const auto instance = Application().Instantiate<T>();
        Application().Bind<TContracts...>().ToInstance(instance);
        return instance;
    }

    // The messages logged so far at this level or above.
    std::vector<std::string> Logged(frame::LogLevel atLeast = frame::LogLevel::Trace) const;

private:
    class RecordingTarget;

    // The runtime owns these three, so that they end in the game's own order.
    Container* _application;
    frame::SceneContext* _scene;
    TestRootController* _root;
    std::shared_ptr<RecordingTarget> _log;
};

}  // namespace brim::test
