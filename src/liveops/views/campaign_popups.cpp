/*
 * Builds and fills the popups that campaigns share: goal, win and end. Each Build starts with
 * AddPanel, which takes title, colour and header picture from the campaign's look, and then adds
 * its own parts. Optional parts leave their members empty when they are not built, and the code
 * that fills them checks for that. Build has to run before Setup or SetTimerText, because the goal
 * text and the timer are used unchecked.
 */
#include "liveops/views/campaign_popups.h"

#include <fmt/core.h>

#include "engine/text/number_format.h"
#include "frame/text/time_text.h"
#include "progress/manager/string_extensions.h"

namespace brim::liveops {
namespace {

constexpr Vec2 kHeaderSize{760, 320};
constexpr Vec2 kTargetSize{760, 170};
constexpr Vec2 kTargetTextSize{610, 150};

}  // namespace

// Also sets _header, so a popup that alters the picture must call this first.
ui::Node& CampaignPopup::AddPanel(ui::Node& root, std::string_view title) {
    auto& panel = kit::PopupPanel(root, std::string(title.empty() ? _look.Title : title), _look.Accent);
    _header = kit::Art(panel, _look.Header, kHeaderSize);
    return panel;
}

void CampaignPopup::AddPrizes(ui::Node& panel, const ui::TextStyle& style, std::string caption) {
    auto& well = kit::Well(panel);
    kit::Text(well, std::move(caption), theme::Small);
    auto& prizes = kit::Row(well, 2 * theme::Gap);
    _firstRewardAmountText = kit::IconCounter(prizes, "coin", style);
    _packsRewardAmountText = kit::IconCounter(prizes, "pack", style);
}

// The label exists only after AddPrizes, and Setup calls this for popups without prizes too.
void CampaignPopup::ShowCoins(double amount) {
    if (_firstRewardAmountText) {
        _firstRewardAmountText->SetText(progress::ToShortenedString(amount));
    }
}

void CampaignPopup::ShowPacks(double amount) {
    if (_packsRewardAmountText) {
        _packsRewardAmountText->SetText(PacksText(amount));
    }
}

// ShowPacks goes through this virtual method, so a campaign can change the wording without
// touching the label.
std::string CampaignPopup::PacksText(double amount) const {
    return fmt::format("X{0}", ToText(amount));
}

// The goal stands on a dark plate, where its bright colours can be read.
void CampaignGoalPopup::Build(ui::Node& root) {
    auto& panel = AddPanel(root);
    auto& plate = kit::Panel(panel, kTargetSize, ui::BoxStyle::Flat(theme::Night, theme::Well.Radius));
    _targetText = kit::TextIn(plate, kTargetTextSize, {}, theme::Strong.Tinted(Color::White()));
    if (_parts.Progress) {
        AddProgress(panel);
    }
    if (_parts.Prizes) {
        AddPrizes(panel, theme::Strong);
    }
    _timerText = kit::IconCounter(panel, "clock", theme::Body);
    _submitButton = kit::PrimaryButton(panel, std::string(_parts.Button));
    _closeButton = kit::CloseButton(panel);
}

// The pattern comes from the popup's parts and is known only at run time, hence fmt::runtime; a
// malformed one throws. "Collect {0}" with a goal of 30 gives "Collect 30".
std::string CampaignGoalPopup::GetTargetText(const CrmCampaignPopupDto& dto) const {
    return fmt::format(fmt::runtime(_parts.Target), dto.Goal);
}

// An override that does not call this one leaves the private _progress empty, and Setup then skips
// the bar.
void CampaignGoalPopup::AddProgress(ui::Node& panel) {
    _progress = kit::Bar(panel, {kHeaderSize.x, 72}, _look.Accent);
}

void CampaignGoalPopup::SetTimerText(TimeSpan time) {
    _timerText->SetText(frame::TimeExtension::ToTotalHoursMinSec(time));
}

void CampaignGoalPopup::Setup(const CrmCampaignPopupDto& dto) {
    auto target = GetTargetText(dto);
    // In "Go\n\n" the last other character is at 1, so the cut starts at 2. A text of line breaks
    // alone gives npos + 1 = 0 and is emptied.
    target.erase(target.find_last_not_of('\n') + 1);  // An empty last line would push the text off centre.
    _targetText->SetText(std::move(target));
    ShowCoins(dto.Coins);
    ShowPacks(dto.Packs);
    if (_progress) {
        _progress->Caption()->SetText(fmt::format("{0}/{1}", dto.Progress, dto.Goal));
        _progress->SetFillAmount(dto.Fraction());
    }
}

void CampaignWinPopup::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "You did it!");
    kit::Paragraph(panel, "The grand prize is yours!", theme::Strong);
    AddPrizes(panel, theme::Huge.Sized(80));
    _submitButton = kit::PrimaryButton(panel, "Claim");
    _confetti = kit::Confetti(root);
}

// The confetti plays at each activation, after the base class has handled it; the check covers a
// call before Build.
void CampaignWinPopup::SetActive(bool isActive) {
    CampaignPopup::SetActive(isActive);
    if (isActive && _confetti) {
        _confetti->Play();
    }
}

void CampaignEndPopup::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Time's up");
    _header->Grey = true;
    kit::Paragraph(panel, fmt::format("{0}\nhas ended", _look.Title), theme::Strong);
    kit::Paragraph(panel, "The prize got away this time,\nbut your tiles are yours to keep.");
    _submitButton = kit::PrimaryButton(panel, "OK");
    _closeButton = kit::CloseButton(panel);
}

}  // namespace brim::liveops
