#include "net/account/user_data_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "frame/logging/logger.h"
#include "net/app_exception.h"
#include "net/recovery/execution_strategies.h"
#include "progress/record/player_progress_data.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("UserDataService");

// A refusal leads to a read and one more write; two refusals in a row come only from writes of another device.
constexpr int kWrites = 3;

// Holds a snapshot, since the game goes on changing the live record.
struct PlayerDataRequest {
    Json userData;
    std::string copyId;
    std::optional<std::string> baseCopyId;  // Null: made from no copy.

    void Fields(FieldList& fields) {
        fields("userData", userData);
        fields("copyId", copyId);
        fields("baseCopyId", baseCopyId);
    }
};

// The refusal for the copy held is an answer of its own; every other error goes on to the recovery layers.
Task<std::shared_ptr<SetPlayerDataResponse>> SendNotingRefusal(std::shared_ptr<IPlayerDataApi> api,
                                                               std::shared_ptr<progress::PlayerProgressData> data,
                                                               std::string copyId,
                                                               std::optional<std::string> baseCopyId,
                                                               std::shared_ptr<bool> refused) {
    try {
        co_return co_await api->SetData(*data, copyId, baseCopyId);
    } catch (const ApiResponseException& error) {
        if (error.ErrorCode != IPlayerDataApi::kCopyConflict) {
            throw;
        }
    }
    *refused = true;
    co_return nullptr;
}

}  // namespace

void PlayerDataResponse::Fields(FieldList& fields) {
    fields("userData", userData);
    fields("userId", userId);
    fields("copyId", copyId);
}

bool ServerCopyWins(const progress::PlayerProgressData& device, const PlayerDataResponse& reply) {
    if (!reply.userData) {
        return false;
    }
    if (device.ServerCopyId && !reply.copyId.empty() && *device.ServerCopyId == reply.copyId) {
        return false;
    }
    // A copy that the record wrote itself and never heard back of: one of the two grew from the other.
    const bool isOwn = !reply.copyId.empty() && device.PendingCopyId == reply.copyId;
    if (device.ServerCopyId && device.ServerCopyId->empty() && !isOwn) {
        return true;
    }
    // A record saved by an older game meets a copy that a game naming copies wrote since: another install has read
    // the copy and gone on from it, while the older one may have started afresh, so its count says nothing.
    if (!device.ServerCopyId && reply.userData->ServerCopyId) {
        return true;
    }
    return reply.userData->CachedId > device.CachedId;
}

bool TakeWhatIsOwed(progress::PlayerProgressData& record, const progress::PlayerProgressData& other) {
    bool took = false;
    for (const auto& claim : other.UnansweredClaims.value_or(std::vector<progress::UnansweredClaim>())) {
        auto& claims = record.UnansweredClaims ? *record.UnansweredClaims : record.UnansweredClaims.emplace();
        if (!record.HasPaid(claim.BonusId) &&
            std::ranges::find(claims, claim.BonusId, &progress::UnansweredClaim::BonusId) == claims.end()) {
            claims.push_back(claim);
            took = true;
        }
    }
    if (record.UnansweredClaims && record.UnansweredClaims->empty()) {
        record.UnansweredClaims.reset();
    }
    auto& owed = record.SmtProgressData.OwedTileRewards;
    for (const auto& tile : other.SmtProgressData.OwedTileRewards) {
        if (std::ranges::find(owed, tile) == owed.end() && !record.SmtProgressData.HasPaid(tile)) {
            owed.push_back(tile);
            took = true;
        }
    }
    return took;
}

bool TakeWhatTheCopyOwes(progress::PlayerProgressData& device, const PlayerDataResponse& reply) {
    if (!reply.userData || reply.userData.get() == &device) {
        return false;
    }
    const bool isKnown =
        !reply.copyId.empty() && (device.ServerCopyId == reply.copyId || device.PendingCopyId == reply.copyId);
    return !isKnown && TakeWhatIsOwed(device, *reply.userData);
}

