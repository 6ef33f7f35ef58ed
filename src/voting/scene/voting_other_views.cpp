/*
 * Builds the small views around the voting: back and skip buttons, the intro popup and the prize
 * screen. Buttons made here pass their taps on through events, so the controllers never see the
 * kit's widgets. The prize screen is built once and reused: activating it fires the trigger that
 * closes the box again, and a tap on the box fires the one that opens it.
 */
#include "voting/scene/voting_other_views.h"

#include "engine/anim/animator.h"
#include "engine/kit/controls.h"
#include "engine/ui/canvas.h"
#include "hud/widgets/currency_formatter.h"
#include "hud/widgets/safe_screen.h"
#include "voting/common/voting_look.h"

namespace brim::voting {

void VotingOtherBackButtonView::Build(ui::Node& root) {
    const auto button = kit::RoundButton(hud::AddTopBar(root), "back");
    button->Owner().Place(anchor::Left);
    button->Clicked.Add(this, [this] { Clicked(); });
}

void VotingOtherSkipButton::Build(ui::Node& root) {
    const auto button = kit::SecondaryButton(hud::AddSafeScreen(root), "Skip");
    button->Owner().Place(anchor::Bottom, {0, theme::Margin}).SetSize({340, 124});
    button->Clicked.Add(this, [this] { Clicked(); });
}

void VotingOtherIntroPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Be the judge!", look::kAccent);
    kit::Art(panel, "art/voting/pair", {640, 400});
    kit::Paragraph(panel,
                   "Other players have built these tiles. Tap the one you like more, and fill the bar to win a gift!");
    _submitButton = kit::PrimaryButton(panel, "Let's vote");
    _closeButton = kit::CloseButton(panel);
}

void VotingItemPrizeView::Build(ui::Node& root) {
    // Starts without a picture or a text; Show fills in both.
    _icon = kit::Icon(root, {}, 150);
    _amount = kit::Text(root, {}, theme::Strong);
}

void VotingItemPrizeView::Show(std::int64_t value, progress::BrimfieldRewardTypes type) {
    _icon->Picture = kit::Picture(type == progress::BrimfieldRewardTypes::Packs ? "pack" : "coin");
    _amount->SetText(hud::CurrencyFormatter::Format(static_cast<double>(value)));
    // An amount of zero hides the whole item, so a round that pays one kind shows one.
    Owner().SetActive(value > 0);
}

void VotingPrizeScreenView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Thanks for voting!", look::kAccent);
    // Added before the row of items, so that the box comes first in the panel.
    AddBox(panel);
    auto& items = kit::Row(kit::Well(panel), 3 * theme::Gap);
    _firstItem = kit::Column(items, 0).Add<VotingItemPrizeView>();
    _secondItem = kit::Column(items, 0).Add<VotingItemPrizeView>();
    kit::PrimaryButton(panel, "Claim")->Clicked.Add(this, [this] { ClaimClicked(); });
}

namespace {

// Used both for the box on screen and for the picture prepared in SetActive; if the two sizes
// differed, the prepared one would not fit the drawing.
constexpr float kBoxSize = 320;

}  // namespace

void VotingPrizeScreenView::AddBox(ui::Node& panel) {
    const auto button = kit::BareButton(panel, "Box", {420, 420});
    const auto box = kit::Prize(button->Face(), "gift", kBoxSize);
    const auto confetti = kit::Confetti(button->Face());
    // The swing begins at up to 7 degrees and fades in a line: at t = 0.25 the limit is 3.5, and
    // from t = 0.5 the box rests until the loop starts over.
    const auto wiggle = [box](float t) { box->Owner().SetAngle(7 * std::sin(t * 50) * std::max(0.0f, 1 - 2 * t)); };
    const auto open = [box, confetti] {
        box->Picture = kit::Picture("gift_open");
        // A tap can catch the box in mid-swing, so its angle is set straight before the pulse.
        kit::Pulse(box->Owner().SetAngle(0));
        confetti->Play();
    };
    _animator = button->Owner().Add<Animator>();
    // Puts the closed picture back at the start of the state, since an earlier opening has left
    // the open one.
    _animator->AddState("Closed").OnTrigger("fade").Plays(1.6f, wiggle).Loops().At(0, [box] {
        box->Picture = kit::Picture("gift");
    });
    _animator->AddState("Open").OnTrigger("openprize").Holds(open);
    // Opening is handled here in full; BoxClicked merely tells the listener, which needs no part
    // in the animation.
    button->Clicked.Add(this, [this] {
        _animator->SetTrigger("openprize");
        BoxClicked();
    });
}

void VotingPrizeScreenView::SetActive(bool isActive) {
    ViewComponent::SetActive(isActive);
    if (isActive) {
        _animator->SetTrigger("fade");
        // The open box is rasterised beside the game while the closed one wiggles, so that opening it does not stall.
        if (const auto open = kit::Picture("gift_open")) {
            const Vec2 size(open->Size());
            // The longer side becomes kBoxSize, then the canvas scale turns it into screen pixels:
            // a picture of 640 by 480 gets the factor 0.5, so 320 by 240 at a canvas scale of 1.
            open->Prepare(size * (kBoxSize / std::max(size.x, size.y)) * ui::Canvas::ScaleFactor());
        }
    }
}

}  // namespace brim::voting
