#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/audio/audio_manager.h"
#include "hud/rewardflight/atob_helper.h"

namespace brim::homestead {

// Why tokens are granted, and optionally what to wait for between crediting them and their flight.
struct HomesteadGrant {
    HomesteadGrant(HomesteadCurrencyTrigger trigger = HomesteadCurrencyTrigger::RVComplete,
                   std::function<Task<>()> beforeFlight = {})
        : Trigger(trigger), BeforeFlight(std::move(beforeFlight)) {}

    HomesteadCurrencyTrigger Trigger;
    std::function<Task<>()> BeforeFlight;
};

// Pays the tokens that play in the main game earns while a quest runs. Until the player has seen the mode,
// they are put by for its starting gift.
class AddHomesteadCurrencyController final : public frame::ControllerWithUnitResult,
                                             public frame::IControllerArgsProvider<HomesteadGrant> {
public:
    AddHomesteadCurrencyController(std::shared_ptr<IHomesteadCurrencyModel> tokens,
                                   std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                   std::shared_ptr<IHomesteadService> service,
                                   std::shared_ptr<IHomesteadEconomicModel> economy,
                                   std::shared_ptr<hud::IAudioManager> audio,
                                   std::shared_ptr<const hud::AtoBHelper> flights)
        : _tokens(std::move(tokens)),
          _analytics(std::move(analytics)),
          _service(std::move(service)),
          _economy(std::move(economy)),
          _audio(std::move(audio)),
          _flights(std::move(flights)) {}

    void SetArg(HomesteadGrant grant) override { _grant = std::move(grant); }

private:
    void OnStart() override { _service->InProgress() ? void(FailOnError(Run())) : Complete(); }
    Task<> Run();
    Task<> CreditAndFly(int amount);

    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<IHomesteadAnalyticsService> _analytics;
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadEconomicModel> _economy;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<const hud::AtoBHelper> _flights;
    HomesteadGrant _grant;
};

}  // namespace brim::homestead
