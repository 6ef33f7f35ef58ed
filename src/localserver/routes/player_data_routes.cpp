#include <fmt/format.h>

#include "localserver/routes/routes.h"

// The record is never rewritten: the request that brought it is kept as text, and the reply is that text again.
namespace brim::localserver {
namespace {

// How many times the device had saved when it sent the record.
double SaveCount(const Json& record) {
    const auto count = record.find("CachedId");
    return count != record.end() && count->is_number() ? count->get<double>() : 0;
}

Response SetUserData(Backend& backend, const Request& request) {
    const auto caller = backend.Authenticate(request);
    auto body = request.BodyObject();
    if (!body["userData"].is_object() || body.size() != 1) {
        throw Refusal(400, "The body must hold userData and nothing else");
    }
    // A device that lost its save, and could not read this copy back, would otherwise write a fresh start over it.
    const auto held = backend.Data.First("SELECT request FROM player_data WHERE user_id = ?", {caller.UserId});
    if (held && SaveCount(body["userData"]) < SaveCount(ParseJson(held->Text(0))["userData"])) {
        throw Refusal(409, "A copy that has seen more saves is kept");
    }
    backend.Data.Run("INSERT OR REPLACE INTO player_data VALUES (?, ?)", {caller.UserId, request.Body});
    return Response::Of(Json{{"isSuccess", true}});
}

Response GetUserData(Backend& backend, const Request& request) {
    const auto caller = backend.Authenticate(request);
    const auto row = backend.Data.First("SELECT request FROM player_data WHERE user_id = ?", {caller.UserId});
    const auto saved = row ? row->Text(0) : R"({"userData":null})";
    return {fmt::format(R"({{"userId":{},{})", caller.UserId, saved.substr(saved.find('{') + 1))};
}

}  // namespace

void AddPlayerDataRoutes(Backend& backend) {
    backend.Data.Run("CREATE TABLE IF NOT EXISTS player_data (user_id INTEGER PRIMARY KEY, request TEXT NOT NULL)");
    backend.Post("/player/set-user-data", SetUserData);
    backend.Get("/player/get-user-data", GetUserData);
}

}  // namespace brim::localserver
