/*
 * Dresses the background and the tile celebration for Halloween, alternates the widget's text and
 * lays out the banner. The widget keeps the latest time and counter strings, and has no timer of
 * its own: turns change when SetTime is called. Present picks the side and restarts its turn, and
 * ShowFace writes the string that is due.
 */
#include "liveops/halloween/halloween_views.h"

#include <fmt/core.h>

#include "engine/time/clock.h"
#include "frame/text/time_text.h"
#include "liveops/crm/crm_campaign_contract.h"
#include "tiles/views/feature_looks.h"

namespace brim::liveops {
namespace {

// The least length of a turn, since a change waits for the next SetTime: the countdown stays for
// 10 seconds, the counter for 5.
constexpr auto kTimerPresentTime = TimeSpan::FromSeconds(10);
constexpr auto kCounterPresentTime = TimeSpan::FromSeconds(5);
constexpr Color kPumpkin = Color::Hex(0xFF8A2B);
constexpr Color kWitchPurple = Color::Hex(0x9A5BE0);
constexpr ui::BoxStyle kNightSky{.Top = Color::Hex(0x261A4F), .Bottom = Color::Hex(0xB0609A)};

constexpr tiles::Ornament kStars[] = {{{0.12f, 0.86f}, 44, 0.9f}, {{0.34f, 0.78f}, 28, 0.6f},
                                      {{0.56f, 0.83f}, 36, 0.8f}, {{0.05f, 0.62f}, 30, 0.5f},
                                      {{0.95f, 0.60f}, 40, 0.7f}, {{0.45f, 0.70f}, 24, 0.5f}};
constexpr tiles::Ornament kBats[] = {{{0.68f, 0.76f}, 120, 1}, {{0.88f, 0.69f}, 84, 1}};

}  // namespace

void AddHalloweenLooks(tiles::BackgroundView& background, tiles::WellDoneEffect& wellDone) {
    auto& night = background.AddLook(core::GameFeature::Halloween);
    night.Add<ui::Box>(kNightSky);
    tiles::Scatter(night, "sparkle", kStars);
    // Both anchors are the same point, which pins the moon at 0.78 of the width and 0.75 of the
    // height.
    kit::Icon(night, "art/tiles/moon", 380)->Owner().SetAnchors({0.78f, 0.75f}, {0.78f, 0.75f});
    tiles::Scatter(night, "art/tiles/cloud", tiles::kClouds, kWitchPurple.WithAlpha(0.45f));
    tiles::Scatter(night, "art/tiles/bat", kBats);

    wellDone.AddLook(core::GameFeature::Halloween)
        .Add<tiles::Celebration>(std::vector{kPumpkin, kWitchPurple, theme::Gold}, kit::Picture("art/tiles/bat"));
}

void HalloweenWidgetView::SetTime(const std::string& time) {
    _time = time;
    const auto turn = _currentlyPresentedTimer ? kTimerPresentTime : kCounterPresentTime;
    // The turn must be exceeded, not just reached: a countdown shown since second 100 stays at 110
    // and gives way at 111. While CanShowCounter is false the start of the turn is not renewed, so
    // the change can come on the first call after it becomes true.
    if (CanShowCounter && game_clock::RealTime() - _presentedSince > turn) {
        Present(!_currentlyPresentedTimer);
    }
    ShowFace();
}

void HalloweenWidgetView::SetProgressText(const std::string& text) {
    _counter = text;
    ShowFace();
}

// Brings the counter forward for a fresh turn when a pumpkin lands. The amount is ignored and the
// number is a fixed 1; the counter string itself comes through SetProgressText.
void HalloweenWidgetView::SetResourceAmount(double /*amount*/) {
    Present(false);
    SetNumber(1);
    PlayProgressAnimation();
}

void HalloweenWidgetView::Present(bool timer) {
    // The exchange stores the new side and returns the old one, so the pulse plays only on a real
    // change. Several pumpkins in a row merely prolong the counter's turn.
    if (std::exchange(_currentlyPresentedTimer, timer) != timer) {
        kit::Pulse(_timer->Owner());
    }
    _presentedSince = game_clock::RealTime();
    ShowFace();
}

// Until the first pumpkin is found there is nothing to fill, so the card shows the time alone.
void HalloweenWidgetView::ShowFace() {
    ShowBar(CanShowCounter);
    // The base must be named here: a plain SetTime would call the override, which calls ShowFace
    // again without end.
    CampaignWidgetView::SetTime(_currentlyPresentedTimer || !CanShowCounter ? _time : _counter);
}

void HalloweenBanner::Build(ui::Node& root) {
    const auto button = kit::BareButton(root, "Banner", root.Size());
    // The inner Clicked is the banner's own event, raised whenever the button's is.
    button->Clicked.Add(this, [this] { Clicked(); });
    auto& face = button->Face();
    kit::Art(face, "art/liveops/halloween_banner", root.Size());
    kit::Icon(face, kHalloweenLook.Icon, 170)->Owner().Place(anchor::Left, {30, 0});
    kit::Text(face, std::string(kHalloweenLook.Title), theme::OnColor(theme::Strong))
        ->Owner()
        .Place(anchor::TopLeft, {230, -24});
    _progressSlider = kit::Bar(face, {420, 60}, kPumpkin);
    _progressSlider->Owner().Place(anchor::BottomLeft, {230, 34});

    auto& clock = kit::Row(face).Place(anchor::BottomRight, {-32, 36});
    _timerText = kit::IconCounter(clock, "clock", theme::OnColor(theme::Small));
}

void HalloweenBanner::SetTimer(TimeSpan left) {
    _timerText->SetText(frame::TimeExtension::ToTotalHoursMinSec(left, CrmCampaignConstants::DaysCollapseForTimerView));
}

// Writes to the bar that Build creates, so it needs Build to have run.
void HalloweenBanner::SetProgress(int progress, int goal) {
    _progressSlider->Caption()->SetText(fmt::format("{0}/{1}", progress, goal));
    _progressSlider->SetFillAmount(FractionOf(progress, goal));
}

}  // namespace brim::liveops
