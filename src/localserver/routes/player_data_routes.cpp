#include <fmt/format.h>

#include "engine/data/codec.h"
#include "localserver/routes/routes.h"

// The record is never rewritten: the request that brought it is kept as text, and the reply is that text again.
//
// Each copy has an id, which the device names when it writes, and every write names the copy that it was made from.
// A write made from another copy than the one held, or from none while one is held, is refused with 409: the device
// then reads the copy and chooses. The copies of devices that name no ids are judged by their count of saves, until a
// device that names them writes: from then on a write without ids is refused, since a fresh start of an older game
// cannot be told from its veteran by the count.
namespace brim::localserver {
namespace {

constexpr std::size_t kMaxCopyIdLength = 64;

// How many times the device had saved when it sent the record.
double SaveCount(const Json& record) {
    const auto count = record.find("CachedId");
    return count != record.end() && count->is_number() ? count->get<double>() : 0;
}

// A write that named ids is stored as it came, with the copy it was made from; the server puts only the id in front
// of one that named none, and of a copy kept from before ids.
bool WrittenWithIds(const Json& copy) {
    return copy.contains("baseCopyId");
}

bool IsCopyId(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty() &&
           value.get_ref<const std::string&>().size() <= kMaxCopyIdLength;
}

// The stored text, with an id of the server's own in front when the request names none.
std::string WithCopyId(const std::string& text, const std::string& copyId) {
    return fmt::format(R"({{"copyId":{},{})", DumpJson(Json(copyId)), text.substr(text.find('{') + 1));
}

Response SetUserData(Backend& backend, const Request& request) {
    const auto caller = backend.Authenticate(request);
    auto body = request.BodyObject();
    const bool named = body.contains("copyId");
    if (!body["userData"].is_object() || body.size() != (named ? 3 : 1) ||
        (named && (!IsCopyId(body["copyId"]) || !body.contains("baseCopyId") ||
                   !(body["baseCopyId"].is_null() || IsCopyId(body["baseCopyId"]))))) {
        throw Refusal(400, "The body must hold userData, and copyId with baseCopyId or neither");
    }
    const auto held = backend.Data.First("SELECT request FROM player_data WHERE user_id = ?", {caller.UserId});
    if (held) {
        const auto copy = ParseJson(held->Text(0));
        if (named && body["baseCopyId"] != copy["copyId"]) {
            throw Refusal(409, "The copy held is not the one this was made from");
        }
        if (!named && WrittenWithIds(copy)) {
            throw Refusal(409, "A copy written with ids is replaced only by a write that names its copy");
        }
        if (!named && SaveCount(body["userData"]) < SaveCount(copy["userData"])) {
            throw Refusal(409, "A copy that has seen more saves is kept");
        }
    }
    backend.Data.Run("INSERT OR REPLACE INTO player_data VALUES (?, ?)",
                     {caller.UserId, named ? request.Body : WithCopyId(request.Body, codec::NewGuid())});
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
    // Copies kept from before copies had ids get one each.
    for (const auto& row : backend.Data.Run("SELECT user_id, request FROM player_data")) {
        if (!ParseJson(row.Text(1)).contains("copyId")) {
            backend.Data.Run("UPDATE player_data SET request = ? WHERE user_id = ?",
                             {WithCopyId(row.Text(1), codec::NewGuid()), row.Number(0)});
        }
    }
    backend.Post("/player/set-user-data", SetUserData);
    backend.Get("/player/get-user-data", GetUserData);
}

}  // namespace brim::localserver
