/*
 * Declares the rare advisory, a popup controller whose result says whether the tile is to be
 * submitted. The tile's data comes in through SetArg and is kept for the report on closing, while
 * the rare count comes from the shared model. The small overrides supply the trigger name and the
 * sounds.
 */
#pragma once

#include "engine/di/container.h"
#include "homestead/model/homestead_constants.h"
#include "homestead/tile/tile_screen_contract.h"
#include "hud/popups/popup_controller.h"

namespace brim::homestead {

class IHomesteadAnalyticsService;
class IHomesteadRareModel;

class IHomesteadRareAdvisoryPopup : public virtual hud::IPopup {};

// Asks whether a tile that is short of rares should be submitted anyway. With enough, it says yes unseen.
class HomesteadRareAdvisoryController final : public hud::PopupController<IHomesteadRareAdvisoryPopup>,
                                              public frame::IControllerArgsProvider<HomesteadTileRenderData> {
public:
    // Both popups share one interface, so the tags are what tells them apart; only one of the two
    // is passed on to the base.
    HomesteadRareAdvisoryController(Identified<IHomesteadRareAdvisoryPopup, "Homestead"> popup,
                                    Identified<IHomesteadRareAdvisoryPopup, "Voting"> votingPopup,
                                    std::shared_ptr<IHomesteadRareModel> rareModel,
                                    std::shared_ptr<hud::IAudioManager> audio,
                                    std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                    std::shared_ptr<IHomesteadService> homesteadService);

    void SetArg(HomesteadTileRenderData data) override { _data = data; }

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadRareAdvisory; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::PopupOpen; }
    std::string PopupCloseSound() const override { return HomesteadAudioMap::PopupClose; }
    void OnStart() override;
    // Opening sends nothing; the report goes out on closing, when the player's choice is known.
    void SendOpenedPopupEvent() override {}
    void SendClosedPopupEvent() override;
    bool IsRareGoalMet() const;

    const std::shared_ptr<IHomesteadRareModel> _rareModel;
    const std::shared_ptr<IHomesteadAnalyticsService> _analyticsService;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    // Only MissionId is read, for the closing report; the rare test asks the quest and the model
    // instead.
    HomesteadTileRenderData _data;
};

}  // namespace brim::homestead
