/*
 * Declares the concrete views behind the voting contract's interfaces, so that controllers can
 * work with the interfaces alone. The prize screen forwards its items' amounts and positions to
 * two item views, and keeps the animator of its box to itself. Its methods rely on parts made in
 * Build, which therefore has to run first.
 */
#pragma once

#include "hud/popups/popup.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::engine {
class Animator;
}

namespace brim::voting {

class VotingOtherBackButtonView final : public frame::ViewComponent, public IVotingOtherBackButton {
protected:
    void Build(ui::Node& root) override;
};

class VotingOtherSkipButton final : public frame::ViewComponent, public IVotingOtherSkipButton {
protected:
    void Build(ui::Node& root) override;
};

class VotingOtherIntroPopup final : public hud::BasePopupDecorator, public IVotingOtherIntroPopup {
protected:
    void Build(ui::Node& root) override;
};

// Coins or packs, with the amount below. Put it on a column.
class VotingItemPrizeView final : public Component {
public:
    void Show(std::int64_t value, progress::BrimfieldRewardTypes type);
    // The middle of the icon in world space, at depth 0, from which a claimed reward takes off. It
    // is computed at each call, so it follows the current layout.
    Vec3 Point() const { return {_icon->Owner().WorldRect().Center(), 0}; }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _icon;
    kit::Label _amount;
};

// The gift for a round of votes. Its box opens at a tap, which is only for fun.
class VotingPrizeScreenView final : public frame::ViewComponent, public IVotingPrizeScreen {
public:
    // Also restarts the box, so a screen that is shown again begins with a closed one.
    void SetActive(bool isActive) override;
    Vec3 FirstItemPoint() const override { return _firstItem->Point(); }
    Vec3 SecondItemPoint() const override { return _secondItem->Point(); }
    void SetFirstItem(std::int64_t value, progress::BrimfieldRewardTypes type) override {
        _firstItem->Show(value, type);
    }
    void SetSecondItem(std::int64_t value, progress::BrimfieldRewardTypes type) override {
        _secondItem->Show(value, type);
    }

protected:
    void Build(ui::Node& root) override;

private:
    void AddBox(ui::Node& panel);

    // Set by AddBox during Build and used by SetActive, so activating the screen before it is
    // built would reach a null pointer.
    std::shared_ptr<Animator> _animator;
    std::shared_ptr<VotingItemPrizeView> _firstItem;
    std::shared_ptr<VotingItemPrizeView> _secondItem;
};

}  // namespace brim::voting
