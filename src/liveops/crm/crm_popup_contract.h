/*
 * Declares what the popup controllers ask of their views; a controller picks its view by comparing
 * FeatureId with the campaign's Id.
 */
#pragma once

#include "hud/popups/popup_contract.h"
#include "liveops/crm/crm_campaign_model.h"

namespace brim::liveops {

// A scene holds one popup of each kind for each campaign.
class ICrmPopup : public virtual hud::IPopup {
public:
    // The Id of its campaign.
    virtual std::string FeatureId() const = 0;
};

class ICrmCampaignGoalPopup : public virtual ICrmPopup {
public:
    // Called at set-up and again on timer ticks, with the time left.
    virtual void SetTimerText(TimeSpan time) = 0;
    virtual void Setup(const CrmCampaignPopupDto& dto) = 0;
};

// Nothing is added: the two types let each controller be given views of its own kind.
class ICrmCampaignIntroPopup : public virtual ICrmCampaignGoalPopup {};
class ICrmCampaignInfoPopup : public virtual ICrmCampaignGoalPopup {};

class ICrmCampaignWinPopup : public virtual ICrmPopup,
                             public virtual hud::INotSkippablePopup,
                             public virtual hud::IBesierPointable {
public:
    virtual void SetFirstReward(double amount) = 0;
    virtual void SetPacksReward(double amount) = 0;
};

class ICrmCampaignEndPopup : public virtual ICrmPopup {};

}  // namespace brim::liveops
