/*
 * Declares the controller that the scene controller creates and awaits for as long as the mode
 * lasts. Its work is a set of coroutines started from OnStart, with Run as the entry. It reports
 * no value, so its end alone tells the scene controller to go on to the main game. RunTileScreen
 * takes and gives back a HomesteadTileViewResult, the same type the trail controller takes as its
 * argument, so the result of one screen can be handed to the next.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/hud/homestead_top_panel_contract.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/tile_screen_contract.h"
#include "hud/audio/audio_manager.h"
#include "voting/core/voting_service_contract.h"

namespace brim::net {
// A forward declaration is enough here, because a shared_ptr member can be declared and moved
// while its type is still incomplete.
class CommunicationPause;
}

namespace brim::homestead {

// The root of the mode. It makes sure of voting, loads the map, and then alternates the trail and the chosen
// mission's tile screen until the player leaves.
class HomesteadController final : public frame::ControllerWithUnitResult {
public:
    // Each pointer is taken by value and moved in, so the controller shares ownership of what it
    // uses until it is destroyed.
    HomesteadController(std::shared_ptr<IHomesteadCurrencyModel> tokens, std::shared_ptr<IHomesteadService> service,
                        std::shared_ptr<IHomesteadAnalyticsService> analytics,
                        std::shared_ptr<IHomesteadCurrencyView> counter,
                        std::shared_ptr<IHomesteadBackButtonView> backButton,
                        std::shared_ptr<const HomesteadStaticData> staticData,
                        std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<voting::IVotingService> voting,
                        std::shared_ptr<net::CommunicationPause> pause)
        : _tokens(std::move(tokens)),
          _service(std::move(service)),
          _analytics(std::move(analytics)),
          _counter(std::move(counter)),
          _backButton(std::move(backButton)),
          _staticData(std::move(staticData)),
          _audio(std::move(audio)),
          _voting(std::move(voting)),
          _pause(std::move(pause)) {}

private:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    Task<> Run();
    Task<bool> EnsureVoting();
    Task<bool> LoadMap();
    Task<> LifeCycle();
    Task<frame::OperationResult<HomesteadTileViewResult>> RunTileScreen(HomesteadTileViewResult screen);
    void SendHomesteadTrailAnalytics(const std::string& trailActionType);

    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadAnalyticsService> _analytics;
    const std::shared_ptr<IHomesteadCurrencyView> _counter;
    const std::shared_ptr<IHomesteadBackButtonView> _backButton;
    const std::shared_ptr<const HomesteadStaticData> _staticData;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<voting::IVotingService> _voting;
    const std::shared_ptr<net::CommunicationPause> _pause;
    // The one field declared here that can change after construction; the others are const
    // pointers.
    bool _isEntered = false;
};

}  // namespace brim::homestead
