/*
 * Runs the ending of a quest with voting. It refreshes the progress, claims the scores that are
 * ready, then makes up for pending tiles or shows the failed finish popup, and completes with
 * whether the refresh succeeded. Confirmed claims are summed for one popup, from which the amounts
 * fly to their counters; a prize paid at a later launch is told through the same controller. The
 * coroutines can be stopped while they wait, so the stop token is read before they go on to
 * another payment or popup.
 */
#include "homestead/vote/voting_finish_controllers.h"

#include "hud/rewardflight/reward_controllers.h"

namespace brim::homestead {

Task<> HomesteadVotingFinishBehaviourController::Run() {
    const bool isUpToDate = co_await _voting->UpdateUserProgress();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Without a fresh answer nothing is paid and the result carries false. A reward that was
    // collected before skips the payments, yet the result is still true.
    if (isUpToDate && !_service->IsRewardCollected()) {
        // The claims go first, so the pending check below reads the statuses as they stand once
        // the ready tiles have been dealt with.
        co_await CreateAndAddController<HomesteadVotingUnclaimedPrizeController>();
        if (StopToken().stop_requested()) {
            co_return;
        }
        if (IsAnyTilePending()) {
            // In the same write as the payment: quitting at the popup must not earn it again.
            const auto compensation =
                CreateAndAddController<HomesteadVotingCompensationController>(_voting->GetCompensationReward());
            // Set before the await, because the compensation completes only after its popup and
            // flights, too late to share a write with the credit.
            _service->SetRewardCollected();
            co_await compensation;
        } else if (!_service->IsAllMissionsCompleted()) {
            // Reached only when no tile is pending and some mission is not completed. With every
            // mission done, the ending goes on without this popup.
            co_await CreateAndAddController<HomesteadVotingFailedFinishPopupController>();
        }
    }
    Complete(homestead::HomesteadFinishBehaviourResult(isUpToDate));
}

bool HomesteadVotingFinishBehaviourController::IsAnyTilePending() const {
    // A vote that is not active counts as having nothing pending, whatever its tiles say.
    return _voting->IsActive() &&
           std::ranges::any_of(_voting->GetItemsStatus(), [](const voting::VoteItemStatus& tile) {
               return tile.status == voting::VoteItemStatusConstant::Pending;
           });
}

// Each claim pays in the write that records the server's answer, so a quit at the popup neither loses the prize
// nor pays it again: its tile is no longer ready when the ending runs once more.
Task<> HomesteadVotingUnclaimedPrizeController::Run() {
    using enum progress::BrimfieldRewardTypes;
    // Sums only the claims that were confirmed, since this is what the popup will say was paid.
    voting::VotingCompensationRewardData paid;
    // A copy of the statuses, because the loop waits on a claim between tiles and must not walk a
    // list that changes meanwhile.
    const auto tiles = _voting->IsActive() ? _voting->GetItemsStatus() : std::vector<voting::VoteItemStatus>();
    for (const auto& tile : tiles) {
        // Whether the vote is active is asked again for each ready tile, as it may have ended
        // during the previous claim.
        const auto reward = tile.status == voting::VoteItemStatusConstant::Ready && _voting->IsActive()
                                ? _voting->GetRealRewards(tile.id)
                                : std::nullopt;
        if (!reward) {
            continue;
        }
        // Its popup comes only with the answer: one paid at a later launch says what it has brought then.
        progress::UnansweredClaim claim{.BonusId = reward->id, .IsUnseen = true};
        voting::VotingCompensationRewardData prize;
        // Units of other types add nothing to the prize, but their tile is claimed all the same.
        for (const auto& unit : reward->skuUnits) {
            if (unit.SkuType() == net::SkuId::MultiplierCoins) {
                prize.Coins += _voting->CalculateCoinsReward(unit.skuData.multiplier);
            } else if (unit.SkuType() == net::SkuId::Packs) {
                prize.Packs += static_cast<int>(unit.skuData.amount);
            }
        }
        // Zero amounts are left out: 50 coins and no packs make one entry, and a prize with
        // neither makes an empty list.
        for (const auto [type, amount] : {std::pair(Coins, prize.Coins), std::pair(Packs, prize.Packs)}) {
            if (amount > 0) {
                claim.Rewards.push_back({type, amount});
            }
        }
        // The claim is moved away here, so the totals below have to be taken from prize.
        const bool isPaid = co_await _voting->ClaimReward(std::move(claim), tile.TileCoord().x);
        if (StopToken().stop_requested()) {
            co_return;
        }
        if (isPaid) {
            // Clamped like the entries above, so a negative amount cannot reduce what other tiles
            // paid: 50 followed by -10 stays 50.
            paid.Coins += std::max(prize.Coins, 0);
            paid.Packs += std::max(prize.Packs, 0);
        }
    }
    // Stays silent when no claim was confirmed, or when those that were brought neither coins nor
    // packs.
    if (paid.Coins > 0 || paid.Packs > 0) {
        co_await CreateAndAddController<HomesteadVotingUnclaimedPrizePaidController>(paid);
    }
    Complete();
}

Task<> HomesteadVotingUnclaimedPrizePaidController::Run() {
    const auto shown = co_await CreateAndAddController<HomesteadVotingUnclaimedPrizePopupController>(_paid);
    // The point to fly from exists only if the popup completed, so the flights are skipped
    // otherwise.
    if (!StopToken().stop_requested() && shown.IsCompleted()) {
        co_await FlyFrom(shown.Result().Point.Point);
    }
    Complete();
}

// The claims have credited the balances already: the flights only count the counters up.
Task<> HomesteadVotingUnclaimedPrizePaidController::FlyFrom(Vec3 start) {
    using enum progress::BrimfieldRewardTypes;
    std::vector<AnyTask> flights;
    for (const auto [type, amount] : {std::pair(Coins, _paid.Coins), std::pair(Packs, _paid.Packs)}) {
        if (amount > 0) {
            auto flight = _flights->GetInitData(amount, type);
            // The prepared flight is kept apart from its start, which is moved to the popup's
            // point.
            flight.InputPointA = start;
            flights.push_back(CreateAndAddController<hud::LaunchAtoBRewardController>(std::move(flight)));
        }
    }
    // The flights are created before the wait, so coins and packs fly together and not in turn.
    return WhenAll(std::move(flights));
}

// Turns a stored claim back into totals and shows them with the controller that the ending uses,
// run under the host because the teller is no controller itself. It returns false without a popup
// when there are no coins or packs to tell of, and otherwise whether the telling ran to its end.
Task<bool> HomesteadLatePrizeTeller::Tell(frame::ControllerBase& host, progress::UnansweredClaim claim) {
    using enum progress::BrimfieldRewardTypes;
    voting::VotingCompensationRewardData paid;
    // Entries of one type add up and other types are passed over: 20 coins, 3 packs and 30 coins
    // give 50 coins and 3 packs.
    for (const auto& [type, amount] : claim.Rewards) {
        if (type == Coins) {
            paid.Coins += static_cast<int>(amount);
        } else if (type == Packs) {
            paid.Packs += static_cast<int>(amount);
        }
    }
    if (paid.Coins <= 0 && paid.Packs <= 0) {
        co_return false;
    }
    const auto told = co_await host.CreateAndAddController<HomesteadVotingUnclaimedPrizePaidController>(paid);
    co_return told.IsCompleted();
}

Task<> HomesteadVotingCompensationController::Run() {
    using enum progress::BrimfieldRewardTypes;
    // Comes before the first await, so that the credit can share a write with the caller's
    // SetRewardCollected. The popup and the flights only show what has been paid.
    Credit({{Coins, _reward.Coins}, {Packs, _reward.Packs}});
    const auto claim = co_await CreateAndAddController<HomesteadVotingCompensationPopupController>(_reward);
    if (!StopToken().stop_requested() && claim.IsCompleted()) {
        co_await FlyFrom(claim.Result().Point.Point);
    }
    Complete();
}

}  // namespace brim::homestead
