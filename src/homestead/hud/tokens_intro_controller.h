/*
 * Declares the controller that hands out the welcome tokens, and the popup controller it opens to
 * show them. The amount goes into the popup as the controller's argument. The popup's result
 * brings back the point of the claim button, where the flight of tokens starts.
 */
#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/popups/popup_controller.h"
#include "hud/rewardflight/atob_helper.h"
#include "hud/rewardflight/prize_controller.h"
#include "lobby/tutorial/screen_blocker_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::homestead {

// The bases are virtual, so a popup that also reaches them by another virtual path holds one copy
// of each.
class IHomesteadTokensIntroPopup : public virtual hud::IPopup, public virtual hud::IBesierPointable {
public:
    virtual void SetAmount(int amount) = 0;
};

// Waits for the open tile to reach its top layer, and then gives the starting gift, with the tokens that were
// put by. A player who has had it is not kept waiting.
class HomesteadTokensIntroController final : public hud::PrizeController {
public:
    HomesteadTokensIntroController(std::shared_ptr<IHomesteadService> service,
                                   std::shared_ptr<const hud::AtoBHelper> flights,
                                   std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                   std::shared_ptr<IHomesteadEconomicModel> economy,
                                   std::shared_ptr<IHomesteadCurrencyModel> tokens,
                                   std::shared_ptr<tiles::ITileBuilderModel> tile,
                                   std::shared_ptr<lobby::IScreenBlocker> screenBlocker)
        : hud::PrizeController(std::move(flights)),
          _service(std::move(service)),
          _analytics(std::move(analytics)),
          _economy(std::move(economy)),
          _tokens(std::move(tokens)),
          _tile(std::move(tile)),
          _screenBlocker(std::move(screenBlocker)) {}

private:
    // May complete the controller straight away, in which case whoever awaits it goes on without a
    // popup.
    void OnStart() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    // Started from HandleEvent and goes on over several awaits, so it checks for a stop after the
    // popup closes.
    Task<> GiveGift();

    // Keeps the flag that the gift was shown, and supplies the hidden coins that are added to it
    // and the seconds left for the report.
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadAnalyticsService> _analytics;
    // Supplies the base size of the gift, by the CurrencyIntro trigger.
    const std::shared_ptr<IHomesteadEconomicModel> _economy;
    // Read for the balance in the analytics event, after the credit has been made. The credit
    // itself goes through Credit.
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    // Its Height decides which layout change brings the gift.
    const std::shared_ptr<tiles::ITileBuilderModel> _tile;
    // Handed to HoldScreen together with the flight of the tokens.
    const std::shared_ptr<lobby::IScreenBlocker> _screenBlocker;
};

// Takes the number of tokens in the gift.
class HomesteadTokensIntroPopupController final
    : public hud::PopupController<IHomesteadTokensIntroPopup, hud::RVPopupControllerResult>,
      public frame::IControllerArgsProvider<int> {
public:
    HomesteadTokensIntroPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                        std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                        std::shared_ptr<IHomesteadTokensIntroPopup> popup)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)) {}

    // Passes the amount straight to the popup and keeps no copy.
    void SetArg(int amount) override { Popup->SetAmount(amount); }

private:
    std::string TriggeredBy() const override { return HomesteadConstants::TriggeredByHomesteadTokensIntro; }
    std::string PopupOpenSound() const override { return HomesteadAudioMap::PopupOpen; }
    std::string PopupCloseSound() const override { return HomesteadAudioMap::PopupClose; }
    // Copies the claim button's point into the result, as GiveGift needs it once the popup has
    // been awaited.
    void FillAdditionalFields(hud::RVPopupControllerResult& result) override { result.Point = Popup->Point(); }
};

}  // namespace brim::homestead
