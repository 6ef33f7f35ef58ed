/*
 * Lays out both popups from the same kit parts, and stores the buttons in the members inherited
 * from the popup base.
 */
#include "tiles/offers/free_decorations_popup_views.h"

namespace brim::tiles {

void FreeDecorationsPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Free decorations");
    kit::Prize(panel, "gift");
    kit::Paragraph(panel, "Watch a short video and decorate this whole tile for free.");
    _submitButton = kit::PrimaryButton(panel, "Watch", "video");
    _closeButton = kit::CloseButton(panel);
}

void FreeDecorationsClaimPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Thanks for watching!");
    kit::Prize(panel, "gift_open");
    kit::Paragraph(panel, "Every decoration on this tile is now free.");
    // Unlike the offer, this popup sets no _closeButton: submitting is the one button it builds.
    _submitButton = kit::PrimaryButton(panel, "Claim");
}

}  // namespace brim::tiles
