/*
 * Declares the account calls that come before a session, behind an interface, with the answer that
 * login and refresh share. One collaborator does the registering, and the other carries the token
 * requests.
 */
#pragma once

#include "net/account/registration_api.h"

namespace brim::net {

struct LoginResponse {
    // Optional, so an answer without a token differs from one with an empty token.
    std::optional<std::string> sessionToken;
    std::optional<std::string> refreshToken;

    void Fields(FieldList& fields) {
        fields("sessionToken", sessionToken);
        fields("refreshToken", refreshToken);
    }
};

// Has the fields of a login, but is a type of its own, so the two results stay distinct in
// signatures.
struct RefreshResponse : LoginResponse {};

class IAuthenticationApi {
public:
    virtual ~IAuthenticationApi() = default;
    virtual Task<std::shared_ptr<RegistrationResponse>> StandaloneRegister() = 0;
    // The token may be absent here, while Refresh demands one.
    virtual Task<std::shared_ptr<LoginResponse>> StandaloneLogin(std::optional<std::string> loginToken) = 0;
    virtual Task<std::shared_ptr<RefreshResponse>> Refresh(std::string refreshToken) = 0;
};

// The three calls that need no session.
class AuthenticationApi : public Object, public IAuthenticationApi {
public:
    AuthenticationApi(std::shared_ptr<IStandaloneRegistrationServiceApi> registrationServiceApi,
                      std::shared_ptr<IRequestConveyor> conveyor)
        : _registrationServiceApi(std::move(registrationServiceApi)), _conveyor(std::move(conveyor)) {}

    Task<std::shared_ptr<RegistrationResponse>> StandaloneRegister() override;
    Task<std::shared_ptr<LoginResponse>> StandaloneLogin(std::optional<std::string> loginToken) override;
    Task<std::shared_ptr<RefreshResponse>> Refresh(std::string refreshToken) override;

    // Such as "UTC+05:30".
    static std::string FormatTimeZone(TimeSpan baseUtcOffset);

private:
    // Login and refresh differ only in the method, the name of the token's field and the type of
    // the answer.
    template <class TResponse>
    Task<std::shared_ptr<TResponse>> TradeToken(const char* method, const char* tokenField,
                                                std::optional<std::string> token);

    // Neither pointer may be null, as the calls use both directly.
    std::shared_ptr<IStandaloneRegistrationServiceApi> _registrationServiceApi;
    std::shared_ptr<IRequestConveyor> _conveyor;
};

}  // namespace brim::net
