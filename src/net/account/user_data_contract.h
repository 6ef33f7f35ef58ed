#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/data/shape.h"

namespace brim::progress {
struct PlayerProgressData;
}

namespace brim::net {

struct PlayerDataResponse {
    std::shared_ptr<progress::PlayerProgressData> userData;  // Null when the server has no copy.
    int userId = 0;
    std::string copyId;  // The id of the server's copy.

    void Fields(FieldList& fields);
};

struct SetPlayerDataResponse {
    bool isSuccess = false;

    void Fields(FieldList& fields) { fields("isSuccess", isSuccess); }
};

// Whether the server's copy in the reply should take the place of the device's record. A record made from that very
// copy is the newer. One that has seen no copy, or gave way to one, never replaces a copy but one that it wrote itself.
// Between a record and a copy that both grew from one copy that they shared, or one from the other, the one with more
// saves since wins; so it does for a record whose origin is unknown, saved by an older game, against a copy that an
// older game wrote. A copy written by a game that names copies wins over such a record.
bool ServerCopyWins(const progress::PlayerProgressData& device, const PlayerDataResponse& reply);

// For a record that goes on in the place of another copy, one that it did not grow from: takes over what that copy
// still owes the player (its waiting claims and its Style My Tile prizes), but for what the record has paid or owes
// already, so that each is paid once, in the record. A claim that the other copy's device collected and paid in its own
// record only is sent again, and the server answers it with the same receipt. True when anything was taken.
bool TakeWhatIsOwed(progress::PlayerProgressData& record, const progress::PlayerProgressData& other);

// For a record that goes on over the server's copy in the reply: unless the record grew from that copy or the copy from
// it, takes what the copy still owes the player and the record has not paid, which the write over it would drop. True
// when anything was taken.
bool TakeWhatTheCopyOwes(progress::PlayerProgressData& device, const PlayerDataResponse& reply);

// What the record that goes on, whichever of the two it is, may write over from now on.
void NoteServerCopy(progress::PlayerProgressData& chosen, const PlayerDataResponse& reply);

// The server's copy of the progress record. A call that fails gives null, and one that has started runs to its end.
class IUserDataService {
public:
    virtual ~IUserDataService() = default;
    // Succeeds only when the server's copy is now this record. When the server refuses it, because the copy held is
    // not the one the record was made from, the copy is read and the record sent again over it, unless the copy wins;
    // a record whose origin is unknown reads the copy before it writes. The record keeps the id of the copy that it
    // may replace, and so is changed here.
    virtual Task<std::shared_ptr<SetPlayerDataResponse>> SaveUserData(
        std::shared_ptr<progress::PlayerProgressData> data, std::stop_token stopToken) = 0;
    virtual Task<std::shared_ptr<PlayerDataResponse>> GetUserData(std::stop_token stopToken) = 0;

    // Raised once, for the first record that gives way to the server's copy: what was played since that copy was
    // written can no longer reach the server.
    Event<const progress::PlayerProgressData&> GaveWay;
};

}  // namespace brim::net
