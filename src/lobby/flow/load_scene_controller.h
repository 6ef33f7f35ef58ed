#pragma once

#include "frame/controllers/controller.h"

namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::lobby {

// Loads the scene with the given index behind the loading overlay, beside those that are there.
class LoadSceneController final : public frame::ControllerWithUnitResult, public frame::IControllerArgsProvider<int> {
public:
    explicit LoadSceneController(std::shared_ptr<hud::ILoadingScreenView> loadingScreen)
        : _loadingScreen(std::move(loadingScreen)) {}

    void SetArg(int sceneIndex) override { _sceneIndex = sceneIndex; }

protected:
    void OnStart() override;
    void OnStop() override;

private:
    Task<> Load();

    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    int _sceneIndex = 0;
};

}  // namespace brim::lobby
