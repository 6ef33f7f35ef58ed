/*
 * Builds the top bar of the Homestead screens, with its back button, logo and token balance, and
 * the short-lived counters for rewards of the main game. The wallet makes an empty landing node
 * with the same placement as the back button and shares it with its counters, so their rewards
 * arrive there. A counter stays hidden until an amount is set, shows it, and fades out again.
 */
#include "homestead/hud/top_panel_views.h"

#include "engine/anim/tween.h"
#include "hud/widgets/currency_formatter.h"
#include "hud/widgets/safe_screen.h"

namespace brim::homestead {

namespace {

using progress::BrimfieldRewardTypes;

constexpr Vec2 kPillSize{290, 92};
constexpr float kPassingSeconds = 1.8f;

// Used by both the top panel and the wallet. A change here moves the button and the landing point
// together, which keeps flights on target.
ui::Node& AddBackButtonPlace(ui::Node& bar, std::string name) {
    return bar.AddChild(std::move(name)).Place(anchor::Left).SetSize(Vec2(theme::RoundButtonSize));
}

}  // namespace

void HomesteadBackButtonView::Build(ui::Node& root) {
    kit::RoundButton(root, "back")->Clicked.Add(this, [this] { Clicked(); });
    TokenLanding =
        root.AddChild("TokenLanding").Add<hud::AtoBRewardViewHandler>(BrimfieldRewardTypes::HomesteadCurrency, root);
    // Off until someone asks for it through the same setter.
    SetActiveTokensAtoBViewHandler(false);
}

void HomesteadCurrencyView::SetAmount(double amount) {
    _amount->SetText(hud::CurrencyFormatter::Format(amount));
}

void HomesteadLogoView::Build(ui::Node& root) {
    // The button is as large as the root, and the tab and the sign both sit on its face, so a
    // press on either counts.
    const auto button = kit::BareButton(root, "Sign", root.Size());
    button->Clicked.Add(this, [this] { Clicked(); });
    auto& tab = kit::Panel(button->Face(), {270, 100}, ui::BoxStyle::Flat(theme::Night.WithAlpha(0.8f), 26))
                    .Place(anchor::Bottom);
    _time = kit::IconCounter(tab, "clock", theme::Small.Sized(32).Tinted(theme::Cream));
    // Moves the label's parent, so that the clock icon and the time stay together.
    _time->Owner().Parent()->Place(anchor::Bottom, {0, 6});
    auto& sign = kit::Panel(button->Face(), {root.Size().x, 108}, theme::Raised(look::kAccent, 54)).Place(anchor::Top);
    kit::Text(sign, "Homestead", theme::OnColor(theme::Strong.Sized(56), look::kAccent))
        ->Owner()
        .SetAnchoredPosition({0, 5});
}

void HomesteadTopPanelView::Build(ui::Node& root) {
    auto& bar = hud::AddTopBar(root);
    BackButton = AddBackButtonPlace(bar, "BackButton").Add<HomesteadBackButtonView>();
    Logo = bar.AddChild("Logo").Place(anchor::Top, {0, -10}).SetSize({400, 164}).Add<HomesteadLogoView>();
    Currency = bar.AddChild("Tokens").Place(anchor::Right).SetSize(kPillSize).Add<HomesteadCurrencyView>();
}

void PassingCounter::Build(ui::Node& root) {
    BuildPill(root, _iconName);
    root.SetActive(false);
}

void PassingCounter::SetResourceAmount(double amount) {
    _amount->SetText(hud::CurrencyFormatter::Format(amount));
    // Stops a fade left from the last amount, whose OnComplete would hide the new one. If a second
    // amount comes 1.7 seconds after the first, the old fade would otherwise begin 0.1 seconds
    // later.
    tween::KillAll(Owner());
    Owner().SetAlpha(1).SetActive(true);
    kit::Pulse(Owner());
    // The amount stays for 1.8 seconds and fades over 0.3, so the counter is gone after about 2.1
    // seconds unless another amount restarts it.
    tween::FadeTo(Owner(), 0, 0.3f).After(kPassingSeconds).OnComplete([this] { SetActive(false); });
}

void HomesteadWalletView::Build(ui::Node& root) {
    // The bar lies over the screen, so it leaves presses to what is below it.
    auto& bar = hud::AddTopBar(root.SetTakesPointer(false));
    const auto landing = Shared(&AddBackButtonPlace(bar, "Landing"));
    auto& column = kit::Column(bar, theme::Gap).Place(anchor::TopLeft, {0, -2 * look::kBelowTopPanel + 60});
    for (const auto& [type, icon] :
         {std::pair(BrimfieldRewardTypes::Coins, "coin"), std::pair(BrimfieldRewardTypes::Packs, "pack"),
          std::pair(BrimfieldRewardTypes::Stars, "star")}) {
        column.AddChild(icon).SetSize(kPillSize).Add<PassingCounter>(type, icon, landing);
    }
}

}  // namespace brim::homestead
