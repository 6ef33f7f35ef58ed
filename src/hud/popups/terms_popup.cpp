/*
 * Shows the terms with two tappable links and one Accept button. A tap on the text becomes a link
 * index, then a GdprLinkType, then a page opened on the device. Accept raises OnApproved for the
 * controller and removes the popup.
 */
#include "hud/popups/terms_popup.h"

#include "engine/kit/kit.h"
#include "platform/device.h"

namespace brim::hud {

void GdprPopupText::Awake() {
    const auto label = Owner().Get<ui::Label>();
    label->StopsPointer = true;
    Owner().GetOrAdd<PointerListener>()->Clicked.Add(this, [this, label](const Pointer& pointer) {
        // A negative index means that the tap missed both links. Otherwise the index is cast
        // straight to the enum: 0 is TermOfUse, 1 is PrivacyPolicy. Changing the order of the
        // links in the text means changing the enum too.
        if (const int link = label->LinkAt(pointer.World()); link >= 0) {
            LinkClicked(static_cast<GdprLinkType>(link));
        }
    });
}

void TermsPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Welcome!");
    kit::Art(panel, "art/startup/emblem", {380, 380});
    kit::Text(panel, "Brim Field", theme::Huge);
    const auto body =
        kit::Paragraph(panel, "To play, please accept our\n<link>Terms of Use</link> and <link>Privacy Policy</link>.");
    body->Owner().Add<GdprPopupText>()->LinkClicked.Add(this, &TermsPopup::BodyTextOnLinkClicked);
    kit::PrimaryButton(panel, "Accept")->Clicked.Add(this, &TermsPopup::OnAgree);
}

void TermsPopup::BodyTextOnLinkClicked(GdprLinkType linkType) {
    // The addresses are read at the moment of the tap, so they only have to be set before the
    // player can reach the text.
    platform::Device::Current().OpenUrl(linkType == GdprLinkType::PrivacyPolicy ? PrivacyPolicyLink : TermOfUseLink);
}

void TermsPopup::OnAgree() {
    // Raised before the destruction, so that the listeners run while the popup still exists.
    OnApproved();
    Owner().Destroy();
}

}  // namespace brim::hud
