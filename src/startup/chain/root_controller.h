#pragma once

#include "frame/controllers/controller.h"

namespace brim::lobby {
class ILoadingScreenView;
}

namespace brim::startup {

// The root of the tree. It takes the game through start-up, and then starts the loop of scenes.
class RootController final : public frame::ControllerBase {
public:
    explicit RootController(std::shared_ptr<lobby::ILoadingScreenView> loadingScreen)
        : _loadingScreen(std::move(loadingScreen)) {}

protected:
    void OnStart() override;

private:
    void InitializeAppObserver();
    Task<> StartUp();
    Task<> RunSequence();
    Task<> ShowPopups();
    Task<> LogIn();
    static void UnloadLoaderScene();

    const std::shared_ptr<lobby::ILoadingScreenView> _loadingScreen;
};

}  // namespace brim::startup
