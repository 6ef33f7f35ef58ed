#pragma once

#include "frame/view_component.h"
#include "hud/popups/terms_popup_controller.h"

namespace brim::hud {

// In the order in which the text has them.
enum class GdprLinkType { TermOfUse, PrivacyPolicy };

class IGdprLink {
public:
    virtual ~IGdprLink() = default;

    Event<GdprLinkType> LinkClicked;
};

// Reports taps on the links of its object's label.
class GdprPopupText final : public Component, public IGdprLink {
protected:
    void Awake() override;
};

// There is no way to decline: start-up waits here.
class TermsPopup final : public frame::ViewComponent, public ITermsPopup {
protected:
    void Build(ui::Node& root) override;

private:
    void BodyTextOnLinkClicked(GdprLinkType linkType);
    void OnAgree();
};

}  // namespace brim::hud
