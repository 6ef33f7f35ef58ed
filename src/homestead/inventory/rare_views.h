/*
 * Declares the rare counter's view and the advisory popups. The counter is fed from two sides
 * through one label: its controller sets both the count and the number required, and a reward
 * view's caller sets the count alone. The view therefore keeps the last required number and the
 * format for the next text. The popups share one body and differ in their advice.
 */
#pragma once

#include "engine/anim/tween.h"
#include "homestead/inventory/rare_advisory_controller.h"
#include "homestead/inventory/rare_counter_controller.h"
#include "hud/popups/popup.h"
#include "hud/rewardflight/reward_view.h"
#include "progress/models/brimfield_reward.h"

namespace brim::homestead {

class HomesteadRareCounterView final : public frame::ViewComponent,
                                       public IHomesteadRareCounterView,
                                       public hud::IAtoBRewardView {
public:
    void SetActive(bool isActive) override;
    bool IsExpanded() const override { return _isExpanded; }
    void SetRareCounterFormat(std::string format) override { _format = std::move(format); }
    void SetRareCounterValues(int count, int required) override;
    Task<> TryExpand(bool withDelay) override;
    void ShowExpandAnimation() override;

    int RewardId() const override { return static_cast<int>(progress::BrimfieldRewardTypes::HomesteadRare); }
    bool IsActiveReward() const override { return Owner().ActiveSelf(); }
    Vec3 APoint() const override { return _count->Owner().Position(); }
    void SetResourceAmount(double amount) override {
        // The fraction is cut, so 2.9 shows as 2, and the last required number is used again.
        SetRareCounterValues(static_cast<int>(amount), _maxMissionRareAmount);
    }

protected:
    void Build(ui::Node& root) override;

private:
    void HandleEndExpandAnimation();

    kit::Button _button;
    kit::Label _count;
    Tween _slide;
    std::string _format = "{0}";
    int _maxMissionRareAmount = 0;
    // True from the start of an opening slide, not from its end, and false as soon as closing
    // begins.
    bool _isExpanded = false;
};

// Its main button leads back to the tile, as its close button does.
class RareAdvisoryPopup : public hud::BasePopupDecorator, public IHomesteadRareAdvisoryPopup {
protected:
    void BuildAdvice(ui::Node& root, std::string advice);
};

// Shown until the model calls the rare counter full, so some rares may already be placed.
class HomesteadRareAdvisoryPopup final : public RareAdvisoryPopup {
protected:
    void Build(ui::Node& root) override {
        BuildAdvice(root, "Place all the rare decorations of this mission to double your reward!");
    }
};

// Shown for a tile with no rare at all; a single one is enough to skip it.
class VotingRareAdvisoryPopup final : public RareAdvisoryPopup {
protected:
    void Build(ui::Node& root) override {
        BuildAdvice(root, "No rare decoration yet! Add one to catch the voters' eye.");
    }
};

}  // namespace brim::homestead
