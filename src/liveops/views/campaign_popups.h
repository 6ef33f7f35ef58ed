#pragma once

#include "engine/kit/controls.h"
#include "hud/popups/popup.h"
#include "liveops/crm/crm_popup_contract.h"
#include "liveops/views/campaign_look.h"

namespace brim::liveops {

// Base of a campaign's popups: its colour and picture, and the parts that they have in common.
class CampaignPopup : public hud::BasePopupDecorator, public virtual ICrmPopup {
public:
    std::string FeatureId() const final { return NameOf(_look.Feature); }

protected:
    explicit CampaignPopup(const CampaignLook& look) : _look(look) {}

    // The panel with the header picture at its top. Without a title it takes the campaign's.
    ui::Node& AddPanel(ui::Node& root, std::string_view title = {});
    void AddPrizes(ui::Node& panel, const ui::TextStyle& style, std::string caption = "Grand prize");
    void ShowCoins(double amount);
    void ShowPacks(double amount);
    virtual std::string PacksText(double amount) const;

    const CampaignLook _look;
    kit::Image _header;

private:
    kit::Label _firstRewardAmountText;
    kit::Label _packsRewardAmountText;
};

// An intro or an info popup. Build lists the parts that it has, and those are filled in.
class CampaignGoalPopup : public CampaignPopup, public ICrmCampaignIntroPopup, public ICrmCampaignInfoPopup {
public:
    void SetTimerText(TimeSpan time) override;
    void Setup(const CrmCampaignPopupDto& dto) override;

protected:
    using CampaignPopup::CampaignPopup;

    virtual std::string GetTargetText(const CrmCampaignPopupDto& dto) const = 0;

    void AddTarget(ui::Node& panel);
    void AddProgress(ui::Node& panel);
    void AddPrizes(ui::Node& panel) { CampaignPopup::AddPrizes(panel, theme::Strong); }
    void AddTimerAndButtons(ui::Node& panel, std::string caption);

private:
    kit::Label _targetText;
    kit::Label _timerText;
    std::shared_ptr<kit::ProgressBar> _progress;
};

class CampaignWinPopup : public CampaignPopup, public ICrmCampaignWinPopup {
public:
    void SetFirstReward(double amount) override { ShowCoins(amount); }
    void SetPacksReward(double amount) override { ShowPacks(amount); }
    hud::BesierPointInput Point() const override { return hud::PointOf(GetSubmitButtonForTutorial()->Owner()); }
    void SetActive(bool isActive) override;

protected:
    using CampaignPopup::CampaignPopup;

    void Build(ui::Node& root) override;

private:
    std::shared_ptr<ParticleSystem> _confetti;
};

class CampaignEndPopup : public CampaignPopup, public ICrmCampaignEndPopup {
protected:
    using CampaignPopup::CampaignPopup;

    void Build(ui::Node& root) override;
};

}  // namespace brim::liveops
