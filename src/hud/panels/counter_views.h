/*
 * Declares the three counters of the top panel, each of which is both a display and a landing
 * place for flying rewards. The base class keeps the icon, the number and the reward type, and the
 * subclasses add their tabs and their contracts. Amounts come in through the contract's setter or
 * through SetResourceAmount, and both ways end in the same code within a counter.
 */
#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/rewardflight/reward_view.h"
#include "progress/models/brimfield_reward.h"

namespace brim::hud {

class HitScaler;

// One balance of the top panel: an icon on a cream pill. The icon is where flying rewards of its type land.
class CounterView : public frame::ViewComponent, public virtual hud::IBesierPointable, public IAtoBRewardView {
public:
    // Worked out from the icon on each call, so it needs BuildPill to have run.
    BesierPointInput Point() const override { return hud::PointOf(_icon->Owner()); }
    int RewardId() const override { return static_cast<int>(_type); }
    // Also false while a parent of the counter is hidden.
    bool IsActiveReward() const override { return Owner().ActiveInHierarchy(); }
    Vec3 APoint() const override { return Point().Point; }
    void SetResourceAmount(double amount) override;

protected:
    explicit CounterView(progress::BrimfieldRewardTypes type) : _type(type) {}

    void BuildPill(ui::Node& root, std::string_view icon);

    // A line of small print that hangs from under the pill. Add it first.
    static kit::Label BuildTab(ui::Node& root);

    // Set by BuildPill. Writing an amount before that would go through a null label.
    kit::Label _amount;

private:
    progress::BrimfieldRewardTypes _type;
    kit::Image _icon;
};

class CoinsView final : public CounterView, public ICoinsView {
public:
    CoinsView() : CounterView(progress::BrimfieldRewardTypes::Coins) {}

    void SetCoinAmount(double amount) override;
    void SetCoinPerMin(double amount) override;
    // Sends amounts from the reward interface down the coins' own path, so that they too are
    // shortened and make the number jump.
    void SetResourceAmount(double amount) override { SetCoinAmount(amount); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _infoCoinPerMin;
    std::shared_ptr<HitScaler> _coinScaler;
    std::shared_ptr<HitScaler> _coinPerMinScaler;
};

class BlockBoxView final : public CounterView, public IBlockBoxView {
public:
    BlockBoxView() : CounterView(progress::BrimfieldRewardTypes::Packs) {}

    // Read back from the label, which is the only place where the text is kept.
    std::string TimeValue() const override { return _timer->Text(); }
    void SetTimeValue(const std::string& text) override;
    // Goes through the override below, so that AmountShown is raised here as well.
    void SetAmount(int amount) override { SetResourceAmount(amount); }
    void SetResourceAmount(double amount) override;
    void UpdateNextEnergyTimer(TimeSpan timeLeft) override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _timer;
};

class StarsView final : public CounterView, public IStarsView {
public:
    StarsView() : CounterView(progress::BrimfieldRewardTypes::Stars) {}

    void SetAmount(int amount) override { SetResourceAmount(amount); }

protected:
    void Build(ui::Node& root) override { BuildPill(root, "star"); }
};

}  // namespace brim::hud
