/*
 * Lays out the popup for an empty token balance, its variant with a video on offer, and the
 * welcome gift popup. The out-of-tokens base builds the whole panel and calls AddOffer part-way,
 * so the video variant adds its button without repeating the layout. Clicks on the back and video
 * buttons are passed on as the popups' own events. The setters write into labels made during
 * Build, so Build has to run before them.
 */
#include "homestead/hud/token_popups.h"

#include "engine/text/number_format.h"
#include "homestead/hud/homestead_look.h"
#include "hud/widgets/currency_formatter.h"

namespace brim::homestead {

namespace {

constexpr Vec2 kWideButton{620, theme::ButtonSize.y};

}  // namespace

void HomesteadOutOfTokensPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Out of tokens", look::kAccent);
    kit::Prize(panel, "token", 230);
    kit::Paragraph(panel, "Every star that you earn on the maps brings more tokens.");
    // Called before the back button is added, so an offer goes into the panel ahead of the way
    // back.
    AddOffer(panel);
    const auto back = kit::SecondaryButton(panel, "Back to map", "maps");
    back->Owner().SetSize(kWideButton);
    back->Clicked.Add(this, [this] { BackToMapClicked(); });
    _closeButton = kit::CloseButton(panel);
}

void HomesteadOutOfTokensVideoPopupView::AddOffer(ui::Node& panel) {
    const auto watch = kit::PrimaryButton(panel, "Watch", "video");
    watch->Owner().SetSize(kWideButton);
    watch->Clicked.Add(this, [this] { AdRewardSubmitted(); });
    // Keeps the button's own caption, so that SetRvTokenRewardValue can replace its text with the
    // size of the reward.
    _reward = watch->Owner().Find("Caption")->Get<ui::Label>();
}

void HomesteadOutOfTokensVideoPopupView::SetRvTokenRewardValue(float tokens) {
    _reward->SetText(fmt::format("+{0} TOKENS", ToText(tokens)));
}

void HomesteadTokensIntroPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "A welcome gift", look::kAccent);
    kit::Prize(panel, "token");
    _amount = kit::Text(panel, {}, theme::Huge);
    kit::Paragraph(panel, "Tokens buy the cards that decorate your tile. Earn more with stars on the maps!");
    _submitButton = kit::PrimaryButton(panel, "Claim");
}

void HomesteadTokensIntroPopup::SetAmount(int amount) {
    _amount->SetText(hud::CurrencyFormatter::Format(amount));
}

}  // namespace brim::homestead
