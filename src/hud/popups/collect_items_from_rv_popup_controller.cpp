/*
 * Drives the claim popup for a video's reward. SetArg turns the amount into text and names the
 * cause for analytics, OnStart shows the popup with them, and the popup's point is copied into the
 * result. The energy variant wraps the same start and stop with the fade.
 */
#include "hud/popups/collect_items_from_rv_popup_controller.h"

#include "hud/popups/popup_manager_contract.h"
#include "progress/manager/string_extensions.h"

namespace brim::hud {

CollectItemsFromRVPopupController::CollectItemsFromRVPopupController(
    std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<services::IPopupAnalytics> analyticsService,
    std::shared_ptr<ICollectItemsFromRVPopup> popup)
    : PopupController(std::move(audioManager), nullptr, std::move(popup)),
      _analyticsService(std::move(analyticsService)) {}

void CollectItemsFromRVPopupController::OnStart() {
    // The text goes in before the popup is activated, so it does not appear with the "0" that
    // OnStop leaves behind.
    Popup->SetAmount(_amountTextArg);
    Popup->SetActive(true);
    _analyticsService->SendPopupOpenedEvent(_triggeredBy, true);
}

void CollectItemsFromRVPopupController::OnStop() {
    Popup->SetAmount("0");
    Popup->SetActive(false);
    _analyticsService->SendPopupClosedEvent(_triggeredBy, false, {});
}

void CollectItemsFromRVPopupController::FillAdditionalFields(RVPopupControllerResult& result) {
    result.Point = Popup->Point();
}

void CollectCoinsFromRVPopupController::SetArg(float coins) {
    // Coins are shortened for display, while packs are written out in full, because the energy
    // popup compares the text with "1".
    _amountTextArg = progress::ToShortenedString(coins);
    _triggeredBy = "RV Claim Coins";
}

CollectEnergyFromRVPopupController::CollectEnergyFromRVPopupController(
    std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<services::IPopupAnalytics> analyticsService,
    Identified<ICollectItemsFromRVPopup, "Energy"> popup, std::shared_ptr<hud::IPopupManager> popupManager)
    : CollectItemsFromRVPopupController(std::move(audioManager), std::move(analyticsService), std::move(popup.Value)),
      _popupManager(std::move(popupManager)) {}

void CollectEnergyFromRVPopupController::SetArg(int packs) {
    _amountTextArg = std::to_string(packs);
    _triggeredBy = "RV Claim Energy";
}

void CollectEnergyFromRVPopupController::OnStart() {
    // The fade is switched on before the popup appears, and in OnStop off before it goes. The
    // coins variant leaves the fade to whoever opened it.
    _popupManager->SetFadeActive(true);
    CollectItemsFromRVPopupController::OnStart();
}

void CollectEnergyFromRVPopupController::OnStop() {
    _popupManager->SetFadeActive(false);
    CollectItemsFromRVPopupController::OnStop();
}

}  // namespace brim::hud
