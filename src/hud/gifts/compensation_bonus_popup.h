/*
 * Declares the popup that the gift's controller fills through ICompensationBonusPopup; the setters
 * and Point use widgets that Build creates, so Build has to come first.
 */
#pragma once

#include "hud/gifts/compensation_bonus_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::hud {

// A gift from the server: an apology or a present.
class CompensationBonusPopup final : public BasePopupDecorator, public ICompensationBonusPopup {
public:
    void SetCompensationBonusIcon(CombinationSkuId skuId) override;
    void AddRewardUnit(net::SkuId skuId, const std::string& amount) override;
    void SetTitle(net::BonusTypeId bonusTypeId) override;
    void SetMessage(net::BonusTypeId bonusTypeId) override;
    BesierPointInput Point() const override { return PointOf(_submitButton->Owner()); }

protected:
    void Build(ui::Node& root) override;
    void OnDisable() override;

private:
    // The row that holds the current gift's units. OnDisable empties it but keeps the row itself
    // for the next gift.
    std::shared_ptr<ui::Node> _rewardUnits;
    kit::Image _icon;
    kit::Label _title;
    kit::Label _message;
};

}  // namespace brim::hud
