#pragma once

#include "hud/popups/popup.h"
#include "hud/popups/update_popup_controller.h"

namespace brim::hud {

// Stays open after its link to the store, until the player leaves it.
class UpdatePopupView final : public BasePopupDecorator, public IUpdatePopup {
protected:
    void Build(ui::Node& root) override {
        auto& panel = kit::PopupPanel(root, "Update available");
        kit::Prize(panel, "art/hud/update", 280);
        kit::Paragraph(panel, "A new version of Brim Field is waiting in the store.");
        kit::PrimaryButton(panel, "Update")->Clicked.Add(this, [this] { UpdateClicked(); });
        _submitButton = kit::SecondaryButton(panel, "Later");
        _closeButton = kit::CloseButton(panel);
    }
};

}  // namespace brim::hud
