/*
 * Works in a fixed order after a start: it settles the claims left without an answer, refreshes
 * the list of gifts, then offers the acceptable ones, waiting for one popup and its flights to end
 * before the next opens. A gift that the player takes goes to the claims first, and its flights
 * start only once the claim reports it credited. Rewards without a flight reach the counters
 * through ShowCredited. A stop request is checked between the steps, so that no further gift is
 * offered, yet rewards already credited are still shown.
 */
#include "hud/gifts/compensation_bonus_controller.h"

#include "frame/tools/enum_ext.h"
#include "hud/gifts/bonus_claims.h"
#include "hud/gifts/compensation_bonus_popup_controller.h"
#include "hud/gifts/gift_recipients.h"
#include "hud/rewardflight/reward_controllers.h"
#include "net/bonuses/user_bonus_contract.h"

namespace brim::hud {
namespace {

bool IsInvalidBonusType(net::BonusTypeId type) {
    using enum net::BonusTypeId;
    return type != Promotion && type != Compensation && type != Voting;
}

}  // namespace

Task<> CompensationBonusController::Run() {
    try {
        // A gift or a vote's reward whose answer was lost is paid now that the server can tell.
        for (auto& claim : co_await _claims->Settle()) {
            co_await ShowSettled(std::move(claim));
        }
        if (!StopToken().stop_requested()) {
            co_await _bonuses->Refresh();
            co_await TryToCollectBonuses();
        }
    } catch (...) {
        // The maps overview waits for this controller, and can do without its gifts.
        Logger.Error("The gifts could not be offered", std::current_exception());
    }
    // Reached after success, a stop and an error alike, so that whoever waits for this controller
    // is released in each case.
    Complete();
}

Task<> CompensationBonusController::ShowSettled(progress::UnansweredClaim claim) {
    if (claim.IsUnseen) {
        // The first teller to answer true ends the search, because it has brought the counters up
        // to date itself. If none does, or a stop comes first, the counters are set below without
        // a telling.
        for (const auto& teller : _tellers) {
            if (StopToken().stop_requested()) {
                break;
            }
            if (co_await teller->Tell(*this, claim)) {
                co_return;
            }
        }
    }
    ShowCredited(claim.Rewards);
}

Task<> CompensationBonusController::TryToCollectBonuses() {
    for (const auto& bonus : _bonuses->GetCompensationBonuses()) {
        if (StopToken().stop_requested()) {
            break;
        }
        const auto combination = CombinationBonusesToSkuIdMapper::GetCombinationBenefitsBonusSkuId(bonus.skuUnits);
        if (combination != CombinationSkuId::None && !IsHomesteadCurrencyBonusInBadTime(combination) &&
            !IsInvalidBonusType(bonus.BonusType())) {
            co_await ShowCompensationPopup({bonus.id, combination, bonus.BonusType(), bonus.skuUnits});
        }
    }
}

bool CompensationBonusController::IsHomesteadCurrencyBonusInBadTime(CombinationSkuId skuId) const {
    return skuId == CombinationSkuId::HomesteadCurrency && !_homestead->CanOfferHomesteadCurrency();
}

Task<> CompensationBonusController::ShowCompensationPopup(CompensationBonusPopupDto gift) {
    const auto answer = co_await CreateAndAddController<CompensationBonusPopupController>(gift);
    // The result is read only after the answer is known to be completed. A popup that was closed
    // without Submitted sends no claim.
    if (StopToken().stop_requested() || !answer.IsCompleted() || !answer.Result().Submitted) {
        co_return;
    }
    // Worked out once, before the claim, so that what is claimed and what the flights or counters
    // show come from the same list.
    const auto rewards = RewardsOf(gift.BenefitSkuUnits);
    if (!co_await _claims->Claim({gift.BonusId, rewards})) {
        co_return;
    }
    // Paid already, even if the player has moved on.
    if (StopToken().stop_requested()) {
        ShowCredited(rewards);
    } else {
        co_await ShowRewardAnimations(rewards, answer.Result().Point.Point);
    }
}

CompensationBonusController::Rewards CompensationBonusController::RewardsOf(
    const std::vector<net::UserBonusSkuUnitDto>& units) const {
    Rewards rewards;
    for (const auto& unit : units) {
        const auto sku = ConvertSkuId(unit.skuId, Logger);
        const auto amount = TruncateToInt64(unit.skuData.amount);
        // A unit that cannot be converted is left out, as it was when the gift was matched. The
        // amount is cut to a whole number before the test, so 0.5 becomes 0 and gives no reward.
        if (sku && amount > 0) {
            // Each unit of an accepted gift has a reward type of its name.
            rewards.push_back({frame::EnumExt::ConvertEnumToEnum<progress::BrimfieldRewardTypes>(*sku), amount});
        }
    }
    return rewards;
}

// The rewards are credited already: the flights only count the counters up.
Task<> CompensationBonusController::ShowRewardAnimations(Rewards rewards, Vec3 start) {
    std::vector<AnyTask> flights;
    for (const auto& [type, amount] : rewards) {
        auto flight = _flights->GetInitData(amount, type);
        flight.InputPointA = start;
        flights.push_back(CreateAndAddController<LaunchAtoBRewardController>(std::move(flight)));
    }
    // The flights share one starting point and are awaited together, so the next gift waits for
    // the last of them.
    co_await WhenAll(std::move(flights));
}

void CompensationBonusController::ShowCredited(const Rewards& rewards) const {
    for (const auto& [type, amount] : rewards) {
        const int id = static_cast<int>(type);
        const auto model = std::ranges::find(_models, id, &core::IAtoBRewardModel::RewardId);
        if (model == _models.end()) {
            continue;
        }
        if (amount > 0) {
            (*model)->Applied(_flights->GetInitData(amount, type));
        }
        for (const auto& counter : _counters) {
            if (counter->RewardId() == id) {
                // The counter is set to the model's balance, not raised by the amount, since the
                // balance holds the rewards already. Passing it through RewardsInFlight keeps back
                // what another flight has yet to land.
                counter->SetResourceAmount(RewardsInFlight::Current().Shown(id, (*model)->GetRewardedResourceValue()));
            }
        }
    }
}

}  // namespace brim::hud
