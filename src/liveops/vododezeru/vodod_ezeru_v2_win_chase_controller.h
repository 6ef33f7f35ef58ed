/*
 * Fills the prize popup from the first due chase, copied when the argument is set, so the popup
 * keeps its amounts even if the service moves on.
 */
#pragma once

#include "liveops/crm/crm_popup_controllers.h"
#include "liveops/vododezeru/vodod_ezeru_v2_contract.h"
#include "liveops/vododezeru/vodod_ezeru_v2_views.h"

namespace brim::liveops {

// Shows the chest that is due. It is the caller who marks it and pays it.
class VododEzeruV2WinChaseController final
    : public CrmPrizePopupController<IVododEzeruV2PrizeReachedPopup>,
      public frame::IControllerArgsProvider<std::shared_ptr<IVododEzeruV2Service>> {
public:
    using CrmPrizePopupController::CrmPrizePopupController;

    void SetArg(std::shared_ptr<IVododEzeruV2Service> service) override {
        // A chest must be due, or value() throws std::bad_optional_access. The chase is read
        // before the service pointer is moved away.
        _chase = service->DueChase().value();
        _campaignService = std::move(service);
    }

private:
    void SetUp() override {
        Popup->SetCoinsReward(_chase.Coins);
        Popup->SetPacksReward(_chase.Packs);
        Popup->SetChaseIndex(_chase.Index);
    }

    // Closing counts as claiming here, so it plays the claim sound.
    std::string PopupCloseSound() const override { return _campaignService->AudioConfig().SubmitWinPopupSound; }

    Chase _chase;
};

}  // namespace brim::liveops
