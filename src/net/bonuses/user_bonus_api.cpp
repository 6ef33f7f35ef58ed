/*
 * Sends the bonus calls to the server and hands back their replies as records. Most methods give
 * an address and fields to the conveyor and return its task. CollectBonus awaits the raw reply
 * instead and sorts the failing statuses itself, so that its caller can tell a refused bonus, a
 * lost login and an unusable answer apart by exception type.
 */
#include "net/bonuses/user_bonus_api.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "platform/http_client.h"

namespace brim::net {

using enum RequestPlacement;

namespace {

// The server refuses with a body of its own that carries a code; whatever stands on the way answers otherwise.
std::int64_t ServersOwnErrorCode(const HttpResponse<std::string>& response) {
    // Zero stands for "no code of the server's own": the request failed, or the body is not JSON,
    // is no object or has no integer `code`. So {"code": 40405} gives 40405, but {"code": "40405"}
    // gives 0.
    if (response.IsFailed()) {
        return 0;
    }
    try {
        const auto body = ParseJson(response.GetResultSafe());
        const auto code = body.is_object() ? body.find("code") : body.end();
        return code != body.end() && code->is_number_integer() ? code->get<std::int64_t>() : 0;
    } catch (const JsonException&) {
        return 0;
    }
}

}  // namespace

Task<std::shared_ptr<UserRegularBonusResponse>> UserBonusApi::GetRegularUserBonuses() {
    // The address is const, yet its headers can be written, since the const does not reach what
    // Headers points at. The user id has to be in place before the request is made.
    const auto address = Address(ServerCommunicator::RegularUserBonus, "regular-bonuses", QueryString, HttpMethod::Get);
    (*address.Headers)[UniformRequestField::UserId] = _gameSession->UserId();
    return _conveyor->MakeRequest<UserRegularBonusResponse>(address, Sending(StringMap()));
}

Task<std::shared_ptr<std::vector<UserBonusDto>>> UserBonusApi::GetUserBonuses() {
    return _conveyor->MakeRequest<std::vector<UserBonusDto>>(
        Address(ServerCommunicator::UserBonus, "v3/bonus", QueryString, HttpMethod::Get), Sending(StringMap()));
}

Task<std::shared_ptr<CollectUserBonusResponse>> UserBonusApi::CollectBonus(std::int64_t bonusId) {
    const auto address = Address(ServerCommunicator::UserBonus, "v3/bonus/collect", QueryString, HttpMethod::Post);
    // A non-success status is marked as expected because the checks below need the reply together
    // with its body.
    const auto response = co_await _conveyor->MakeRawRequest<CollectUserBonusResponse>(
        address.WithExpectNonSuccessStatusCode(),
        Sending(UniformRequest().WithField(UniformRequestField::BonusId, bonusId).Fields()));
    const auto& http = response.HttpResponse;
    // A reply without a status skips this block, and GetResult below decides what becomes of it.
    if (http.StatusCode && (*http.StatusCode < 200 || *http.StatusCode > 299)) {
        const auto& uri = http.Request.Uri;
        const auto code = ServersOwnErrorCode(http);
        // Both conditions matter: a 404 with the body {"code": 40405} is a refusal, while a 404
        // with an HTML page yields code 0 and ends as NoResponseException.
        if (*http.StatusCode == 404 && code != 0) {
            throw NoSuchBonusException(uri, code);
        }
        // The code travels in the exception, so IsAuthError can recognise it later, for example a
        // 401 whose body carries -1104.
        if (std::ranges::count(ResponseErrorCode::AuthErrors, code) > 0) {
            throw ApiResponseException(uri, code);
        }
        const platform::HttpRequestException status(
            fmt::format("Response status code does not indicate success: {}.", *http.StatusCode));
        // The failure is not local, because an answer with a status did arrive. A 503 can be read
        // from StatusCode as well as from the inner exception's text.
        throw NoResponseException("Http request timeout", std::make_exception_ptr(status), uri, false, http.StatusCode);
    }
    co_return response.GetResult().Data;
}

Task<std::shared_ptr<ConvertRegularBonusToCollectResponse>> UserBonusApi::ConvertRegularBonusToCollect(
    BonusTypeId bonusTypeId) {
    // The kind goes out as its number, for example 777 for Voting.
    const auto request =
        UserAndSession().WithField(UniformRequestField::BonusTypeId, static_cast<std::int64_t>(bonusTypeId));
    return _conveyor->MakeRequest<ConvertRegularBonusToCollectResponse>(
        Address(ServerCommunicator::RegularUserBonus, "regular-bonuses/claim", QueryString, HttpMethod::Post),
        Sending(request.Fields()));
}

}  // namespace brim::net
