#pragma once

#include "homestead/hud/homestead_look.h"
#include "homestead/hud/homestead_top_panel_contract.h"
#include "hud/panels/counter_views.h"
#include "hud/rewardflight/atob_reward_view_handler.h"

namespace brim::homestead {

class HomesteadBackButtonView final : public frame::ViewComponent, public IHomesteadBackButtonView {
public:
    void SetActiveTokensAtoBViewHandler(bool isActive) override { TokenLanding->Owner().SetActive(isActive); }

    std::shared_ptr<hud::AtoBRewardViewHandler> TokenLanding;

protected:
    void Build(ui::Node& root) override;
};

class HomesteadCurrencyView final : public hud::CounterView, public IHomesteadCurrencyView {
public:
    HomesteadCurrencyView() : CounterView(progress::BrimfieldRewardTypes::HomesteadCurrency) {}

    void SetAmount(double amount) override;
    void SetResourceAmount(double amount) override { SetAmount(amount); }

protected:
    void Build(ui::Node& root) override { BuildPill(root, "token"); }
};

class HomesteadLogoView final : public frame::ViewComponent, public IHomesteadLogoView {
public:
    void SetRemainTime(TimeSpan time) override { _time->SetText(CountdownText(time)); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _time;
};

// The bar over every Homestead screen.
class HomesteadTopPanelView final : public frame::ViewComponent, public IHomesteadTopPanelView {
public:
    void SetActiveLogo(bool isActive) override { Logo->SetActive(isActive); }

    std::shared_ptr<HomesteadBackButtonView> BackButton;
    std::shared_ptr<HomesteadLogoView> Logo;
    std::shared_ptr<HomesteadCurrencyView> Currency;

protected:
    void Build(ui::Node& root) override;
};

// A balance of the main game, which has no place of its own here. Its rewards fly to the back button,
// and the new total shows below that for a moment.
class PassingCounter final : public hud::CounterView {
public:
    PassingCounter(progress::BrimfieldRewardTypes type, std::string icon, std::shared_ptr<ui::Node> landing)
        : CounterView(type), _iconName(std::move(icon)), _landing(std::move(landing)) {}

    bool IsActiveReward() const override { return true; }
    Vec3 APoint() const override { return {_landing->WorldRect().Center(), 0}; }
    void SetResourceAmount(double amount) override;

protected:
    void Build(ui::Node& root) override;

private:
    const std::string _iconName;
    const std::shared_ptr<ui::Node> _landing;
};

// The passing counters of coins, packs and stars. They take flights whether the top panel shows or not.
class HomesteadWalletView final : public Component {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace brim::homestead
