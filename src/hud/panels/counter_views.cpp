/*
 * Lays out the counters and turns amounts into their texts. The pill holds the icon and the
 * number, and the tab below it holds the harvest rate or the refill countdown. Coins jump in size
 * when they are written, while the energy counter raises events that let its caption follow the
 * number.
 */
#include "hud/panels/counter_views.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/number_format.h"
#include "frame/text/time_text.h"
#include "hud/panels/hit_scaler.h"
#include "progress/manager/string_extensions.h"

namespace brim::hud {
namespace {

constexpr auto CoinsPerMinFormat = "{0} / HOUR";
constexpr float kIconSize = 116;

// Less than a coin reads as cents. Halves go to the even neighbour.
std::string HarvestText(double coins) {
    // 0.256 becomes 25.6, then 26, and reads "26C"; 12.34 becomes 123.4, then 123, and reads 12.3.
    return coins < 1 ? ToText(std::nearbyint(coins * 100)) + "C" : ToText(std::nearbyint(coins * 10) / 10);
}

}  // namespace

void CounterView::SetResourceAmount(double amount) {
    _amount->SetText(ToText(amount));
}

void CounterView::BuildPill(ui::Node& root, std::string_view icon) {
    auto style = theme::Card;
    style.Radius = root.Size().y;
    // Set in by a quarter of the icon, 29 units, so that the icon sticks out past the pill's left
    // end.
    auto& pill = kit::Panel(root, {}, style).Stretch({.Left = kIconSize / 4});
    _amount =
        pill.AddChild("Amount").Stretch({kIconSize * 0.75f, 24, 4, 10}).Add<ui::Label>("", theme::Strong.Sized(54));
    _icon = kit::Icon(root, icon, kIconSize);
    _icon->Owner().Place(anchor::Left, {0, 2});
}

kit::Label CounterView::BuildTab(ui::Node& root) {
    auto& tab = kit::Panel(root, {root.Size().x - kIconSize, 90}, ui::BoxStyle::Flat(theme::Night.WithAlpha(0.8f), 26));
    tab.Place(anchor::BottomRight, {-26, -50});
    return tab.AddChild("Info")
        .Stretch({14, 14, 42, 4})
        .Add<ui::Label>("", theme::Small.Sized(32).Tinted(theme::Cream));
}

void CoinsView::Build(ui::Node& root) {
    _infoCoinPerMin = BuildTab(root);
    BuildPill(root, "coin");
    // Has to follow BuildPill, which creates _amount.
    _coinScaler = _amount->Owner().Add<HitScaler>();
    _coinPerMinScaler = _infoCoinPerMin->Owner().Add<HitScaler>();
}

void CoinsView::SetCoinAmount(double amount) {
    // The number jumps on each write, even if the amount is the same as before.
    _coinScaler->Hit();
    _amount->SetText(progress::ToShortenedString(amount));
}

void CoinsView::SetCoinPerMin(double amount) {
    _coinPerMinScaler->Hit();
    _infoCoinPerMin->SetText(fmt::format(CoinsPerMinFormat, HarvestText(amount)));
}

void BlockBoxView::Build(ui::Node& root) {
    _timer = BuildTab(root);
    BuildPill(root, "pack");
    SetTimeValue({});
}

void BlockBoxView::SetResourceAmount(double amount) {
    CounterView::SetResourceAmount(amount);
    // Raised after the number is written, so a listener that sets the caption does so for the
    // number now on show.
    AmountShown(TruncateToInt(amount));
}

// No refill running, no empty tab.
void BlockBoxView::SetTimeValue(const std::string& text) {
    // The text alone is not enough to go by: when Build passes an empty text the label is already
    // empty, but the tab is still active and has to be hidden.
    if (text == _timer->Text() && _timer->Owner().Parent()->ActiveSelf() == !text.empty()) {
        return;
    }
    _timer->SetText(text);
    _timer->Owner().Parent()->SetActive(!text.empty());
    TimeValueChanged(text);
}

void BlockBoxView::UpdateNextEnergyTimer(TimeSpan timeLeft) {
    // Times that format to the same text stop in SetTimeValue and raise no event.
    SetTimeValue(frame::TimeSpanUtil::GetFormattedTime(timeLeft));
}

}  // namespace brim::hud