void NoteServerCopy(progress::PlayerProgressData& chosen, const PlayerDataResponse& reply) {
    if (reply.userData) {
        chosen.ServerCopyId = reply.copyId;
        chosen.PendingCopyId.reset();
        chosen.GaveWayTo.reset();
    } else if (!chosen.ServerCopyId) {
        chosen.ServerCopyId.emplace();
    }
}

Task<std::shared_ptr<PlayerDataResponse>> PlayerDataApi::GetData() {
    const auto address =
        Address(ServerCommunicator::UserData, "get-user-data", RequestPlacement::QueryString, HttpMethod::Get);
    return _conveyor->MakeRequest<PlayerDataResponse>(address.WithExpectNonSuccessStatusCode(), Sending(StringMap()));
}

Task<std::shared_ptr<SetPlayerDataResponse>> PlayerDataApi::SetData(const progress::PlayerProgressData& data,
                                                                    const std::string& copyId,
                                                                    const std::optional<std::string>& baseCopyId) {
    const auto address =
        Address(ServerCommunicator::UserData, "set-user-data", RequestPlacement::WebForms, HttpMethod::Post);
    auto record = WriteJson(ValueRef::To(data));
    record["ServerCopyId"] = copyId;  // What the record will be once the server holds it.
    record.erase("PendingCopyId");
    record.erase("GaveWayTo");
    record["WrittenBy"] = _install->Id();
    return _conveyor->MakeRequest<SetPlayerDataResponse>(
        address.WithExpectNonSuccessStatusCode(), Sending(PlayerDataRequest{std::move(record), copyId, baseCopyId}),
        {.IsUnwatched = true}, BodyFormat::Json());
}

Task<std::shared_ptr<SetPlayerDataResponse>> UserDataService::SaveUserData(
    std::shared_ptr<progress::PlayerProgressData> data, std::stop_token) {
    for (int write = 0; write < kWrites; ++write) {
        if (!data->ServerCopyId && !co_await MakeFrom(data)) {
            co_return nullptr;
        }
        const auto base = *data->ServerCopyId;
        if (base.empty() && _gaveWay) {
            co_return nullptr;
        }
        if (base.empty() && !data->PendingCopyId) {
            data->PendingCopyId = codec::NewGuid();
        }
        const auto copyId = base.empty() ? *data->PendingCopyId : codec::NewGuid();
        const auto refused = std::make_shared<bool>(false);
        auto reply = co_await _strategies->ReloginOrGiveUp([api = _api, data, copyId, base, refused] {
            return SendNotingRefusal(api, data, copyId, base.empty() ? std::nullopt : std::optional(base), refused);
        });
        if (!*refused) {
            // A write sent after this one, and answered first, has already moved the record on.
            if (reply && reply->isSuccess && data->ServerCopyId == base) {
                data->ServerCopyId = copyId;
                data->PendingCopyId.reset();
            }
            co_return reply;
        }
        if (data->ServerCopyId == base && !co_await MakeFrom(data)) {
            co_return nullptr;
        }
    }
    co_return nullptr;
}

Task<std::shared_ptr<PlayerDataResponse>> UserDataService::GetUserData(std::stop_token) {
    return _strategies->ReloginOrGiveUp([api = _api] { return api->GetData(); });
}

Task<bool> UserDataService::MakeFrom(std::shared_ptr<progress::PlayerProgressData> data) {
    const auto reply = co_await GetUserData({});
    if (!reply) {
        co_return false;
    }
    if (ServerCopyWins(*data, *reply)) {
        Log.Warn("The server's copy wins over this record, which writes no more until the next launch takes it.");
        data->ServerCopyId.emplace();
        data->GaveWayTo = reply->copyId;
        if (!std::exchange(_gaveWay, true)) {
            GaveWay(*data);
        }
        co_return false;
    }
    if (TakeWhatTheCopyOwes(*data, *reply)) {
        Log.Info("This record goes on over the server's copy, and takes what that copy was still owed.");
    }
    NoteServerCopy(*data, *reply);
    co_return true;
}

}  // namespace brim::net
