/*
 * Builds an invitation with a picture, a text and two buttons, and lets its controller replace the
 * words, logo and accent. Build has to run before the text and logo are read or set, since it
 * creates the label and image behind them.
 */
#pragma once

#include "hud/popups/base_crm_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::hud {

// An invitation to a feature, which brings its own logo and words.
class CrmPopup final : public BasePopupDecorator, public ICrmPopup {
public:
    std::string Descriptions() const override { return _description->Text(); }
    void SetDescriptions(const std::string& text) override { _description->SetText(text); }
    Sprite LogoIcon() const override { return _icon->Picture; }
    void SetLogoIcon(Sprite icon) override { _icon->Picture = std::move(icon); }
    void SetAccent(Color accent) override { kit::SetPopupAccent(Owner(), accent); }

protected:
    void Build(ui::Node& root) override {
        auto& panel = kit::PopupPanel(root, "Something new!");
        // The gift is only the first picture; SetLogoIcon puts the feature's own in its place.
        _icon = kit::Prize(panel, "gift", 300);
        _description = kit::Paragraph(panel);
        _submitButton = kit::PrimaryButton(panel, "Play now");
        _closeButton = kit::CloseButton(panel);
    }

private:
    kit::Label _description;
    kit::Image _icon;
};

}  // namespace brim::hud
