/*
 * Answers requests from a route table, with the database locked and in a transaction for the whole
 * of each route. A route refuses by throwing: the exception leaves Exclusively, which rolls the
 * data back, and Handle then turns it into an error reply.
 */
#include "localserver/backend.h"

#include "engine/core/console.h"
#include "platform/data_folder.h"

namespace brim::localserver {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxJournalBytes = 4 << 20;

// The journals name devices, and a device's id is all it takes to log in as its player.
fs::path DatabaseIn(const fs::path& folder) {
    // The folder must exist before SQLite can create its file there; this runs while Data is being
    // initialised.
    platform::CreatePrivateFolder(folder);
    return folder / "server.db";
}

// Each Homestead quest has a vote of its own: the number that ends the vote's campaign id is the quest's.
ServerSettings WithTheQuestsVote(ServerSettings settings) {
    auto& vote = settings.Voting.CampaignId;
    if (settings.Homestead.CampaignId >= 1 && !vote.empty()) {
        // Swaps only the trailing digits: with quest 3, "vote_12" becomes "vote_3", and "12"
        // becomes "3", since npos + 1 is 0.
        vote = vote.substr(0, vote.find_last_not_of("0123456789") + 1) + std::to_string(settings.Homestead.CampaignId);
    }
    return settings;
}

}  // namespace

Backend::Backend(const fs::path& dataFolder, ServerSettings settings)
    : Settings(WithTheQuestsVote(std::move(settings))),
      Data(DatabaseIn(dataFolder)),
      Tokens(Data),
      _folder(dataFolder) {}

Response Backend::Handle(const Request& request) {
    try {
        Response response;
        Exclusively([&] {
            const auto* route = Find(_routes, std::pair(request.Method, request.Path));
            response = route ? (*route)(*this, request) : throw Refusal(404, "No such method");
        });
        // Reached only after the commit, so a commit that fails is answered with an error and not
        // with the route's success.
        return response;
    } catch (const Refusal& refusal) {
        return Response::Of(refusal);
    } catch (const JsonException& unreadable) {
        return Response::Of(Refusal(400, unreadable.what()));
    } catch (const FormatException& unreadable) {
        return Response::Of(Refusal(400, unreadable.what()));
    } catch (...) {
        console::Unhandled(std::current_exception());
        return Response::Of(Refusal(500, "The server failed"));
    }
}

void Backend::Exclusively(const std::function<void()>& work) {
    // Work must not call Exclusively again: the mutex is not recursive, and SQLite does not nest
    // BEGIN.
    const std::scoped_lock lock(_mutex);
    Data.Transaction(work);
}

Caller Backend::Authenticate(const Request& request) const {
    const auto caller = Tokens.Verify(TokenKind::Session, request.Header("sessiontoken"));
    for (const auto* named :
         {Find(request.Query, "userId"), Find(request.Query, "user_id"), Find(request.Headers, "userid")}) {
        // Names that are absent are skipped. The comparison is of text, so "07" does not match
        // user 7.
        if (named && *named != std::to_string(caller.UserId)) {
            throw Refusal(403, "That is another user");
        }
    }
    return caller;
}

void Backend::Journal(const std::string& name, const Json& entry) const {
    const auto file = _folder / (name + ".jsonl");
    // The size is checked before writing, so a file may pass the limit by one entry. A rollback
    // does not take a journal line back.
    if (fs::exists(file) && fs::file_size(file) > kMaxJournalBytes) {
        fs::rename(file, _folder / (name + ".old.jsonl"));
    }
    platform::WritePrivateFile(file, DumpJson(entry) + "\n", true);
}

}  // namespace brim::localserver
