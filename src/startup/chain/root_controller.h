#pragma once

#include "engine/time/time_span.h"
#include "frame/controllers/controller.h"

namespace brim::hud {
class ILoadingScreenView;
}

namespace brim::net {
class CommunicationPause;
class GameSession;
}  // namespace brim::net

namespace brim::services {
class IGdprBlackListService;
}

namespace brim::startup {

class ServerCopyTakeover;

// The root of the tree. It takes the game through start-up, and then starts the loop of scenes.
class RootController final : public frame::ControllerBase {
public:
    // The launch's calls to the server keep the player waiting for no longer than this, all together.
    static constexpr auto kServerAllowance = TimeSpan::FromSeconds(12);

    RootController(std::shared_ptr<hud::ILoadingScreenView> loadingScreen,
                   std::shared_ptr<services::IGdprBlackListService> blackList,
                   std::shared_ptr<net::GameSession> session, std::shared_ptr<net::CommunicationPause> pause,
                   std::shared_ptr<ServerCopyTakeover> takeover)
        : _loadingScreen(std::move(loadingScreen)),
          _blackList(std::move(blackList)),
          _session(std::move(session)),
          _pause(std::move(pause)),
          _takeover(std::move(takeover)) {}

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
    const std::shared_ptr<net::CommunicationPause> _pause;
    const std::shared_ptr<ServerCopyTakeover> _takeover;
};

}  // namespace brim::startup
