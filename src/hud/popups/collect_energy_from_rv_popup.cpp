/*
 * Lays out the energy claim popup and writes the amount into the label that also marks where the
 * reward's flight begins. Build has to run before SetAmount and Point, since both go through that
 * label.
 */
#include "hud/popups/collect_energy_from_rv_popup.h"

#include <fmt/format.h>

namespace brim::hud {
namespace {

constexpr auto AmountFormat = "{0} PACK";

}  // namespace

void CollectEnergyFromRVPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Thanks for watching!");
    kit::Prize(panel, "pack");
    _amountText = kit::Text(panel, {}, theme::Huge);
    kit::Paragraph(panel, "Fresh energy for your next tile.");
    _submitButton = kit::PrimaryButton(panel, "Claim");
}

void CollectEnergyFromRVPopup::SetAmount(const std::string& amount) {
    _amountText->SetText(fmt::format(AmountFormat, amount));
}

BesierPointInput CollectEnergyFromRVPopup::Point() const {
    return PointOf(_amountText->Owner());
}

}  // namespace brim::hud
