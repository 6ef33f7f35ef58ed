/*
 * Builds the claim popup from the icon and remark that each subclass hands over, and words the
 * energy amount in packs.
 */
#include "hud/popups/claim_popups.h"

#include <fmt/format.h>

namespace brim::hud {
namespace {

constexpr auto AmountFormat = "{0} PACK";
constexpr auto AmountsFormat = "{0} PACKS";

}  // namespace

void CollectItemsFromRVPopup::BuildClaim(ui::Node& root, std::string_view icon, std::string remark) {
    auto& panel = kit::PopupPanel(root, "Thanks for watching!");
    kit::Prize(panel, icon);
    _amountText = kit::Text(panel, {}, theme::Huge);
    kit::Paragraph(panel, std::move(remark));
    _submitButton = kit::PrimaryButton(panel, "Claim");
}

void CollectEnergyFromRVPopup::SetAmount(const std::string& amount) {
    // The amount is already text, so only exactly "1" takes the singular: "1 PACK", but "0 PACKS"
    // and "3 PACKS". A format chosen while running needs fmt::runtime.
    CollectItemsFromRVPopup::SetAmount(fmt::format(fmt::runtime(amount == "1" ? AmountFormat : AmountsFormat), amount));
}

}  // namespace brim::hud
