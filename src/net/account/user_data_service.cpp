#include "net/account/user_data_service.h"

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "net/recovery/execution_strategies.h"
#include "progress/record/player_progress_data.h"

namespace brim::net {
namespace {

// Holds a snapshot, since the game goes on changing the live record.
struct PlayerDataRequest {
    Json userData;

    void Fields(FieldList& fields) { fields("userData", userData); }
};

}  // namespace

void PlayerDataResponse::Fields(FieldList& fields) {
    fields("userData", userData);
    fields("userId", userId);
}

Task<std::shared_ptr<PlayerDataResponse>> PlayerDataApi::GetData() {
    const auto address =
        Address(ServerCommunicator::UserData, "get-user-data", RequestPlacement::QueryString, HttpMethod::Get);
    return _conveyor->MakeRequest<PlayerDataResponse>(address.WithExpectNonSuccessStatusCode(), Sending(StringMap()));
}

Task<std::shared_ptr<SetPlayerDataResponse>> PlayerDataApi::SetData(const progress::PlayerProgressData& data) {
    const auto address =
        Address(ServerCommunicator::UserData, "set-user-data", RequestPlacement::WebForms, HttpMethod::Post);
    return _conveyor->MakeRequest<SetPlayerDataResponse>(address.WithExpectNonSuccessStatusCode(),
                                                         Sending(PlayerDataRequest{WriteJson(ValueRef::To(data))}),
                                                         {.IsUnwatched = true}, BodyFormat::Json());
}

Task<std::shared_ptr<SetPlayerDataResponse>> UserDataService::SaveUserData(
    std::shared_ptr<const progress::PlayerProgressData> data, std::stop_token) {
    return _strategies->ReloginOrGiveUp([api = _api, data] { return api->SetData(*data); });
}

Task<std::shared_ptr<PlayerDataResponse>> UserDataService::GetUserData(std::stop_token) {
    return _strategies->ReloginOrGiveUp([api = _api] { return api->GetData(); });
}

}  // namespace brim::net
