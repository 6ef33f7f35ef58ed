#pragma once

#include <vector>

#include "frame/controllers/controller.h"
#include "frame/service.h"

namespace brim::startup {

// Loads the feature configuration, then initializes the services that come before login, one after another.
class InitializeController final : public frame::ControllerWithUnitResult,
                                   public frame::IControllerArgsProvider<std::stop_token> {
public:
    explicit InitializeController(std::vector<std::shared_ptr<frame::IService>> services)
        : _services(std::move(services)) {}

    void SetArg(std::stop_token token) override { _token = std::move(token); }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::vector<std::shared_ptr<frame::IService>> _services;
    std::stop_token _token;
};

// Initializes the services that need the login and the player's data, one after another.
class InitializeGameServiceController final : public frame::ControllerWithUnitResult,
                                              public frame::IControllerArgsProvider<std::stop_token> {
public:
    explicit InitializeGameServiceController(std::vector<std::shared_ptr<frame::IGameService>> services)
        : _services(std::move(services)) {}

    void SetArg(std::stop_token token) override { _token = std::move(token); }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::vector<std::shared_ptr<frame::IGameService>> _services;
    std::stop_token _token;
};

}  // namespace brim::startup
