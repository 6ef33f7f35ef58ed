/*
 * Pays out a round of votes: it sums the rewards by kind, credits them, shows them, and waits for
 * the claim before flying them off. Crediting comes first, so the later steps are only display.
 */
#include "voting/scene/voting_prize_controller.h"

#include "engine/async/cancellation.h"
#include "engine/text/number_format.h"
#include "hud/audio/audio_manager.h"
#include "voting/core/voting_constants.h"
#include "voting/core/voting_service_contract.h"

namespace brim::voting {

using progress::BrimfieldRewardTypes;

void VotingPrizeController::AddEventHandlers() {
    _screen->BoxClicked.Add(this, [this] { _audio->PlaySound(VoteAudioMap::TapGift); });
}

// The totals of the two kinds that a round can pay, in the order in which the server names them.
std::array<progress::BrimfieldReward, 2> VotingPrizeController::GenerateBrimfieldRewards() const {
    progress::BrimfieldReward packs{BrimfieldRewardTypes::Packs};
    progress::BrimfieldReward coins{BrimfieldRewardTypes::Coins};
    const auto kindOf = [](const VotingOtherRewardData& reward) { return static_cast<net::SkuId>(reward.skuId); };
    // Rewards of one kind add up, and other kinds are passed over. Pack amounts are cut to whole
    // numbers one by one, so two of 1.5 give 2, not 3.
    for (const auto& reward : _data.Rewards) {
        if (kindOf(reward) == net::SkuId::Packs) {
            packs.RewardValue += TruncateToInt(reward.skuData.amount);
        } else if (kindOf(reward) == net::SkuId::MultiplierCoins) {
            coins.RewardValue += _voting->CalculateCoinsReward(reward.skuData.multiplier);
        }
    }
    // The first reward decides the order. If it is not packs, or the list is empty, coins lead.
    const bool packsLead = !_data.Rewards.empty() && kindOf(_data.Rewards.front()) == net::SkuId::Packs;
    return packsLead ? std::array{packs, coins} : std::array{coins, packs};
}

Task<> VotingPrizeController::Run() {
    const auto [first, second] = GenerateBrimfieldRewards();
    // Done before the wait below, so a player who leaves without claiming keeps the gift.
    Credit({{first.RewardTypes, first.RewardValue}, {second.RewardTypes, second.RewardValue}});
    _screen->SetFirstItem(first.RewardValue, first.RewardTypes);
    _screen->SetSecondItem(second.RewardValue, second.RewardTypes);
    _screen->SetActive(true);
    _audio->PlaySound(VoteAudioMap::ThanksVote);

    co_await Next(_screen->ClaimClicked, StopToken());
    _audio->PlaySound(VoteAudioMap::ClaimVote);
    // Asked for while the items are still on screen, as the flights start from their places.
    // Comparing with the first type is enough, because the two types always differ.
    const auto flights = Fly([&](BrimfieldRewardTypes type) {
        return type == first.RewardTypes ? _screen->FirstItemPoint() : _screen->SecondItemPoint();
    });
    _screen->SetActive(false);
    co_await flights;
    Complete();
}

}  // namespace brim::voting
