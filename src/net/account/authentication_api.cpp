/*
 * Makes the calls that get a player a session. Registration is passed on to its own service, while
 * login and refresh share TradeToken, which sends a token with the client's type, version and time
 * zone as a web form.
 */
#include "net/account/authentication_api.h"

#include <fmt/format.h>

#include "frame/app/client_type_name.h"
#include "net/rpc/request_conveyor.h"
#include "net/rpc/uniform_request.h"
#include "platform/device.h"

namespace brim::net {

// Defined here and not in the header, as only the two calls below instantiate it.
template <class TResponse>
Task<std::shared_ptr<TResponse>> AuthenticationApi::TradeToken(const char* method, const char* tokenField,
                                                               std::optional<std::string> token) {
    const RpcAddress address(ServerCommunicator::Login, method, RequestPlacement::WebForms);
    const auto request = UniformRequest()
                             .WithField(tokenField, std::move(token))
                             .WithField("clientType", std::string(frame::ClientTypeName::Android))
                             .WithField("clientVersion", platform::Device::Current().ApplicationVersion)
                             .WithField("timeZone", FormatTimeZone(BaseUtcOffset()));
    // Marked as session-less because the session token comes only with the answer.
    return _conveyor->MakeRequest<TResponse>(address.WithExpectNonSuccessStatusCode(), Sending(request.Fields()),
                                             {.IsSessionLess = true}, BodyFormat::Json());
}

Task<std::shared_ptr<RegistrationResponse>> AuthenticationApi::StandaloneRegister() {
    return _registrationServiceApi->Register();
}

Task<std::shared_ptr<LoginResponse>> AuthenticationApi::StandaloneLogin(std::optional<std::string> loginToken) {
    return TradeToken<LoginResponse>("login", "loginToken", std::move(loginToken));
}

Task<std::shared_ptr<RefreshResponse>> AuthenticationApi::Refresh(std::string refreshToken) {
    return TradeToken<RefreshResponse>("refresh", "refreshToken", std::move(refreshToken));
}

std::string AuthenticationApi::FormatTimeZone(TimeSpan baseUtcOffset) {
    // The sign is written once, and both parts then lose theirs. Hours of -3 and minutes of -30
    // give "UTC-03:30".
    return fmt::format("{}{:02}:{:02}", baseUtcOffset.Hours() < 0 ? "UTC-" : "UTC+", std::abs(baseUtcOffset.Hours()),
                       std::abs(baseUtcOffset.Minutes()));
}

}  // namespace brim::net
