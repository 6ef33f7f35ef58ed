/*
 * Pays out missions and chests and shows what was paid. HomesteadPayoutController::Run fixes the
 * order: Prepare gathers the reward, the cards, coins and packs are credited, the popup is shown,
 * and the flight starts from the point the popup returns. The derived controllers supply just
 * Prepare and ShowPopup and keep the reward data between the two. The popup controllers then pass
 * that data to their views.
 */
#include "homestead/tile/mission_reward_controllers.h"

#include "engine/resources/resources.h"
#include "engine/time/timer.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "progress/record/game_wealth.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::homestead {
namespace {

using progress::BrimfieldRewardTypes;

constexpr auto AutoCloseDelay = TimeSpan::FromSeconds(10);

}  // namespace

Task<> HomesteadPayoutController::Run() {
    const auto payout = Prepare();
    if (!payout.FreeCardIds.empty()) {
        _freeCards->AddFreeCards(payout.FreeCardIds);
    }
    // Crediting comes before the popup, so the payout does not depend on how the popup ends. The
    // cast is required inside braces, which forbid narrowing, and it drops any fraction: 12.9
    // coins become 12.
    Credit({{BrimfieldRewardTypes::Coins, static_cast<std::int64_t>(payout.Coins)},
            {BrimfieldRewardTypes::Packs, payout.Packs}});
    _analytics->SendEnergyUpdateEvent(NameOf(progress::BlockEnergyType::Package), payout.TriggeredBy, payout.Packs);

    const auto claim = co_await ShowPopup();
    // A stopped or uncompleted popup costs only the flight, as the reward is already credited.
    if (!StopToken().stop_requested() && claim.IsCompleted()) {
        co_await FlyFrom(claim.Result().Point.Point);
    }
    Complete();
}

HomesteadPayoutController::Payout HomesteadMissionCompleteController::Prepare() {
    const int multiplier = _rares->IsFullTileRareCounter() ? HomesteadConstants::MissionRewardMultiplier : 1;
    // Kept in _reward because ShowPopup hands the same data, multiplier included, to the popup.
    _reward = _homesteadService->GetMissionRewardData(_missionId, multiplier);
    // The values fill Payout by position: cards, coins, packs, trigger. Coins and packs are both
    // numbers, so keep the order in step with the struct.
    return {_reward.FreeCardIds, _reward.CoinsAmount, _reward.PackAmount,
            HomesteadConstants::TriggeredByEnergyUpdateFinishMission};
}

HomesteadPayoutController::Claim HomesteadMissionCompleteController::ShowPopup() {
    return CreateAndAddController<HomesteadMissionCompletePopupController>(_reward);
}

HomesteadPayoutController::Payout HomesteadMissionChestController::Prepare() {
    // The chest is marked before Run credits anything from it.
    _missions->CompletedChest(_chest.MissionId);
    return {_chest.FreeCardIds, _chest.CoinsPackAmount, _chest.PackAmount,
            HomesteadConstants::TriggeredByEnergyUpdateOpenChest};
}

HomesteadPayoutController::Claim HomesteadMissionChestController::ShowPopup() {
    return CreateAndAddController<HomesteadMissionChestPopupController>(_chest);
}

HomesteadPayoutPopupController::HomesteadPayoutPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                                               std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                                               std::shared_ptr<IHomesteadPayoutPopup> popup,
                                                               std::shared_ptr<IHomesteadInventoryModel> inventory)
    : PopupController(std::move(audio), std::move(analytics), std::move(popup)), _inventory(std::move(inventory)) {}

// Ids for which the inventory returns no card are skipped, so the view may get fewer sprites than
// there are ids, and it decides by their number whether to show the slot.
void HomesteadPayoutPopupController::ShowReward(int packs, float coins, const CardIds& freeCardIds) {
    std::vector<Sprite> sprites;
    for (const auto id : freeCardIds) {
        if (const auto card = _inventory->GetCard(id)) {
            sprites.push_back(card->Sprite());
        }
    }
    Popup->SetPacksReward(packs);
    Popup->SetCoinsReward(coins);
    Popup->SetFreeItems(sprites);
}

void HomesteadPayoutPopupController::FillAdditionalFields(hud::RVPopupControllerResult& result) {
    result.Point = Popup->Point();
}

void HomesteadMissionCompletePopupController::OnStart() {
    PopupController::OnStart();
    // The view reads the doubling state while the amounts are set, so this must come before
    // ShowReward.
    _view->SetRewardMultiplier(_reward.RewardMultiplier);
    _view->SetIcon(resources::LoadSprite(_reward.MissionCompleteIcon));
    ShowReward(_reward.PackAmount, _reward.CoinsAmount, _reward.FreeCardIds);
}

void HomesteadMissionChestPopupController::OnStart() {
    PopupController::OnStart();
    _view->SetChestType(_chest.Type);
    ShowReward(_chest.PackAmount, _chest.CoinsPackAmount, _chest.FreeCardIds);
    // Not awaited, so OnStart does not wait for the delay.
    CloseAfterAWhile();
}

Task<> HomesteadMissionChestPopupController::CloseAfterAWhile() {
    co_await Delay(AutoCloseDelay, StopToken());
    // The player may have claimed the chest during the delay; the result is then no longer
    // pending, and a second submit is avoided.
    if (Result().IsPending()) {
        PopupOnSubmitButtonClicked();
    }
}

}  // namespace brim::homestead
