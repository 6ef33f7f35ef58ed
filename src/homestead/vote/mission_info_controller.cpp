/*
 * Fills a popup with the prizes that a mission's tile can earn in voting, one row for each bracket
 * of scores, the highest first. The mission's id is turned into a tile id, by which the voting
 * service gives its promise; an empty promise closes the popup before it has a title or rows. The
 * rows are made at the start and cleared at the stop, so SetArg has to come before the start.
 */
#include "homestead/vote/mission_info_controller.h"

#include "net/bonuses/sku_id.h"
#include "voting/core/voting_helper.h"

namespace brim::homestead {

using net::SkuId;

std::string HomesteadVotingMissionInfoController::TriggeredBy() const {
    return _service->IsTutorialCompleted() ? homestead::HomesteadConstants::TriggeredByHomesteadStartMission
                                           : homestead::HomesteadConstants::TriggeredByHomesteadStartTutorialMission;
}

void HomesteadVotingMissionInfoController::OnStart() {
    PopupController::OnStart();
    auto promise = _voting->GetPromisedRewards(voting::VotingHelper::GetTileId(_missionId));
    if (promise.IsEmpty()) {
        // Leaves by the close button's handler, so that this ends just as it does when the player
        // closes the popup.
        PopupOnCloseButtonClicked();
        return;
    }
    Popup->SetTitle(_service->GetMissionRewardData(_missionId, 1).Title);
    // Options from 0, 3 and 5 stars come out as 5, 3, 0, and the check in the loop then drops the
    // 0.
    std::ranges::stable_sort(promise.options, std::greater(), &voting::RewardPromiseOption::scoreFrom);
    for (const auto& option : promise.options) {
        if (option.scoreFrom != 0) {
            AddRow(option);
        }
    }
}

void HomesteadVotingMissionInfoController::OnStop() {
    Popup->CleanRewards();
    PopupController::OnStop();
}

void HomesteadVotingMissionInfoController::AddRow(const voting::RewardPromiseOption& option) {
    const auto skuOf = [](const voting::PromiseOptionDetails& reward) { return static_cast<SkuId>(reward.skuId); };
    const bool paysMainGame = std::ranges::any_of(
        option.rewards, [](SkuId sku) { return sku == SkuId::MultiplierCoins || sku == SkuId::Packs; }, skuOf);
    // The kind of row is fixed when it is made, hence the look through all rewards beforehand.
    const auto row = Popup->AddReward(paysMainGame ? VoteRewardViewType::App : VoteRewardViewType::Homestead);
    row->SetStarsScore(option.scoreFrom);
    for (const auto& reward : option.rewards) {
        const auto& data = reward.skuData;
        switch (skuOf(reward)) {
            case SkuId::Packs: row->SetPacks(static_cast<float>(data.amount)); break;
            case SkuId::HomesteadCurrency: row->SetTokens(static_cast<float>(data.amount)); break;
            case SkuId::MultiplierCoins:
                row->SetCoins(static_cast<float>(_voting->CalculateCoinsReward(data.multiplier)));
                break;
            case SkuId::RareItem:
                // Without a card the row's picture stays hidden. A second rare item would replace
                // the first, as pictures do not add up.
                if (const auto card = _inventory->GetCard(data.rareId)) {
                    row->SetItemSprite(card->Sprite());
                }
                break;
            default: break;
        }
    }
}

}  // namespace brim::homestead
