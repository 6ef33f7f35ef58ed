#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "net/bonuses/user_bonus_dto.h"

namespace brim::net {

// How a collect ended: with the server's receipt, with its word that it granted this player no such bonus, or with
// neither, when it could not be asked or its answer could not be read.
struct BonusCollectOutcome {
    std::shared_ptr<CollectUserBonusResponse> Receipt;
    bool IsRefused = false;
};

// The player's bonuses on the server. No call fails: each has a value for when the server could not be asked.
class IUserBonusService {
public:
    virtual ~IUserBonusService() = default;

    // Fetches the list that the two getters read. On false they keep the one before.
    virtual Task<bool> Refresh() = 0;

    // The first bonus of a kind whose additional data reads as a TAdditionalData and that the predicate accepts.
    template <std::derived_from<BaseAdditionalData> TAdditionalData>
    std::optional<TypedUserBonusDto<TAdditionalData>> GetBonusInfo(
        BonusTypeId bonusTypeId,
        const std::function<bool(const TypedUserBonusDto<TAdditionalData>&)>& predicate) const {
        for (const auto& bonus : BonusesOfKind(bonusTypeId)) {
            TypedUserBonusDto<TAdditionalData> typed{bonus, {}, bonus.skuUnits};
            if (TryReadAdditionalData(bonus, ValueRef::To(typed.additionalData)) && predicate(typed)) {
                return typed;
            }
        }
        return std::nullopt;
    }

    // Promotions and compensations, kind by kind.
    virtual std::vector<UserBonusDto> GetCompensationBonuses() const = 0;

    // Null unless the server took the bonus as collected. The list stays as it is until the next refresh.
    virtual Task<std::shared_ptr<CollectUserBonusResponse>> CollectBonus(std::int64_t bonusId) = 0;
    // The same, telling a refusal from a server that did not answer: a refused bonus is never to be asked for again.
    virtual Task<BonusCollectOutcome> TryCollectBonus(std::int64_t bonusId) = 0;

    // On failure no bonuses, and the id -1.
    virtual Task<UserRegularBonusResponse> GetRegularBonuses() = 0;
    virtual Task<ConvertRegularBonusToCollectResponse> ConvertRegularBonusToCollect(BonusTypeId bonusTypeId) = 0;

protected:
    virtual std::vector<UserBonusDto> BonusesOfKind(BonusTypeId bonusTypeId) const = 0;

private:
    static bool TryReadAdditionalData(const UserBonusDto& bonus, ValueRef target);
};

}  // namespace brim::net
