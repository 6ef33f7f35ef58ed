/*
 * Fetches, groups and collects the player's bonuses, running the server calls through
 * ReloginOrGiveUp. Refresh replaces the groups in `_bonuses`, which BonusesOfKind and
 * GetCompensationBonuses hand out as copies; collecting and converting leave them alone. When a
 * fetch or a conversion yields no reply, the caller gets a plain value in its place, such as false
 * or the id -1.
 */
#include "net/bonuses/user_bonus_service.h"

#include "engine/data/json.h"
#include "frame/logging/logger.h"
#include "net/bonuses/user_bonus_api.h"
#include "net/recovery/execution_strategies.h"

namespace brim::net {
namespace {
const auto Log = frame::LogManager::GetLogger("UserBonusService");
}

bool IUserBonusService::TryReadAdditionalData(const UserBonusDto& bonus, ValueRef target) {
    // Data that is no object, null included, is passed over silently, while an object that does
    // not fit the target is logged. Either way GetBonusInfo goes on to the next bonus.
    if (!bonus.additionalData.is_object()) {
        return false;
    }
    try {
        ReadJson(bonus.additionalData, target);
        return true;
    } catch (const JsonException&) {
        Log.Error("UserBonusService exception: " + Describe(std::current_exception()));
        return false;
    }
}

Task<bool> UserBonusService::Refresh() {
    const auto bonuses = co_await _strategies->ReloginOrGiveUp([this] { return _api->GetUserBonuses(); });
    // Leaving before the clear is what preserves the earlier list after a failed fetch. An empty
    // list from the server counts as a success and does empty the groups.
    if (!bonuses) {
        co_return false;
    }
    _bonuses.clear();
    for (const auto& bonus : *bonuses) {
        // BonusType only casts the number, so a kind without an enumerator, say 31, still gets a
        // group of its own.
        _bonuses[bonus.BonusType()].push_back(bonus);
    }
    co_return true;
}

std::vector<UserBonusDto> UserBonusService::BonusesOfKind(BonusTypeId bonusTypeId) const {
    const auto* bonuses = Find(_bonuses, bonusTypeId);
    return bonuses ? *bonuses : std::vector<UserBonusDto>();
}

std::vector<UserBonusDto> UserBonusService::GetCompensationBonuses() const {
    std::vector<UserBonusDto> gifts;
    // Whole groups are appended one after another, so the order of arrival is not kept across
    // kinds: 30, 29, 30 comes out as 30, 30, 29.
    for (const auto& [kind, bonuses] : _bonuses) {
        if (kind == BonusTypeId::Promotion || kind == BonusTypeId::Compensation) {
            gifts.insert(gifts.end(), bonuses.begin(), bonuses.end());
        }
    }
    return gifts;
}

Task<std::shared_ptr<CollectUserBonusResponse>> UserBonusService::CollectBonus(std::int64_t bonusId) {
    // Dropping IsRefused makes a refusal and an unanswered call look alike here: both are null.
    co_return (co_await TryCollectBonus(bonusId)).Receipt;
}

Task<BonusCollectOutcome> UserBonusService::TryCollectBonus(std::int64_t bonusId) {
    co_return co_await _strategies->ReloginOrGiveUp([this, bonusId] { return CollectOnce(bonusId); });
}

// A refusal is an answer, and not a failure for the recovery layers to handle.
Task<BonusCollectOutcome> UserBonusService::CollectOnce(std::int64_t bonusId) {
    // Just the derived type is caught. An ApiResponseException with a login code such as -1104
    // passes through, so ReloginOrGiveUp still sees it and can act on it.
    try {
        co_return BonusCollectOutcome{.Receipt = co_await _api->CollectBonus(bonusId)};
    } catch (const NoSuchBonusException&) {
        co_return BonusCollectOutcome{.IsRefused = true};
    }
}

Task<UserRegularBonusResponse> UserBonusService::GetRegularBonuses() {
    const auto reply = co_await _strategies->ReloginOrGiveUp([this] { return _api->GetRegularUserBonuses(); });
    co_return reply ? *reply : UserRegularBonusResponse();
}

Task<ConvertRegularBonusToCollectResponse> UserBonusService::ConvertRegularBonusToCollect(BonusTypeId bonusTypeId) {
    // Capturing the parameter by reference works because it lives in this coroutine's frame, which
    // outlasts the awaited call.
    const auto reply =
        co_await _strategies->ReloginOrGiveUp([&] { return _api->ConvertRegularBonusToCollect(bonusTypeId); });
    co_return reply ? *reply : ConvertRegularBonusToCollectResponse{.bonusId = -1};
}

}  // namespace brim::net
