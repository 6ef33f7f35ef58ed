#include "hud/gifts/bonus_claims.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/reward_model.h"
#include "frame/logging/logger.h"
#include "net/bonuses/user_bonus_contract.h"
#include "progress/store/progress_data_service.h"

namespace brim::hud {
namespace {

const auto Log = frame::LogManager::GetLogger("BonusClaims");

}  // namespace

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
    // Each answer takes its claim out of the record, so the round goes over a copy of it.
    const auto claims = Unanswered();
    for (auto claim : claims) {
        if (co_await Send(claim.BonusId)) {
            paid.push_back(std::move(claim));
        }
    }
    co_return paid;
}

// A claim that is sent twice at once is paid by whichever answer comes first. One that the server refuses outright
// will never be paid, and is forgotten; any other failure keeps it for the next try.
Task<bool> BonusClaims::Send(std::int64_t bonusId) {
    const auto outcome = co_await _bonuses->TryCollectBonus(bonusId);
    if (!outcome.Receipt && !outcome.IsRefused) {
        co_return false;
    }
    auto& unanswered = Unanswered();
    const auto claim = std::ranges::find(unanswered, bonusId, &progress::UnansweredClaim::BonusId);
    if (claim != unanswered.end()) {
        if (outcome.IsRefused) {
            Log.Warn(fmt::format("The server granted no bonus {0}: its claim is dropped unpaid.", bonusId));
        } else {
            Pay(*claim);
        }
        unanswered.erase(claim);
        Write();
    }
    co_return !outcome.IsRefused;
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
