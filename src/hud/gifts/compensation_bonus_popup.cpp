/*
 * Draws the gift popup. Build makes the fixed widgets, and the setters then fill them for the gift
 * at hand: the texts follow from the bonus type, the large icon from the gift as a whole, and the
 * small ones from the single units. The units are added anew for each gift, so OnDisable clears
 * them while the other widgets stay to be overwritten.
 */
#include "hud/gifts/compensation_bonus_popup.h"

namespace brim::hud {
namespace {

struct GiftTexts {
    std::string Title;
    std::string Message;
};

GiftTexts TextsOf(net::BonusTypeId type) {
    switch (type) {
        case net::BonusTypeId::Compensation:
            return {"Sorry", "here's a gift on us \nto make up for the \ninconvenience!"};
        case net::BonusTypeId::Promotion: return {"Hi there!", "Here's a gift on us!"};
        // A type without texts of its own leaves the title and the message empty.
        default: return {};
    }
}

std::string_view IconOf(CombinationSkuId gift) {
    switch (gift) {
        case CombinationSkuId::Coins: return "coin";
        case CombinationSkuId::Packs: return "pack";
        case CombinationSkuId::HomesteadCurrency: return "token";
        // A gift of several kinds, such as CompensationMultipleReward, has no single picture and
        // gets the general one.
        default: return "gift";
    }
}

std::string_view IconOf(net::SkuId unit) {
    switch (unit) {
        case net::SkuId::Coins: return "coin";
        case net::SkuId::Packs: return "pack";
        case net::SkuId::HomesteadCurrency: return "token";
        default: return "gift";
    }
}

}  // namespace

void CompensationBonusPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, {});
    _title = panel.Find("Title")->Get<ui::Label>();
    _message = kit::Paragraph(panel);
    // This picture stands until SetCompensationBonusIcon replaces it.
    _icon = kit::Prize(panel, "gift");
    _rewardUnits = Shared(&kit::Row(kit::Well(panel), 2 * theme::Gap));
    _submitButton = kit::PrimaryButton(panel, "Collect");
    _closeButton = kit::CloseButton(panel);
}

void CompensationBonusPopup::OnDisable() {
    // Hidden at once, since the next gift may open before the frame ends.
    for (const auto& unit : _rewardUnits->Children()) {
        unit->SetActive(false);
    }
    _rewardUnits->DestroyChildren();
}

void CompensationBonusPopup::SetCompensationBonusIcon(CombinationSkuId skuId) {
    _icon->Picture = kit::Picture(IconOf(skuId));
}

void CompensationBonusPopup::AddRewardUnit(net::SkuId skuId, const std::string& amount) {
    // Each call appends one more counter to the row, so a unit set twice would show twice.
    kit::IconCounter(*_rewardUnits, IconOf(skuId))->SetText(amount);
}

void CompensationBonusPopup::SetTitle(net::BonusTypeId bonusTypeId) {
    _title->SetText(TextsOf(bonusTypeId).Title);
}

void CompensationBonusPopup::SetMessage(net::BonusTypeId bonusTypeId) {
    _message->SetText(TextsOf(bonusTypeId).Message);
}

}  // namespace brim::hud
