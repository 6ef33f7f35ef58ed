/*
 * Builds the widget and the banner from kit parts and animates the widget's plate. AddButton
 * supplies the pressable face on which each Build lays out the rest and fills _timer and _landing.
 * The widget's animator then alternates between timer and amount, with each state setting its look
 * through BlendToAmount, and a gain breaks in with a rising label.
 */
#include "homestead/hud/entry_views.h"

#include <algorithm>

#include "engine/anim/ease.h"
#include "engine/ui/layout.h"
#include "hud/widgets/currency_formatter.h"

namespace brim::homestead {

namespace {

constexpr float kBadgeSize = 160;
// A full round of the plate takes 3 + 0.25 + 3 + 0.25 = 6.5 seconds.
constexpr float kHoldSeconds = 3;
constexpr float kTurnSeconds = 0.25f;

}  // namespace

ui::Node& HomesteadEntryView::AddButton(ui::Node& root) {
    const auto button = kit::BareButton(root, "Enter", root.Size());
    // Passes the button's press on to the view's own event, the one controllers listen to.
    button->Clicked.Add(this, [this] { Clicked(); });
    return button->Face();
}

void HomesteadWidget::Build(ui::Node& root) {
    auto& face = AddButton(root);
    _landing =
        Shared(&kit::Panel(face, Vec2(kBadgeSize), theme::Raised(look::kAccent, kBadgeSize / 2)).Place(anchor::Top));
    kit::Icon(*_landing, "art/homestead/emblem", kBadgeSize * 0.76f)->Owner().SetAnchoredPosition({0, 14});

    auto& plate = kit::Panel(face, {root.Size().x, 62}, ui::BoxStyle::Flat(theme::Night.WithAlpha(0.85f), 24))
                      .Place(anchor::Bottom, {0, 8});
    const auto style = theme::Small.Sized(34).Tinted(Color::White());
    _timer = kit::TextIn(plate, plate.Size() - 16.0f, {}, style);
    _amount = kit::IconCounter(plate, "token", style);
    _added = kit::Text(*_landing, {}, theme::OnColor(theme::Strong));
    // Comes last, because AddAnimator blends at once and needs all three labels to exist.
    AddAnimator(root);
}

void HomesteadWidget::AddAnimator(ui::Node& root) {
    _animator = root.Add<Animator>();
    _animator->AddState("Timer").Holds(kHoldSeconds, [this] { BlendToAmount(0); }).Then("TimerToAmount");
    _animator->AddState("TimerToAmount").Plays(kTurnSeconds, [this](float t) { BlendToAmount(t); }).Then("Amount");
    _animator->AddState("Amount").Holds(kHoldSeconds, [this] { BlendToAmount(1); }).Then("AmountToTimer");
    _animator->AddState("AmountToTimer").Plays(kTurnSeconds, [this](float t) { BlendToAmount(1 - t); }).Then("Timer");
    const auto rise = [this](float t) {
        BlendToAmount(1);
        // Has to follow BlendToAmount, which sets this label's alpha to 0. At t = 0.5 the usual
        // quadratic curves give a height of 52.5 and an alpha of 0.75.
        _added->Owner().SetAnchoredPosition({0, 70 * ease::OutQuad(t)}).SetAlpha(1 - ease::InQuad(t));
    };
    _animator->AddState("Adding").OnTrigger("AddCoins").Plays(1.2f, rise).Then("Amount");
    BlendToAmount(0);
}

// The timer fades out in the first half of a turn and the amount in during the second, so that the two never show
// on one another.
void HomesteadWidget::BlendToAmount(float share) {
    // Share 0.25 gives timer 0.5 and amount 0; share 0.5 hides both; share 0.75 gives timer 0 and
    // amount 0.5.
    const float timer = std::clamp(1 - 2 * share, 0.0f, 1.0f);
    const float amount = std::clamp(2 * share - 1, 0.0f, 1.0f);
    _timer->Owner().SetAlpha(timer);
    _amount->Owner().Parent()->SetAlpha(amount);
    // Clears a gain left on the badge when another state takes over.
    _added->Owner().SetAlpha(0);
}

void HomesteadWidget::SetCurrencyAmount(double amount) {
    _amount->SetText(hud::CurrencyFormatter::Format(amount));
}

void HomesteadWidget::ShowAddedCoins(double addedCoinsAmount) {
    _added->SetText(fmt::format("+{0}", hud::CurrencyFormatter::Format(addedCoinsAmount)));
    _animator->SetTrigger("AddCoins");
}

void HomesteadWidget::SetResourceAmount(double amount) {
    // Jumps to the amount, so that the new balance is seen whatever the plate was showing.
    _animator->Play("Amount");
    SetCurrencyAmount(amount);
    kit::Pulse(*_landing);
}

void HomesteadBanner::Build(ui::Node& root) {
    auto& card = kit::Panel(AddButton(root), root.Size(), theme::Raised(look::kAccent));
    _landing = Shared(&card);
    kit::Icon(card, "art/homestead/emblem", 160)->Owner().Place(anchor::Left, {30, 6});

    auto& words = kit::Column(card, 0).Place(anchor::Left, {220, 6});
    words.Get<ui::Layout>()->Alignment = anchor::Left;
    kit::Text(words, "Homestead", theme::OnColor(theme::Strong.Sized(68), look::kAccent));
    _timer = kit::IconCounter(words, "clock", theme::OnColor(theme::Small, look::kAccent));

    auto& play = kit::Panel(card, {240, 112}, theme::Raised(theme::Green)).Place(anchor::Right, {-theme::Gap, 4});
    kit::Text(play, "Play", theme::OnColor(theme::Strong, theme::Green))->Owner().SetAnchoredPosition({0, 5});
}

}  // namespace brim::homestead
