/*
 * Draws the chain of chases on the widget, in the campaign popup and in the popup for a single
 * chest. Chase indexes count from 0 and pick both the prize picture and its ordinal. The campaign
 * popup passes per-chase goals and the total star count to its row of bars, which splits that
 * total among them.
 */
#include "liveops/vododezeru/vodod_ezeru_v2_views.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/core/console.h"

namespace brim::liveops {
namespace {

constexpr auto PrizeNumberTextFormat = "you won the <color=#FC973D>{0}</color> prize";
constexpr auto DefaultPrizeNumberTextFormat = "you won the <color=#FC973D>{0}th</color> prize";

// The number of icons also sets how many bars ProgressBarWithTiers builds, so a chain of another
// length needs this list changed with it.
constexpr std::array kPrizeIcons{"gift", "chest", "trophy"};
constexpr std::array kPrizeNumbers{"1st", "2nd", "3rd"};
constexpr float kStarAnimationSeconds = 2;

void ShowPrize(ui::Image& image, int chaseIndex) {
    // An index outside the list is logged and leaves the earlier picture in place.
    if (chaseIndex >= 0 && chaseIndex < std::ssize(kPrizeIcons)) {
        image.Picture = kit::Picture(kPrizeIcons[chaseIndex]);
    } else {
        console::Error("VododEzeruV2 widget prize image not found!");
    }
}

}  // namespace

void VododEzeruV2WidgetView::PlayProgressAnimation() {
    CampaignWidgetView::PlayProgressAnimation();
    // The event fires after a fixed delay, and the widget controller then refreshes the count and
    // offers any chest that is due.
    tween::Call(Owner(), kStarAnimationSeconds, [this] { StarAnimationFinished(); });
}

void VododEzeruV2WidgetView::SetChaseIndex(int chaseIndex) {
    ShowPrize(*_icon, chaseIndex);
}

void ProgressBarWithTiers::Build(ui::Node& root) {
    for (const auto* prize : kPrizeIcons) {
        auto& column = kit::Column(root, 10);
        auto& tier = _tiers.emplace_back();
        auto& picture = kit::Icon(column, prize, 150)->Owner();
        tier.ReachedIcon =
            Shared(&kit::Panel(picture, Vec2(68), theme::Raised(theme::Green, 34)).Place(anchor::BottomRight, {20, 0}));
        kit::Icon(*tier.ReachedIcon, "check", 44)->Owner().SetAnchoredPosition({0, 4});
        tier.Slider = kit::Bar(column, {224, 48}, kVododEzeruLook.Accent);
        tier.ValueText = kit::IconCounter(column, "star", theme::Body);
    }
}

void ProgressBarWithTiers::SetTiers(const std::vector<int>& tiers) {
    // On a mismatch the earlier goals and texts all stay, so the row is never half updated.
    if (tiers.size() != _tiers.size()) {
        console::Error("Wrong tiers count");
        return;
    }
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        _tiers[index].TierValue = tiers[index];
        _tiers[index].ValueText->SetText(std::to_string(tiers[index]));
    }
}

void ProgressBarWithTiers::SetProgress(int progress) {
    for (const auto& tier : _tiers) {
        tier.ReachedIcon->SetActive(progress >= tier.TierValue);
        tier.Slider->SetFillAmount(std::clamp(FractionOf(progress, tier.TierValue), 0.0f, 1.0f));
        // Each bar takes its goal off the total and hands on the rest. For 25 stars and goals of
        // 10, 20 and 30, the bars see 25, 15 and -5: full, three quarters, and empty through the
        // clamp.
        progress -= tier.TierValue;
    }
}

void VododEzeruV2CrmPopup::AddProgress(ui::Node& panel) {
    _progressBar = kit::Row(kit::Well(panel), 10).Add<ProgressBarWithTiers>();
}

void VododEzeruV2CrmPopup::Setup(const CrmCampaignPopupDto& dto) {
    CampaignGoalPopup::Setup(dto);
    // The goals go in first, since SetProgress measures against the stored tier values.
    _progressBar->SetTiers(dto.Tiers);
    _progressBar->SetProgress(dto.Progress);
}

void VododEzeruV2PrizeReachedPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Well chased!", _look.Accent);
    _prizeIcon = kit::Prize(panel, kPrizeIcons.front());
    _prizeNumberText = kit::Paragraph(panel, {}, theme::Strong);
    AddPrizes(panel, theme::Huge.Sized(80), "Inside");
    _submitButton = kit::PrimaryButton(panel, "Claim");
}

void VododEzeruV2PrizeReachedPopup::SetChaseIndex(int chaseIndex) {
    ShowPrize(*_prizeIcon, chaseIndex);
    // Index 1 reads "2nd" from the list; index 3 is past its end and becomes "4th".
    _prizeNumberText->SetText(chaseIndex < std::ssize(kPrizeNumbers)
                                  ? fmt::format(PrizeNumberTextFormat, kPrizeNumbers.at(chaseIndex))
                                  : fmt::format(DefaultPrizeNumberTextFormat, chaseIndex + 1));
}

}  // namespace brim::liveops
