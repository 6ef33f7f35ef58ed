#include "liveops/halloween/halloween_views.h"

#include <fmt/core.h>

#include "engine/time/clock.h"
#include "frame/text/time_text.h"
#include "liveops/crm/crm_campaign_contract.h"

namespace brim::liveops {
namespace {

constexpr auto kTimerPresentTime = TimeSpan::FromSeconds(10);
constexpr auto kCounterPresentTime = TimeSpan::FromSeconds(5);
constexpr Color kPumpkin = Color::Hex(0xFF8A2B);

}  // namespace

void HalloweenWidgetView::SetTime(const std::string& time) {
    _time = time;
    const auto turn = _currentlyPresentedTimer ? kTimerPresentTime : kCounterPresentTime;
    if (CanShowCounter && game_clock::RealTime() - _presentedSince > turn) {
        Present(!_currentlyPresentedTimer);
    }
    ShowFace();
}

void HalloweenWidgetView::SetProgressText(const std::string& text) {
    _counter = text;
    ShowFace();
}

void HalloweenWidgetView::SetResourceAmount(double /*amount*/) {
    Present(false);
    SetNumber(1);
    PlayProgressAnimation();
}

void HalloweenWidgetView::Present(bool timer) {
    if (std::exchange(_currentlyPresentedTimer, timer) != timer) {
        kit::Pulse(_timer->Owner());
    }
    _presentedSince = game_clock::RealTime();
    ShowFace();
}

// Until the first pumpkin is found there is nothing to fill, so the card shows the time alone.
void HalloweenWidgetView::ShowFace() {
    ShowBar(CanShowCounter);
    CampaignWidgetView::SetTime(_currentlyPresentedTimer || !CanShowCounter ? _time : _counter);
}

void HalloweenBanner::Build(ui::Node& root) {
    const auto button = kit::BareButton(root, "Banner", root.Size());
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

void HalloweenBanner::SetProgress(int progress, int goal) {
    _progressSlider->Caption()->SetText(fmt::format("{0}/{1}", progress, goal));
    _progressSlider->SetFillAmount(FractionOf(progress, goal));
}

}  // namespace brim::liveops
