/*
 * Declares the widget and the banner as buttons that double as landing places for token flights.
 * The shared base answers for the reward it takes and where it lands, and draws the countdown, but
 * relies on each Build to call AddButton and to set _timer and _landing.
 */
#pragma once

#include "engine/anim/animator.h"
#include "frame/view_component.h"
#include "homestead/hud/entry_controllers.h"
#include "homestead/hud/homestead_look.h"
#include "hud/rewardflight/reward_view.h"
#include "progress/models/brimfield_reward.h"

namespace brim::homestead {

// A button with the time left, on which flying tokens can land.
class HomesteadEntryView : public frame::ViewComponent,
                           public virtual IHomesteadEntryView,
                           public hud::IAtoBRewardView {
public:
    void SetRemainTime(TimeSpan time) final { _timer->SetText(CountdownText(time)); }

    int RewardId() const final { return static_cast<int>(progress::BrimfieldRewardTypes::HomesteadCurrency); }
    // An entry that is hidden, itself or through a parent, doesn't count as an active landing
    // place.
    bool IsActiveReward() const final { return Owner().ActiveInHierarchy(); }
    // Worked out at each call, so it follows the badge or card if that moves.
    Vec3 APoint() const final { return {_landing->WorldRect().Center(), 0}; }

protected:
    // Gives the button's face.
    ui::Node& AddButton(ui::Node& root);

    kit::Label _timer;
    std::shared_ptr<ui::Node> _landing;
};

// A badge whose plate shows the time left and the tokens by turns.
class HomesteadWidget final : public HomesteadEntryView, public IHomesteadWidget {
public:
    void SetCurrencyAmount(double amount) override;
    void ShowAddedCoins(double addedCoinsAmount) override;
    void SetResourceAmount(double amount) override;

protected:
    void Build(ui::Node& root) override;

private:
    void AddAnimator(ui::Node& root);
    void BlendToAmount(float share);

    kit::Label _amount;
    kit::Label _added;
    std::shared_ptr<Animator> _animator;
};

class HomesteadBanner final : public HomesteadEntryView, public IHomesteadBanner {
public:
    static constexpr Vec2 kSize{980, 190};

    // The banner shows no balance, so there is nothing to update.
    void SetResourceAmount(double) override {}

protected:
    void Build(ui::Node& root) override;
};

}  // namespace brim::homestead
