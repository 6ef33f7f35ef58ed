#pragma once

#include "frame/controllers/controller.h"

namespace brim::net {
class IExecutionStrategies;
class ILoginService;
}  // namespace brim::net

namespace brim::startup {

struct AuthResult : frame::IControllerResult {
    bool Success = false;
};

// Logs the player in. A server that refuses, or cannot be reached, is an answer and not an error.
class AuthController final : public frame::ControllerWithResultBase<AuthResult> {
public:
    AuthController(std::shared_ptr<net::ILoginService> loginService,
                   std::shared_ptr<net::IExecutionStrategies> strategies)
        : _loginService(std::move(loginService)), _strategies(std::move(strategies)) {}

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();

    const std::shared_ptr<net::ILoginService> _loginService;
    const std::shared_ptr<net::IExecutionStrategies> _strategies;
};

}  // namespace brim::startup
