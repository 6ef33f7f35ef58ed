/*
 * Loads the reward promises of a campaign and answers which rewards a tile would bring or has
 * brought. Initialize has to come first: it takes the promises from the server, folds included
 * options into one another and stores the result, or falls back to what was stored before.
 * Promised rewards are then looked up in that data, while real ones come from the bonus service.
 */
#include "voting/core/voting_reward_service.h"

#include <algorithm>

namespace brim::voting {
namespace {

// In order, so an option passes on what it has already been given.
void MergeIncludedOptions(std::vector<RewardPromiseOption>& options) {
    // If B includes A and C includes B, listed as A, B, C, then C ends up with the rewards of all
    // three. Listed as C, B, A, it would get only its own and those B had at first.
    for (auto& option : options) {
        for (const auto& id : option.includedOptions) {
            if (const auto found = std::ranges::find(options, id, &RewardPromiseOption::id); found != options.end()) {
                const auto included = found->rewards;  // A copy, as an option may name itself.
                std::ranges::copy(included, std::back_inserter(option.rewards));
            }
        }
    }
}

// Coin multipliers add up. Of any other kind only the first unit counts.
std::vector<net::UserBonusSkuUnitDto> OneOfEachKind(const std::vector<net::UserBonusSkuUnitDto>& units) {
    // Two coin multipliers of 2 and 3 under one skuId become a single unit of 5. Order of first
    // appearance is kept.
    std::vector<net::UserBonusSkuUnitDto> tidy;
    for (const auto& unit : units) {
        const auto first = std::ranges::find(tidy, unit.skuId, &net::UserBonusSkuUnitDto::skuId);
        if (first == tidy.end()) {
            tidy.push_back(unit);
        } else if (unit.SkuType() == net::SkuId::MultiplierCoins) {
            first->skuData.multiplier += unit.skuData.multiplier;
        }
    }
    return tidy;
}

}  // namespace

Task<> VotingRewardService::Initialize(std::string campaignId, std::stop_token stopToken) {
    // Set before the request, because the lambda reads the member each time it is run.
    _campaignId = std::move(campaignId);
    _promises =
        co_await _strategies->ReloginOrGiveUp([this] { return _api->GetRewardPromises(_campaignId); }, stopToken);
    if (!_promises) {
        // The stored promises were merged before they were saved. Merging them again would add the
        // included rewards twice.
        _promises = _storage->GetData<std::shared_ptr<VotingRewardPromisesResponse>>(UserPromisesStorageKey);
        co_return;
    }
    for (auto& promise : _promises->rewardPromises) {
        MergeIncludedOptions(promise.options);
    }
    _storage->SetData(UserPromisesStorageKey, *_promises);
}

std::optional<VoteRewardPromise> VotingRewardService::GetPromisedRewards(const std::string& id) const {
    // Needs IsReady, as _promises is dereferenced without a test.
    const auto& promises = _promises->rewardPromises;
    const auto found = std::ranges::find(promises, id, &VoteRewardPromise::votableId);
    return found != promises.end() ? std::optional(*found) : std::nullopt;
}

std::optional<VotingBonus> VotingRewardService::GetRealRewards(const std::string& id,
                                                               net::BonusTypeId bonusTypeId) const {
    auto bonus = _bonuses->GetBonusInfo<VotingBonusAdditionalData>(bonusTypeId, [&](const VotingBonus& each) {
        // The campaign has to match too, since tile ids such as "3.0" recur from one campaign to
        // the next.
        return each.additionalData.localId == id && each.additionalData.campaignId == _campaignId;
    });
    if (bonus) {
        bonus->skuUnits = OneOfEachKind(bonus->skuUnits);
    }
    return bonus;
}

}  // namespace brim::voting
