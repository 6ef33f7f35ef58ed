#pragma once

#include <vector>

#include "frame/controllers/controller.h"
#include "frame/service.h"

namespace brim::startup {

// Initializes its services one after another, handing each the stop token that it was started with.
template <class TService>
class InitializeServicesController : public frame::ControllerWithUnitResult,
                                     public frame::IControllerArgsProvider<std::stop_token> {
public:
    explicit InitializeServicesController(std::vector<std::shared_ptr<TService>> services)
        : _services(std::move(services)) {}

    void SetArg(std::stop_token token) override { _token = std::move(token); }

protected:
    void OnStart() override { FailOnError(Run()); }

    virtual Task<> Run() = 0;

    Task<> InitializeServices() {
        for (const auto& service : _services) {
            co_await service->Initialize(_token);
        }
    }

private:
    const std::vector<std::shared_ptr<TService>> _services;
    std::stop_token _token;
};

// Loads the feature configuration, then initializes the services that come before login.
class InitializeController final : public InitializeServicesController<frame::IService> {
public:
    using InitializeServicesController::InitializeServicesController;

protected:
    Task<> Run() override;
};

// Initializes the services that need the login and the player's data.
class InitializeGameServiceController final : public InitializeServicesController<frame::IGameService> {
public:
    using InitializeServicesController::InitializeServicesController;

protected:
    Task<> Run() override;
};

}  // namespace brim::startup
