/*
 * Declares the three reward popups and the slot they share. HomesteadRewardPopup owns the slots
 * and implements the setters for packs, coins and cards once, while the derived popups add their
 * own heading, picture and state. Derived classes create the slots by calling BuildRewards from
 * Build, and the setters dereference them without a check.
 */
#pragma once

#include "frame/text/text_adapter.h"
#include "homestead/tile/mission_popups_contract.h"
#include "hud/popups/popup.h"

namespace brim::homestead {

// One part of a reward: its picture over its amount.
class HomesteadMissionRewardView final : public frame::ViewComponent {
public:
    explicit HomesteadMissionRewardView(std::string icon) : _icon(std::move(icon)) {}

    // A doubled amount shows what it would have been, too. Nothing hides the slot.
    void SetRewardValue(double value, bool isDoubled);

    // The first two.
    void SetFreeItems(const std::vector<Sprite>& sprites);

protected:
    void Build(ui::Node& root) override;

private:
    // The picture the slot starts with; SetFreeItems can replace it.
    const std::string _icon;
    kit::Image _picture;
    kit::Image _secondPicture;
    kit::Label _amount;
    // The amount before doubling, shown struck out.
    kit::Label _plainAmount;
};

// Base of the popups that list packs, coins and free cards.
class HomesteadRewardPopup : public hud::BasePopupDecorator, public virtual IHomesteadPayoutPopup {
public:
    void SetPacksReward(double value) override { _packs->SetRewardValue(value, _isDoubled); }
    void SetCoinsReward(double value) override { _coins->SetRewardValue(value, _isDoubled); }
    void SetFreeItems(const std::vector<Sprite>& sprites) override;
    // The reward flies from the submit button, so the button must exist by then.
    hud::BesierPointInput Point() const override { return hud::PointOf(_submitButton->Owner()); }

protected:
    void BuildRewards(ui::Node& panel, std::string heading);

    // Open to derived classes because the briefing switches this slot without passing any sprites.
    std::shared_ptr<HomesteadMissionRewardView> _freeItem;
    // Read by the setters at the moment they are called; changing it later does not refresh
    // amounts already shown.
    bool _isDoubled = false;

private:
    std::shared_ptr<HomesteadMissionRewardView> _packs;
    std::shared_ptr<HomesteadMissionRewardView> _coins;
};

// Both bases share IHomesteadRewardPopup virtually, so the packs and coins setters inherited from
// HomesteadRewardPopup also serve calls made through IHomesteadMissionPopupView.
class HomesteadMissionPopupView final : public HomesteadRewardPopup, public IHomesteadMissionPopupView {
public:
    ui::Node& TutorialPlaceholder() const override { return _submitButton->Owner(); }
    void SetTitle(std::string value) override { _title->SetText(std::move(value)); }
    void SetIcon(Sprite image) override { _icon->Picture = std::move(image); }
    void SetDescriptionValues(double rareItemsCount) override;
    void SetActiveFreeItem(bool isActive) override { _freeItem->SetActive(isActive); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _title;
    kit::Image _icon;
    std::shared_ptr<frame::RichFormatedText> _description;
};

class HomesteadMissionCompletePopupView final : public HomesteadRewardPopup, public IHomesteadMissionCompletePopupView {
public:
    void SetIcon(Sprite image) override { _icon->Picture = std::move(image); }
    void SetRewardMultiplier(int missionRewardMultiplier) override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _icon;
    kit::Label _doubledNotice;
};

// Never changes _isDoubled, so its free card slot appears for exactly one sprite.
class HomesteadMissionChestPopupView final : public HomesteadRewardPopup, public IHomesteadMissionChestPopupView {
public:
    void SetChestType(HomesteadTrailChestType type) override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _chest;
};

}  // namespace brim::homestead
