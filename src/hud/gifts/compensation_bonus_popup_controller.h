/*
 * Carries one gift to its popup and the player's answer back. SetArg stores the gift and has to
 * come before OnStart, which copies its icon, units and texts into the popup. When the result is
 * made, FillAdditionalFields adds the point from which the rewards are to fly. The controller
 * knows the popup only as ICompensationBonusPopup, so the drawing can change without it.
 */
#pragma once

#include "engine/text/number_format.h"
#include "hud/gifts/combination_bonuses.h"
#include "hud/popups/popup_controller.h"
#include "net/bonuses/user_bonus_dto.h"

namespace brim::hud {

struct CompensationBonusPopupDto {
    std::int64_t BonusId = 0;
    // The type is written with its namespace because the member bears the same name: unqualified,
    // the name would change its meaning inside the struct, which C++ does not allow.
    hud::CombinationSkuId CombinationSkuId = hud::CombinationSkuId::None;
    net::BonusTypeId BonusTypeId = net::BonusTypeId::None;
    std::vector<net::UserBonusSkuUnitDto> BenefitSkuUnits;
};

struct CompensationBonusControllerResult : RVPopupControllerResult {
    using RVPopupControllerResult::RVPopupControllerResult;
};

class ICompensationBonusPopup : public virtual IPopup, public virtual IBesierPointable {
public:
    virtual void SetCompensationBonusIcon(CombinationSkuId skuId) = 0;

    // The units last until the popup is hidden.
    virtual void AddRewardUnit(net::SkuId skuId, const std::string& amount) = 0;

    virtual void SetTitle(net::BonusTypeId bonusTypeId) = 0;
    virtual void SetMessage(net::BonusTypeId bonusTypeId) = 0;
};

// Shows one gift, and ends with whether the player takes it and with the point from which it flies.
class CompensationBonusPopupController final
    : public hud::PopupController<ICompensationBonusPopup, CompensationBonusControllerResult>,
      public frame::IControllerArgsProvider<CompensationBonusPopupDto> {
public:
    CompensationBonusPopupController(std::shared_ptr<IAudioManager> audio,
                                     std::shared_ptr<ICompensationBonusPopup> popup)
        : PopupController(std::move(audio), nullptr, std::move(popup)) {}

    void SetArg(CompensationBonusPopupDto gift) override { _gift = std::move(gift); }

protected:
    void OnStart() override {
        Popup->SetCompensationBonusIcon(_gift.CombinationSkuId);
        for (const auto& unit : _gift.BenefitSkuUnits) {
            Popup->AddRewardUnit(unit.SkuType(), ToText(unit.skuData.amount));
        }
        Popup->SetTitle(_gift.BonusTypeId);
        Popup->SetMessage(_gift.BonusTypeId);
        // The base start comes last, when the popup already holds this gift's content.
        PopupController::OnStart();
    }

    // The point is asked of the popup itself at the time of the answer, so it follows the button's
    // actual place.
    void FillAdditionalFields(CompensationBonusControllerResult& result) override { result.Point = Popup->Point(); }

private:
    CompensationBonusPopupDto _gift;
};

}  // namespace brim::hud
