/*
 * On submit, reads the form and copies its values into the shared economy settings. Input that
 * does not parse shows its message in the popup and skips the base class's submit step.
 */
#include "devtools/panel/cheat_popup_controller.h"

#include "progress/economy/game_resources_config.h"

namespace brim::devtools {

void CheatPopupController::PopupOnSubmitButtonClicked() {
    try {
        // Values parses the whole form before Apply writes its first setting, so a bad field
        // changes nothing.
        Apply(Popup->Values());
        // Clears the message left by an earlier failed try.
        Popup->ShowError({});
        PopupController::PopupOnSubmitButtonClicked();
    } catch (const FormatException& error) {
        Popup->ShowError(error.what());
    }
}

void CheatPopupController::Apply(const CheatValues& values) const {
    _config->EnergyTimerPeriod = values.EnergyRespawnTime;
    _config->EnergyRewardPerDuration = values.EnergyRewardCount;
    _config->MaxEnergyAmount = values.EnergyCap;
    _config->HarvestingCoinsPeriod = values.HarvestingRewardPeriod;
    _config->HarvestingCoinsUpdateUIPeriod = values.HarvestingUpdateUI;
    _config->OfflinePaidCoinsMultiplier = values.HarvestingOfflineRateTi;
    _config->StartCoinsForNewUsers = values.StartNewUserCoins;
    _config->StartCoinsPerPeriod = values.InitHarvestingPerMin;
}

}  // namespace brim::devtools
