#pragma once

#include "liveops/views/campaign_popups.h"
#include "liveops/views/campaign_widget.h"

namespace brim::liveops {

inline constexpr CampaignLook kVododEzeruLook{core::GameFeature::LuckyStarV2, "Vodod Ezeru", Color::Hex(0xF17F27),
                                              "art/liveops/vodod_ezeru", "trophy"};

// The goal: {0} is the stars to collect.
inline constexpr auto VododEzeruTargetTextFormat = "COLOR TILES, \n COLLECT {0} STARS\n";

class IVododEzeruV2WidgetView {
public:
    virtual ~IVododEzeruV2WidgetView() = default;

    Event<> StarAnimationFinished;

    virtual void SetChaseIndex(int chaseIndex) = 0;
};

// Its icon is the prize of the current chase.
class VododEzeruV2WidgetView final : public CampaignWidgetView, public IVododEzeruV2WidgetView {
public:
    using CampaignWidgetView::CampaignWidgetView;

    void PlayProgressAnimation() override;
    void SetChaseIndex(int chaseIndex) override;
};

// The whole chain at a glance: for each chase its prize, its stars and a bar.
class ProgressBarWithTiers final : public Component {
public:
    void SetTiers(const std::vector<int>& tiers);
    void SetProgress(int progress);

private:
    struct TierView {
        kit::Label ValueText;
        std::shared_ptr<ui::Node> ReachedIcon;
        std::shared_ptr<kit::ProgressBar> Slider;
        int TierValue = 0;
    };

    void Build(ui::Node& root) override;

    std::vector<TierView> _tiers;
};

// Serves as the intro too. In place of one bar it shows the whole chain.
class VododEzeruV2CrmPopup final : public CampaignGoalPopup {
public:
    VododEzeruV2CrmPopup()
        : CampaignGoalPopup(kVododEzeruLook,
                            {.Target = VododEzeruTargetTextFormat, .Progress = true, .Button = "Play"}) {}

    void Setup(const CrmCampaignPopupDto& dto) override;

private:
    void AddProgress(ui::Node& panel) override;

    std::shared_ptr<ProgressBarWithTiers> _progressBar;
};

class IVododEzeruV2PrizeReachedPopup : public virtual ICrmPopup,
                                       public virtual hud::INotSkippablePopup,
                                       public virtual hud::IBesierPointable {
public:
    virtual void SetCoinsReward(double amount) = 0;
    virtual void SetPacksReward(double amount) = 0;
    virtual void SetChaseIndex(int chaseIndex) = 0;
};

// The chest of a filled chase. It can only be claimed.
class VododEzeruV2PrizeReachedPopup final : public CampaignPopup, public IVododEzeruV2PrizeReachedPopup {
public:
    VododEzeruV2PrizeReachedPopup() : CampaignPopup(kVododEzeruLook) {}

    void SetCoinsReward(double amount) override { ShowCoins(amount); }
    void SetPacksReward(double amount) override { ShowPacks(amount); }
    void SetChaseIndex(int chaseIndex) override;
    hud::BesierPointInput Point() const override { return hud::PointOf(GetSubmitButtonForTutorial()->Owner()); }

private:
    void Build(ui::Node& root) override;

    kit::Image _prizeIcon;
    kit::Label _prizeNumberText;
};

struct VododEzeruV2WinPopup final : CampaignWinPopup {
    VododEzeruV2WinPopup() : CampaignWinPopup(kVododEzeruLook) {}
};

struct VododEzeruV2EndPopup final : CampaignEndPopup {
    VododEzeruV2EndPopup() : CampaignEndPopup(kVododEzeruLook) {}
};

}  // namespace brim::liveops
