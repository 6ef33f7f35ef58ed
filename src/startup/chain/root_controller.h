#pragma once

#include "frame/controllers/controller.h"

namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::net {
class GameSession;
}

namespace brim::services {
class IGdprBlackListService;
}

namespace brim::startup {

// The root of the tree. It takes the game through start-up, and then starts the loop of scenes.
class RootController final : public frame::ControllerBase {
public:
    RootController(std::shared_ptr<hud::ILoadingScreenView> loadingScreen,
                   std::shared_ptr<services::IGdprBlackListService> blackList,
                   std::shared_ptr<net::GameSession> session)
        : _loadingScreen(std::move(loadingScreen)), _blackList(std::move(blackList)), _session(std::move(session)) {}

protected:
    void OnStart() override;

private:
    void InitializeAppObserver();
    Task<> StartUp();
    Task<> RunSequence();
    Task<> ShowPopups();
    Task<> LogIn();
    static void UnloadLoaderScene();

    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    const std::shared_ptr<services::IGdprBlackListService> _blackList;
    const std::shared_ptr<net::GameSession> _session;
};

}  // namespace brim::startup
