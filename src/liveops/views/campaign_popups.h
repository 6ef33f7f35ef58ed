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

// What an intro or an info popup shows under its header: the goal, perhaps a bar and the prizes, the time left and
// its one button.
struct GoalPopupParts {
    std::string_view Target;  // {0} is the goal.
    bool Progress = false;
    bool Prizes = false;
    std::string_view Button;
};

// An intro or an info popup: its parts are built and then filled in.
class CampaignGoalPopup : public CampaignPopup, public ICrmCampaignIntroPopup, public ICrmCampaignInfoPopup {
public:
    void SetTimerText(TimeSpan time) override;
    void Setup(const CrmCampaignPopupDto& dto) override;

protected:
    CampaignGoalPopup(const CampaignLook& look, const GoalPopupParts& parts) : CampaignPopup(look), _parts(parts) {}

    void Build(ui::Node& root) override;
    std::string GetTargetText(const CrmCampaignPopupDto& dto) const;
    virtual void AddProgress(ui::Node& panel);

private:
    const GoalPopupParts _parts;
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
