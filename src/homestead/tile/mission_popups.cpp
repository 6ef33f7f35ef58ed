/*
 * Builds the briefing, completion and chest popups and fills their reward slots. Each Build lays
 * out a panel and calls BuildRewards, which creates the pack, coin and free card slots, so Build
 * has to run before the setters that use them. The slots learn whether a reward is doubled from
 * _isDoubled, which only the completion popup changes, and that must happen before the amounts and
 * cards are set.
 */
#include "homestead/tile/mission_popups.h"

#include "homestead/hud/homestead_look.h"
#include "homestead/inventory/inventory_layout.h"
#include "homestead/model/homestead_constants.h"
#include "hud/widgets/currency_formatter.h"

namespace brim::homestead {
namespace {

constexpr Vec2 kSlotSize{216, 250};
constexpr float kSlotIcon = 140;
constexpr float kSlotCard = 190;
constexpr float kMissionPicture = 340;
// SetDescriptionValues fills {0} with the count and {1} with the noun, in that order.
constexpr auto DescriptionFormat = "Place {0} rare {1} to double your reward!";

}  // namespace

void HomesteadMissionRewardView::Build(ui::Node& root) {
    root.SetSize(kSlotSize).Add<ui::Box>(theme::Card);
    // Starts without a picture and gets one only when SetFreeItems is given a pair.
    _secondPicture = kit::Icon(root, {}, kSlotCard);
    _secondPicture->Owner().SetAnchoredPosition({45, 50});
    _picture = kit::Icon(root, _icon, kSlotIcon);
    _picture->Owner().SetAnchoredPosition({0, 40});

    auto& amounts = kit::Row(root).Place(anchor::Bottom, {0, 16});
    _plainAmount = kit::Text(amounts, {}, theme::Small);
    // The strike is a child of the plain amount and anchored to both its sides, so it follows the
    // text's width and is hidden along with it.
    _plainAmount->Owner()
        .AddChild("Strike")
        .SetAnchors(anchor::Left, anchor::Right)
        .SetSizeDelta({8, 4})
        .SetAngle(12)
        .Add<ui::Box>(ui::BoxStyle::Flat(theme::Red));
    _plainAmount->Owner().SetActive(false);
    // The packs and coins slots overwrite this text through SetRewardValue; the free card slot
    // never gets a value and keeps "Free".
    _amount = kit::Text(amounts, "Free");
}

// Zero or less hides the whole slot. The value is the final amount, so the plain one is found by
// division: with a multiplier of 2, a doubled 500 shows 500 beside a struck-out 250.
void HomesteadMissionRewardView::SetRewardValue(double value, bool isDoubled) {
    SetActive(value > 0);
    _amount->SetText(hud::CurrencyFormatter::Format(value));
    _plainAmount->SetText(hud::CurrencyFormatter::Format(value / HomesteadConstants::MissionRewardMultiplier));
    _plainAmount->Owner().SetActive(isDoubled);
}

// An empty list leaves the pictures as they are. One sprite is centred at x 0 and clears the
// second picture; two stand at -45 and 45, and further ones are ignored.
void HomesteadMissionRewardView::SetFreeItems(const std::vector<Sprite>& sprites) {
    if (sprites.empty()) {
        return;
    }
    const bool isPair = sprites.size() > 1;
    _picture->Picture = sprites[0];
    _picture->Owner().SetSize(Vec2(kSlotCard)).SetAnchoredPosition({isPair ? -45 : 0, 40});
    _secondPicture->Picture = isPair ? sprites[1] : nullptr;
}

void HomesteadRewardPopup::BuildRewards(ui::Node& panel, std::string heading) {
    auto& well = kit::Well(panel);
    kit::Text(well, std::move(heading), theme::Small);
    auto& row = kit::Row(well);
    _packs = row.AddChild("Packs").Add<HomesteadMissionRewardView>("pack");
    _coins = row.AddChild("Coins").Add<HomesteadMissionRewardView>("coin");
    _freeItem = row.AddChild("FreeItem").Add<HomesteadMissionRewardView>("art/homestead/mystery_card");
}

// Shows the slot only when the number of sprites matches exactly: one for a plain reward,
// MissionRewardMultiplier for a doubled one.
void HomesteadRewardPopup::SetFreeItems(const std::vector<Sprite>& sprites) {
    _freeItem->SetActive(std::ssize(sprites) == (_isDoubled ? HomesteadConstants::MissionRewardMultiplier : 1));
    _freeItem->SetFreeItems(sprites);
}

void HomesteadMissionPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, {}, look::kAccent);
    // The panel is made with an empty heading, and its label is kept so that SetTitle can fill it
    // later.
    _title = panel.Find("Title")->Get<ui::Label>();
    _icon = kit::Icon(panel, {}, kMissionPicture);
    _description = kit::Paragraph(panel)->Owner().Add<frame::RichFormatedText>(DescriptionFormat);
    BuildRewards(panel, "Mission reward");
    _submitButton = kit::PrimaryButton(panel, "Play");
    _closeButton = kit::CloseButton(panel);
}

void HomesteadMissionPopupView::SetDescriptionValues(double rareItemsCount) {
    // Just a count of exactly 1 takes the singular; 0 and 3 both give "decorations".
    _description->SetFormattedText(rareItemsCount, rareItemsCount == 1 ? "decoration" : "decorations");
}

void HomesteadMissionCompletePopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Mission complete!", look::kAccent);
    _icon = kit::Prize(panel, {}, kMissionPicture);
    _doubledNotice = kit::IconCounter(panel, "rare", theme::Strong.Tinted(layout::kRare));
    _doubledNotice->SetText("Double reward!");
    BuildRewards(panel, "You have earned");
    _submitButton = kit::PrimaryButton(panel, "Collect");
}

void HomesteadMissionCompletePopupView::SetRewardMultiplier(int missionRewardMultiplier) {
    _isDoubled = missionRewardMultiplier == HomesteadConstants::MissionRewardMultiplier;
    // Switches the label's parent, so that what stands beside the label there goes with it.
    _doubledNotice->Owner().Parent()->SetActive(_isDoubled);
}

void HomesteadMissionChestPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Treasure!", look::kAccent);
    _chest = kit::Prize(panel, {}, kMissionPicture);
    BuildRewards(panel, "In the chest");
    _submitButton = kit::PrimaryButton(panel, "Collect");
}

// GRAND clears the picture, GOLD gets the gold chest, and any other type gets the silver one.
void HomesteadMissionChestPopupView::SetChestType(HomesteadTrailChestType type) {
    using enum HomesteadTrailChestType;
    _chest->Picture = type == GRAND ? nullptr
                                    : kit::Picture(type == GOLD ? "art/homestead/chest_gold_open"
                                                                : "art/homestead/chest_silver_open");
}

}  // namespace brim::homestead
