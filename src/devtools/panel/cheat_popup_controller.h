#pragma once

#include "hud/popups/popup_controller.h"

namespace brim::progress {
struct GameResourcesConfig;
}

namespace brim::devtools {

// Times are in hours.
struct CheatValues {
    float EnergyRespawnTime;
    int EnergyRewardCount;
    int EnergyCap;
    int InitHarvestingPerMin;
    int HarvestingPerStar;
    float HarvestingOfflineRateTi;
    float HarvestingRewardPeriod;
    float HarvestingUpdateUI;
    int StartNewUserCoins;
};

class ICheatPopup : public virtual hud::IPopup {
public:
    // Throws FormatException, naming the field that holds no number.
    virtual CheatValues Values() const = 0;
    virtual void ShowError(const std::string& text) = 0;
};

// Writes typed values into the live economy settings, all of them or none, until the game ends.
class CheatPopupController final
    : public hud::PopupController<ICheatPopup>,
      public frame::IControllerArgsProvider<std::shared_ptr<progress::GameResourcesConfig>> {
public:
    CheatPopupController(std::shared_ptr<ICheatPopup> popup, std::shared_ptr<hud::IAudioManager> audioManager)
        : PopupController(std::move(audioManager), nullptr, std::move(popup)) {}

    void SetArg(Args config) override { _config = std::move(config); }

protected:
    void PopupOnSubmitButtonClicked() override;

private:
    void Apply(const CheatValues& values) const;

    Args _config;
};

}  // namespace brim::devtools
