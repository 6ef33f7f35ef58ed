#include "hud/popups/out_of_popups.h"

#include <fmt/format.h>

#include "engine/time/clock.h"
#include "engine/time/pacing.h"
#include "frame/text/time_text.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/panels/top_panel_controller.h"
#include "hud/widgets/currency_formatter.h"
#include "hud/widgets/switch_view.h"
#include "progress/economy/game_resources_config.h"
#include "progress/manager/game_manager.h"

namespace brim::hud {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void VideoOfferPopup::AddVideoButton(ui::Node& panel) {
    _hint = kit::Paragraph(panel, {}, theme::Small);
    _videoButton = kit::PrimaryButton(panel, "Watch", "video");
    _videoButton->Owner().SetSize({660, theme::ButtonSize.y});
    _videoButton->Clicked.Add(this, &VideoOfferPopup::OnVideoButtonClicked);
    _rewardRVLabel = _videoButton->Owner().Find("Caption")->Get<ui::Label>();
}

void VideoOfferPopup::OnEnable() {
    _videoButton->SetInteractable(IsOfferAvailable());
    Refresh();
}

void VideoOfferPopup::Update() {
    _secondsSinceRefresh += game_clock::WallDeltaTime();
    if (_secondsSinceRefresh >= kRefreshSeconds) {
        Refresh();
    }
    pacing::WakeIn(TimeSpan::FromSeconds(kRefreshSeconds - _secondsSinceRefresh));
}

void VideoOfferPopup::Refresh() {
    _secondsSinceRefresh = 0;
    const auto wait = NextOfferDate() - DateTime::Now();
    const bool isWaiting = wait > TimeSpan();
    _hint->SetText(isWaiting ? "More free videos in" : "Watch a short video");
    // Dark, to stay readable on the faded button.
    _rewardRVLabel->SetStyle(isWaiting ? theme::Strong.Tinted(theme::Night)
                                       : theme::OnColor(theme::Strong, theme::Green));
    _rewardRVLabel->SetText(isWaiting ? frame::TimeSpanUtil::GetFormattedTime(wait) : OfferText());
}

void VideoOfferPopup::OnVideoButtonClicked() {
    _videoButton->SetInteractable(false);
    AdRewardSubmitted();
}

void OutOfCoinsPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Out of coins");
    kit::Prize(panel, "coin", 230);
    kit::Paragraph(panel, "Decorations cost coins. Your finished tiles keep earning more.");
    AddVideoButton(panel);
    _closeButton = kit::CloseButton(panel);
}

bool OutOfCoinsPopup::IsOfferAvailable() const {
    return _gameManager->IsCoinsRVAvailable(_lastUnlockedMapId);
}

DateTime OutOfCoinsPopup::NextOfferDate() const {
    return _gameManager->GetNextRVCoinsDate(_lastUnlockedMapId);
}

std::string OutOfCoinsPopup::OfferText() const {
    return fmt::format("Free {0} coins", CurrencyFormatter::Format(_coinsRVAmount));
}

void OutOfEnergyPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Out of energy");
    kit::Prize(panel, "pack", 210);
    auto& refill = kit::Well(panel);
    // The line and the clock keep a place as tall as both, whatever the counter says, so that the popup holds one size
    // from its first frame as the refill starts, ends or fills the balance; a line alone stands in its middle.
    auto& countdown = kit::Column(refill);
    countdown.SetName("Refill");
    _timerCaption = kit::Text(countdown, "More energy in");
    _timerValue = kit::IconCounter(countdown, "clock");
    _timerValue->Owner().Parent()->SetName("Clock");
    _timerValue->SetText(frame::TimeSpanUtil::GetFormattedTime(TimeSpan::FromHours(1)));
    countdown.LayOut();
    countdown.Get<ui::Layout>()->FitsHeight = false;
    _notifyMe = hud::SwitchView::AddRow(refill, "bell", "Notify me");
    _notifyMe->SwitchDone.Add(this, [this](bool isOn) { _gameManager->UpdateIsNotifyMe(isOn); });
    AddVideoButton(panel);
    _closeButton = kit::CloseButton(panel);
}

void OutOfEnergyPopup::OnEnable() {
    _notifyMe->InitializeSwitchView(_gameManager->GetIsNotifyMe());
    ShowRefill(_blockBoxView->TimeValue());
    _blockBoxView->TimeValueChanged.Add(this, &OutOfEnergyPopup::ShowRefill);
    VideoOfferPopup::OnEnable();
}

void OutOfEnergyPopup::OnDisable() {
    _blockBoxView->TimeValueChanged.RemoveAll(this);
    VideoOfferPopup::OnDisable();
}

// The clock says what the energy counter's caption says, in the same frame, and the line above it agrees: a countdown,
// a full balance, or nothing while no refill runs. Either shows within the place kept for both.
void OutOfEnergyPopup::ShowRefill(const std::string& countdown) {
    const bool isFull = countdown == TopPanelController::FullTimerLabel;
    _timerValue->SetText(countdown);
    _timerValue->Owner().Parent()->SetActive(!countdown.empty() && !isFull);
    _timerCaption->SetText(isFull ? "Your energy is full" : "More energy in");
    _timerCaption->Owner().SetActive(!countdown.empty());
}

bool OutOfEnergyPopup::IsOfferAvailable() const {
    return _gameManager->IsEnergyRvAvailable(_lastUnlockedMapId);
}

DateTime OutOfEnergyPopup::NextOfferDate() const {
    return _gameManager->GetNextRVEnergyDate(_lastUnlockedMapId);
}

std::string OutOfEnergyPopup::OfferText() const {
    const auto packs = _resourcesConfig->AddEnergyPerRV;
    return fmt::format(fmt::runtime(packs == 1 ? "Get {0} pack" : "Get {0} packs"), CurrencyFormatter::Format(packs));
}

}  // namespace brim::hud
