#include "net/bonuses/user_bonus_api.h"

namespace brim::net {

using enum RequestPlacement;

Task<std::shared_ptr<UserRegularBonusResponse>> UserBonusApi::GetRegularUserBonuses() {
    const auto address = Address(ServerCommunicator::RegularUserBonus, "regular-bonuses", QueryString, HttpMethod::Get);
    (*address.Headers)[UniformRequestField::UserId] = _gameSession->UserId();
    return _conveyor->MakeRequest<UserRegularBonusResponse>(address, Sending(StringMap()));
}

Task<std::shared_ptr<std::vector<UserBonusDto>>> UserBonusApi::GetUserBonuses() {
    return _conveyor->MakeRequest<std::vector<UserBonusDto>>(
        Address(ServerCommunicator::UserBonus, "v3/bonus", QueryString, HttpMethod::Get), Sending(StringMap()));
}

Task<std::shared_ptr<CollectUserBonusResponse>> UserBonusApi::CollectBonus(std::int64_t bonusId) {
    return _conveyor->MakeRequest<CollectUserBonusResponse>(
        Address(ServerCommunicator::UserBonus, "v3/bonus/collect", QueryString, HttpMethod::Post),
        Sending(UniformRequest().WithField(UniformRequestField::BonusId, bonusId).Fields()));
}

Task<std::shared_ptr<ConvertRegularBonusToCollectResponse>> UserBonusApi::ConvertRegularBonusToCollect(
    BonusTypeId bonusTypeId) {
    const auto request =
        UserAndSession().WithField(UniformRequestField::BonusTypeId, static_cast<std::int64_t>(bonusTypeId));
    return _conveyor->MakeRequest<ConvertRegularBonusToCollectResponse>(
        Address(ServerCommunicator::RegularUserBonus, "regular-bonuses/claim", QueryString, HttpMethod::Post),
        Sending(request.Fields()));
}

}  // namespace brim::net
