/*
 * Turns a device id into a user and hands out that user's tokens. Registering gives a login token;
 * logging in or refreshing trades a login or refresh token for a session token and a new refresh
 * token. Both trades go through StartSession, which counts the user's sessions and writes the
 * count into the new tokens.
 */
#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

constexpr std::size_t kMaxDeviceIdLength = 256;

// A value that is not a string is refused with 400. An empty string passes, so a caller that minds
// it must check, as Register does.
std::string RequiredText(const Request& request, const std::string& name) {
    const auto value = request.BodyObject()[name];
    return value.is_string() ? value.get<std::string>() : throw Refusal(400, name + " must be a text");
}

// The same device is always the same user.
Response Register(Backend& backend, const Request& request) {
    const auto deviceId = RequiredText(request, "androidId");
    if (deviceId.empty() || deviceId.size() > kMaxDeviceIdLength) {
        throw Refusal(400, "androidId is empty or too long");
    }
    auto user = backend.Data.First("SELECT id FROM users WHERE device_id = ?", {deviceId});
    const bool isNew = !user;
    if (isNew) {
        user = backend.Data.First("INSERT INTO users (device_id) VALUES (?) RETURNING id", {deviceId});
    }
    return Response::Of({{"loginToken", backend.Tokens.Issue(TokenKind::Login, {.UserId = user->Number(0)})},
                         {"firstRegistration", isNew}});
}

Response StartSession(Backend& backend, TokenKind proofKind, const std::string& proof) {
    auto caller = backend.Tokens.Verify(proofKind, proof);
    // Counts and reads in one statement: a new user starts at 0, so the first session is number 1.
    // No row comes back when the token names a user that is not in the table.
    const auto user =
        backend.Data.First("UPDATE users SET sessions = sessions + 1 WHERE id = ? RETURNING sessions", {caller.UserId});
    caller.SessionId = user ? user->Number(0) : throw Refusal(404, "No such user");
    // Both tokens are issued from the same caller, so they carry the same session number.
    return Response::Of({{"sessionToken", backend.Tokens.Issue(TokenKind::Session, caller)},
                         {"refreshToken", backend.Tokens.Issue(TokenKind::Refresh, caller)}});
}

Response Login(Backend& backend, const Request& request) {
    return StartSession(backend, TokenKind::Login, RequiredText(request, "loginToken"));
}

Response Refresh(Backend& backend, const Request& request) {
    return StartSession(backend, TokenKind::Refresh, RequiredText(request, "refreshToken"));
}

}  // namespace

void AddAccountRoutes(Backend& backend) {
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS users ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT NOT NULL UNIQUE, sessions INTEGER NOT NULL DEFAULT 0)");
    backend.Post("/registration/register/android", Register);
    backend.Post("/auth/login", Login);
    backend.Post("/auth/refresh", Refresh);
}

}  // namespace brim::localserver
