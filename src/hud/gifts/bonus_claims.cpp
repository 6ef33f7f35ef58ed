#include "hud/gifts/bonus_claims.h"

#include <algorithm>

#include "core/reward_model.h"
#include "homestead/model/homestead_models_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "progress/store/progress_data_service.h"

namespace brim::hud {

Task<bool> BonusClaims::Claim(progress::UnansweredClaim claim) {
    auto& unanswered = Unanswered();
    std::erase_if(unanswered, [&](const auto& each) { return each.BonusId == claim.BonusId; });
    const auto bonusId = claim.BonusId;
    unanswered.push_back(std::move(claim));
    // On the device before it leaves: the server may carry it out, and the game not live to hear.
    Write();
    co_return co_await Send(bonusId);
}

Task<std::vector<progress::UnansweredClaim>> BonusClaims::Settle() {
    std::vector<progress::UnansweredClaim> paid;
    for (auto claim : Unanswered()) {
        if (co_await Send(claim.BonusId)) {
            paid.push_back(std::move(claim));
        }
    }
    co_return paid;
}

// A claim that is sent twice at once is paid by whichever answer comes first.
Task<bool> BonusClaims::Send(std::int64_t bonusId) {
    if (!co_await _bonuses->CollectBonus(bonusId)) {
        co_return false;
    }
    auto& unanswered = Unanswered();
    const auto claim = std::ranges::find(unanswered, bonusId, &progress::UnansweredClaim::BonusId);
    if (claim != unanswered.end()) {
        Pay(*claim);
        unanswered.erase(claim);
        Write();
    }
    co_return true;
}

std::vector<progress::UnansweredClaim>& BonusClaims::Unanswered() const {
    auto& claims = _progress->ProgressData()->UnansweredClaims;
    return claims ? *claims : claims.emplace();
}

void BonusClaims::Write() const {
    auto& claims = _progress->ProgressData()->UnansweredClaims;
    if (claims && claims->empty()) {
        claims.reset();
    }
    _progress->SaveProgress();
    _progress->FlushProgress();
}

void BonusClaims::Pay(const progress::UnansweredClaim& claim) const {
    for (const auto& [type, amount] : claim.Rewards) {
        const auto model = std::ranges::find(_models, static_cast<int>(type), &core::IAtoBRewardModel::RewardId);
        if (model != _models.end()) {
            (*model)->ApplyReward(static_cast<double>(amount));
        }
    }
    for (const auto& cards : _cards) {
        if (!claim.FreeCards.empty()) {
            cards->AddFreeCards(claim.FreeCards);
        }
    }
}

}  // namespace brim::hud
