#include "hud/gifts/bonus_claims.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/reward_model.h"
#include "engine/data/json.h"
#include "engine/time/timer.h"
#include "frame/logging/logger.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/rpc/communication_pause.h"
#include "progress/store/progress_data_service.h"

namespace brim::hud {
namespace {

const auto Log = frame::LogManager::GetLogger("BonusClaims");

}  // namespace

Task<bool> BonusClaims::Claim(progress::UnansweredClaim claim) {
    auto& unanswered = Unanswered();
    std::erase_if(unanswered, [&](const auto& each) { return each.BonusId == claim.BonusId; });
    const auto bonusId = claim.BonusId;
    // A claim made again as it was, whose record the server has stored already, goes at once: against a server that
    // takes all of a screen's time for each call, the collect that follows a write can never be made in that time.
    const bool isDelivered = IsDelivered(claim);
    // The calls that it needs would be refused at once, and none of them would reach the server: it goes with nobody
    // waiting, as soon as the server answers again.
    const bool isHeldBack = _pause->HasStalled();
    unanswered.push_back(std::move(claim));
    // On the device before it leaves: the server may carry it out, and the game not live to hear.
    Write();
    if (isHeldBack) {
        SendWhenTheServerIsBack();
        co_return false;
    }
    co_return (isDelivered || co_await Deliver(true)) && co_await Send(bonusId);
}

Task<std::vector<progress::UnansweredClaim>> BonusClaims::Settle() {
    if (_pause->HasStalled()) {
        if (_progress->ProgressData()->UnansweredClaims) {
            SendWhenTheServerIsBack();
        }
        co_return std::vector<progress::UnansweredClaim>();
    }
    co_return co_await SendWaiting(true, true);
}

Task<std::vector<progress::UnansweredClaim>> BonusClaims::SendWaiting(bool withUnseen, bool isWatched) {
    std::vector<progress::UnansweredClaim> paid;
    // Each answer takes its claim out of the record, so the round goes over a copy of it, taken before the record
    // leaves: a claim made meanwhile is sent by its own `Claim`.
    const auto& stored = _progress->ProgressData()->UnansweredClaims;
    auto claims = stored ? *stored : std::vector<progress::UnansweredClaim>();
    if (!withUnseen) {
        std::erase_if(claims, [](const auto& claim) { return claim.IsUnseen; });
    }
    if (claims.empty() || !co_await Deliver(isWatched)) {
        co_return paid;
    }
    for (auto claim : claims) {
        if (IsWaiting(claim.BonusId) && co_await Send(claim.BonusId)) {
            paid.push_back(std::move(claim));
        }
    }
    co_return paid;
}

// The claims that a stalled server held back go with nobody waiting, as they would have gone at once. While the server
// has stalled, their write goes out as the pause's trial, which no screen waits on: its answer ends the pause, so that
// the collects follow at once. A round that meets a stalled server again, or finds the calls held back, is tried again
// later, and each time a little later, so that a server that stays away is asked only now and then; any answer to
// another call ends the wait early. The wait ends once the server has answered a round: a claim that then got no answer
// waits, as any whose answer was lost, for the next round. A write that meets a copy that wins gives way: the game
// starts again, and carries the claim over. A claim whose prize the player has not seen waits for the next round too,
// which tells what it brings.
Task<> BonusClaims::SendWhenTheServerIsBack() {
    if (std::exchange(_waitsForTheServer, true)) {
        co_return;
    }
    constexpr auto kLook = TimeSpan::FromSeconds(1);
    constexpr auto kFirstGap = TimeSpan::FromSeconds(2);
    for (auto gap = kFirstGap;; gap = std::min(gap + gap, net::CommunicationPause::kLength)) {
        for (auto waited = TimeSpan(); waited < gap && _pause->IsPaused(); waited += kLook) {
            co_await Delay(kLook);
        }
        if (!HasSeenWaiting()) {
            break;
        }
        for (const auto& claim : co_await SendWaiting(false, false)) {
            TellPaid(claim);
        }
        if (!_pause->IsPaused() || !HasSeenWaiting()) {
            break;
        }
    }
    _waitsForTheServer = false;
}

// The server's copy of the record, with every claim in it, must be stored before any of them is collected: a device
// that starts afresh from a copy without the claim would never be paid for a bonus that the server has given out.
// A write whose answer is lost counts as failed, and only keeps the claim waiting a little longer.
//
// The write is one that no screen waits on, but the screen of a claim may wait on it: it spends that screen's time for
// the server as any exchange does, and is waited on for no longer than that time lasts. A write that is still under
// way then goes on by itself, and the claim waits. One that nobody waits on spends no screen's time, and may be the
// trial of a stalled server.
Task<bool> BonusClaims::Deliver(bool isWatched) {
    std::optional<net::ServerExchange> exchange;
    if (isWatched) {
        exchange.emplace(_pause, net::CommunicationPause::kScreenAllowance);
    } else if (_pause->HasStalled()) {
        _pause->OpenTrial();
    }
    const auto record = _progress->ProgressData();
    std::vector<std::string> claims;
    for (const auto& claim : record->UnansweredClaims.value_or(std::vector<progress::UnansweredClaim>())) {
        claims.push_back(ToJsonText(claim));
    }
    auto write = _userData->SaveUserData(record, {});
    if (!isWatched) {
        const auto reply = co_await write;
        _pause->CloseTrial();
        if (reply && reply->isSuccess) {
            _delivered = std::move(claims);
        }
        co_return reply && reply->isSuccess;
    }
    if (exchange->IsCut()) {
        std::stop_source delay;
        const bool isLate = co_await WhenAny({write, Delay(exchange->Timeout(), delay.get_token())}) != 0;
        delay.request_stop();
        if (isLate) {
            co_return false;
        }
    }
    const auto reply = co_await write;
    if (reply && reply->isSuccess) {
        _delivered = std::move(claims);
    }
    co_return reply && reply->isSuccess;
}

bool BonusClaims::IsDelivered(const progress::UnansweredClaim& claim) const {
    return std::ranges::find(_delivered, ToJsonText(claim)) != _delivered.end();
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
            _progress->ProgressData()->NotePaid(bonusId);
        }
        unanswered.erase(claim);
        Write();
    }
    co_return !outcome.IsRefused;
}

bool BonusClaims::HasSeenWaiting() const {
    const auto& claims = _progress->ProgressData()->UnansweredClaims;
    return claims && std::ranges::any_of(*claims, [](const auto& claim) { return !claim.IsUnseen; });
}

bool BonusClaims::IsWaiting(std::int64_t bonusId) const {
    const auto& claims = _progress->ProgressData()->UnansweredClaims;
    return claims && std::ranges::find(*claims, bonusId, &progress::UnansweredClaim::BonusId) != claims->end();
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

// As a payment at the maps overview does once its flights have landed: what waits on a balance hears of it, and the
// counters show it.
void BonusClaims::TellPaid(const progress::UnansweredClaim& claim) const {
    for (const auto& [type, amount] : claim.Rewards) {
        const auto model = std::ranges::find(_models, static_cast<int>(type), &core::IAtoBRewardModel::RewardId);
        if (model != _models.end() && amount > 0) {
            (*model)->Applied(core::AtoBRewardData(amount, nullptr, static_cast<int>(type), {}));
        }
    }
    _latePayments->Paid(claim);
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
