/*
 * Draws a campaign's widget and keeps its bar readable. Build lays out a badge with the icon above
 * a dark card with the bar and the timer, all on one button whose click is passed on as the view's
 * event. Progress and its text arrive separately, and either one goes through ShowOnBar, which
 * places the caption anew. A gain is shown by calling SetNumber and then PlayProgressAnimation.
 */
#include "liveops/views/campaign_widget.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"

namespace brim::liveops {
namespace {

constexpr auto NumberFormat = "+{0}";
constexpr float kBadgeSize = 144;
// Shared by the rise and the fade, so the number vanishes just as it arrives.
constexpr float kNumberSeconds = 1.2f;
constexpr Vec2 kNumberRise{0, 70};
constexpr Vec2 kTimerBelowBar{0, 3};

}  // namespace

void ShowOnBar(kit::ProgressBar& bar, float value, const std::string& text) {
    bar.SetFillAmount(value);
    bar.Caption()->SetText(text);
    // Read back from the bar, so the caption follows the fill that the bar really holds.
    const float amount = bar.FillAmount();
    // The fill starts as a dot of the track's height and grows to the track's width, within a rim of a tenth.
    const Vec2 size = bar.Owner().Size();
    const float rim = size.y / 10;
    const float dot = size.y - 2 * rim;
    // Where the fill ends, as a share of the bar's width. On a bar of 200 by 40 the rim is 4 and
    // the dot 32, so a half gives (4 + 96 + 16) / 200 = 0.58. An empty bar gives 0 and leaves the
    // whole width to the caption.
    const float end = amount > 0 ? (rim + amount * (size.x - 2 * rim) + dot * (1 - amount)) / size.x : 0;
    // From a half upwards the caption spans the fill, here 0 to 0.58; below that it spans the
    // rest. At a quarter the fill ends at 0.38 and the caption takes 0.38 to 1.
    const bool onFill = amount >= 0.5f;
    bar.Caption()
        ->Owner()
        .SetAnchors(onFill ? Vec2() : Vec2(end, 0), onFill ? Vec2(end, 1) : Vec2(1, 1))
        .SetSizeDelta({});
}

void CampaignWidgetView::Build(ui::Node& root) {
    const float width = root.Size().x;
    const auto button = kit::BareButton(root, "Icon", root.Size());
    button->Clicked.Add(this, [this] { Clicked(); });
    auto& face = button->Face();

    auto& badge = kit::Panel(face, Vec2(kBadgeSize), theme::Raised(_look.Accent, kBadgeSize / 2)).Place(anchor::Top);
    _icon = kit::Icon(badge, _look.Icon, kBadgeSize * 0.74f);
    _icon->Owner().SetAnchoredPosition({0, 8});
    _sparkles = kit::Sparkles(badge);

    auto& card =
        kit::Panel(face, {width, 88}, ui::BoxStyle::Flat(theme::Night.WithAlpha(0.85f), 24)).Place(anchor::Bottom);
    _progressBar = kit::Bar(card, {width - 12, 44}, _look.Accent);
    _progressBar->Owner().Place(anchor::Top, {0, -6});
    _timer = kit::TextIn(card, {width - 20, 36}, {}, theme::Small.Sized(30).Tinted(Color::White()));
    _timer->Owner().Place(anchor::Bottom, kTimerBelowBar);

    _numberText = kit::Text(badge, {}, theme::OnColor(theme::Strong));
    _numberText->Owner().SetAlpha(0);
}

void CampaignWidgetView::ShowBar(bool shown) {
    _progressBar->Owner().SetActive(shown);
    _timer->Owner().Place(shown ? anchor::Bottom : anchor::Center, shown ? kTimerBelowBar : Vec2());
}

void CampaignWidgetView::SetNumber(int value) {
    _numberText->SetText(fmt::format(NumberFormat, value));
}

void CampaignWidgetView::PlayProgressAnimation() {
    kit::Pulse(_icon->Owner());
    _sparkles->Play();
    // Alpha and position are reset first, since the last run left the number raised and invisible.
    auto& number = _numberText->Owner().SetAlpha(1).SetAnchoredPosition({});
    tween::MoveTo(number, kNumberRise, kNumberSeconds);
    tween::FadeTo(number, 0, kNumberSeconds, ease::InQuad);
}

}  // namespace brim::liveops
