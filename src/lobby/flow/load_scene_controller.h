#pragma once

#include "frame/app/main_thread_system_clock.h"
#include "frame/controllers/controller.h"

namespace brim::engine {
struct SceneLoad;
}
namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::lobby {

// Loads the scene with the given index behind the loading overlay, beside those that are there. A clock of 30 ms steps
// lets the scene in once it is ready and tells when it is done.
class LoadSceneController final : public frame::ControllerWithUnitResult, public frame::IControllerArgsProvider<int> {
public:
    explicit LoadSceneController(std::shared_ptr<hud::ILoadingScreenView> loadingScreen)
        : _loadingScreen(std::move(loadingScreen)) {}

    void SetArg(int sceneIndex) override { _sceneIndex = sceneIndex; }

protected:
    void OnStart() override;
    void OnStop() override;

private:
    void OnClockUpdated(TimeSpan elapsed);

    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    const std::shared_ptr<frame::MainThreadSystemClock> _clock = std::make_shared<frame::MainThreadSystemClock>(30);
    int _sceneIndex = 0;
    std::shared_ptr<SceneLoad> _load;
};

}  // namespace brim::lobby
