/*
 * Runs the screen where a player sees a tile's score and collects its prize. Opening refreshes the
 * progress from the server, reads the rewards and fills the view unit by unit, keeping the card
 * and the offer price for later. Collecting checks the token balance, sends one claim built from
 * the same units, and then flies the rewards before going back to the trail. The stored reward
 * data must be set before any claim, and the collecting flag keeps a second press or the back
 * button from settling the reward twice.
 */
#include "homestead/vote/vote_result_controller.h"

#include "engine/text/number_format.h"
#include "homestead/hud/out_of_tokens_controller.h"
#include "homestead/model/homestead_constants.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/rewardflight/reward_controllers.h"
#include "voting/common/no_connection_controller.h"
#include "voting/common/with_spinner.h"
#include "voting/core/voting_analytics.h"

namespace brim::homestead {
namespace {

using net::SkuId;
using progress::BrimfieldRewardTypes;

// Zero for a unit that is not a balance.
progress::BrimfieldReward BalanceOf(const net::UserBonusSkuUnitDto& unit, const voting::IVotingService& voting) {
    // What is shown, claimed and flown goes through this one mapping, so a new kind of balance has
    // to be added here first. Coins come as a multiplier, which the voting service turns into an
    // amount.
    switch (unit.SkuType()) {
        case SkuId::Packs: return {BrimfieldRewardTypes::Packs, TruncateToInt(unit.skuData.amount)};
        case SkuId::MultiplierCoins:
            return {BrimfieldRewardTypes::Coins, voting.CalculateCoinsReward(unit.skuData.multiplier)};
        case SkuId::HomesteadCurrency:
            return {BrimfieldRewardTypes::HomesteadCurrency, TruncateToInt(unit.skuData.amount)};
        default: return {};
    }
}

}  // namespace

// The base is built before the members, so it gets a copy of the view. Moving it there would leave
// the view held here empty.
HomesteadVoteResultController::HomesteadVoteResultController(
    std::shared_ptr<homestead::IHomesteadService> homestead, std::shared_ptr<voting::IVotingService> voting,
    std::shared_ptr<VoteTileStage> stage, std::shared_ptr<IVotingResultView> view,
    std::shared_ptr<IVoteResultBackgroundView> background,
    std::shared_ptr<homestead::IHomesteadInventoryModel> inventory,
    std::shared_ptr<homestead::IHomesteadCurrencyModel> tokens, std::shared_ptr<hud::ISpinnerScreenView> spinner,
    std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<const hud::AtoBHelper> flights,
    std::shared_ptr<net::CommunicationPause> pause)
    : HomesteadVoteTileScreenBaseController(std::move(homestead), std::move(voting), std::move(stage), view,
                                            std::move(background)),
      _view(std::move(view)),
      _inventory(std::move(inventory)),
      _tokens(std::move(tokens)),
      _spinner(std::move(spinner)),
      _audio(std::move(audio)),
      _flights(std::move(flights)),
      _pause(std::move(pause)) {}

void HomesteadVoteResultController::OnStart() {
    HomesteadVoteTileScreenBaseController::OnStart();
    if (_homesteadService->IsVotingActive()) {
        FailOnError(Open());
    } else {
        BackToTrail();
    }
}

void HomesteadVoteResultController::AddEventHandlers() {
    _view->Collect.Add(this, [this] { FailOnError(Collect()); });
}

// An offer that is turned down is used up all the same. The call outlives this screen, and nobody waits for it.
void HomesteadVoteResultController::OnBackButtonClicked() {
    // Without a price there is no offer to turn down, and a reward that is not collected stays
    // unclaimed. During a collect the claim already settles the bonus, so no second call is sent.
    if (_offerPrice && !_isCollecting) {
        voting::VotingAnalyticsHelper::CollectedReward() = false;
        _voting->CollectReward(_rewardData->id, _data.MissionId);
    }
}

Task<> HomesteadVoteResultController::Open() {
    const bool isFresh =
        co_await voting::WithSpinner(_spinner, _pause, [this] { return _voting->UpdateUserProgress(); });
    if (StopToken().stop_requested()) {
        co_return;
    }
    // A failed refresh and a bonus that cannot be found both leave this empty and end in the same
    // message. Old progress is not used, as its rewards may be out of date.
    _rewardData = isFresh ? _voting->GetRealRewards(VotableId()) : std::nullopt;
    if (!_rewardData) {
        co_await CreateAndAddController<voting::NoConnectionController>(
            std::string(voting::NoConnectionMessage::GetVoteScore));
        BackToTrail();
        co_return;
    }
    const float stars = _voting->GetTileVoteScore(VotableId());
    // The containers are cleared before the units fill them, and the screen comes up last, so the
    // previous tile's prize does not show.
    _view->ResetItemContainers();
    for (const auto& unit : _rewardData->skuUnits) {
        ShowReward(unit, stars);
    }
    _view->SetStarsProgress(stars);
    _view->SetButtonText("COLLECT");
    _view->SetButtonActive(true);
    ShowScreen(voting::VotingAnalyticsEventTypes::VotingScoreReceived);
}

// Card and price outlive this call, because the claim is built from them later. A unit of another
// kind, or one whose card is not in the inventory, adds nothing to the view.
void HomesteadVoteResultController::ShowReward(const net::UserBonusSkuUnitDto& unit, float stars) {
    const int amount = static_cast<int>(BalanceOf(unit, *_voting).RewardValue);
    const auto card = _inventory->GetCard(unit.skuData.rareId);
    if (unit.SkuType() == SkuId::Packs) {
        _view->SetFinalPacks(amount, stars);
    } else if (unit.SkuType() == SkuId::MultiplierCoins) {
        _view->SetFinalCoins(amount, stars);
    } else if (unit.SkuType() == SkuId::HomesteadCurrency) {
        _view->SetTokenItem(amount);
    } else if (unit.SkuType() == SkuId::RareItem && card) {
        _card = card;
        _view->SetRewardItem(card->Sprite(), card->IsRare);
    } else if (unit.SkuType() == SkuId::VoteSpecialOffer && card) {
        _card = card;
        // The price is stored just when the card was found, so an offer that cannot be shown is
        // not charged for.
        _offerPrice = unit.skuData.offerPrice;
        _view->SetSpecialOffer(unit.skuData.fullPrice, *_offerPrice, card->Sprite());
    }
}

Task<> HomesteadVoteResultController::Collect() {
    // The offer has a button of its own, which stays usable.
    if (std::exchange(_isCollecting, true)) {
        co_return;
    }
    _view->SetButtonActive(false);
    // The second call runs only if the first gives true, so no claim is sent for a card the player
    // cannot pay for.
    if (co_await CanAffordCard() && co_await Claim()) {
        // The claim has paid, the card with the rest, so no retry can buy the card twice.
        if (_offerPrice) {
            // The flights cover what was won and leave out the price, so the counter needs this
            // update of its own. It comes before the stop test, since the tokens are spent even if
            // the screen has gone.
            _tokens->UpdateAmount(_tokens->Amount(), true);
        }
        if (!StopToken().stop_requested()) {
            co_await FlyRewards();
            BackToTrail();
        }
    } else {
        _isCollecting = false;
        _view->SetButtonActive(true);
    }
}

Task<bool> HomesteadVoteResultController::CanAffordCard() {
    // With a price of 300, a balance of 300 is enough, while 299 opens the popup. The answer is
    // then false whatever happens in the popup, and the player has to press again.
    if (!_offerPrice || _tokens->Amount() >= static_cast<double>(*_offerPrice)) {
        co_return true;
    }
    co_await CreateAndAddController<homestead::HomesteadOutOfTokensPopupController>(
        std::string(homestead::HomesteadConstants::TriggeredByOutOfTokens));
    co_return false;
}

Task<bool> HomesteadVoteResultController::Claim() {
    voting::VotingAnalyticsHelper::CollectedReward() = true;
    const bool isPaid = co_await voting::WithSpinner(
        _spinner, _pause, [this] { return _voting->ClaimReward(ClaimOf(), _data.MissionId); });
    // A paid claim is reported as paid even when the screen was stopped meanwhile. The message is
    // for a screen that is still there.
    if (!isPaid && !StopToken().stop_requested()) {
        co_await CreateAndAddController<voting::NoConnectionController>(
            std::string(voting::NoConnectionMessage::GetVoteScore));
    }
    co_return isPaid;
}

// All that the collect pays and costs, to be settled in one step with the server's answer.
progress::UnansweredClaim HomesteadVoteResultController::ClaimOf() const {
    progress::UnansweredClaim claim{_rewardData->id};
    for (const auto& unit : _rewardData->skuUnits) {
        // Units that are not balances come back as zero and drop out here, and a card follows
        // through its own list.
        if (const auto reward = BalanceOf(unit, *_voting); reward.RewardValue > 0) {
            claim.Rewards.push_back(reward);
        }
    }
    if (_offerPrice) {
        // The price goes in as a negative reward. A price of 300 adds -300 tokens, past the test
        // above that lets in positive amounts only.
        claim.Rewards.push_back({BrimfieldRewardTypes::HomesteadCurrency, -*_offerPrice});
    }
    if (_card) {
        claim.FreeCards.push_back(_card->CardId);
    }
    return claim;
}

Task<> HomesteadVoteResultController::FlyRewards() {
    _audio->PlaySound(voting::VoteAudioMap::ClaimVote);
    // Credited already: the flights only count the counters up. Coins go first, then packs, then tokens.
    std::vector<core::AtoBRewardData> planned;
    for (const auto& unit : _rewardData->skuUnits) {
        if (const auto [type, amount] = BalanceOf(unit, *_voting); amount > 0) {
            planned.push_back(_flights->GetInitData(amount, type));
            // All flights start from the same point of the view, whatever their type.
            planned.back().InputPointA = _view->RewardsPoint();
        }
    }
    std::vector<AnyTask> flights;
    using enum BrimfieldRewardTypes;
    // The outer loop over types sets the order, not the server's list. Units of packs, tokens and
    // coins are launched as coins, packs, tokens.
    for (const auto type : {Coins, Packs, HomesteadCurrency}) {
        for (const auto& flight : planned) {
            if (flight.Id == static_cast<int>(type)) {
                flights.push_back(CreateAndAddController<hud::LaunchAtoBRewardController>(flight));
            }
        }
    }
    // There is no co_await here, so this is a plain function: the flights are created during the
    // call, and the returned task ends when all of them have.
    return WhenAll(std::move(flights));
}

}  // namespace brim::homestead
