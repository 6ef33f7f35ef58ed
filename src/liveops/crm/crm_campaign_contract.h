#pragma once

#include "liveops/crm/crm_campaign_model.h"

namespace brim::liveops {

namespace CrmCampaignConstants {
inline constexpr int START_CAMPAIGN_HOURS_TO_END_CONDITION = 5;
inline constexpr int DaysCollapseForTimerView = 3;
}  // namespace CrmCampaignConstants

// What the main button of the intro and info popups does.
enum class CrmCampaignPopupCtaActions { Close, NavigateToTile, NavigateToMap };

// A campaign's sound keys. One with sounds of its own sets those that differ.
struct CrmCampaignAudioConfig {
    std::string OpenIntroPopupSound = "PopupOpen";
    std::string SubmitIntroPopupSound = "PopupClose";
    std::string OpenCRMPopupSound = "PopupOpen";
    std::string SubmitCRMPopupSound = "PopupClose";
    std::string OpenEndPopupSound = "PopupOpen";
    std::string SubmitEndPopupSound = "PopupClose";
    std::string OpenWinPopupSound = "PopupOpen";
    std::string SubmitWinPopupSound = "PopupClose";
    std::string ClosePopupSound = "PopupClose";
    std::string Coloring = "Coloring";
    std::string Background = "Background";
    std::string MapEntry;
    std::string OpenTile;
};

// A timed campaign with a goal and a prize, as its popups, its widget and the tile screen see it.
// It is active from Intro to PendingComplete.
class ICrmCampaignService : public virtual ICampaignService {
public:
    Event<ICrmCampaignService&, CampaignState> CampaignStateChanged;

    virtual bool InProgress() const = 0;
    virtual int SecondsLeft() const = 0;
    virtual bool IsGoalAchieved() const = 0;
    virtual bool IsIntroWasShown() const = 0;
    virtual bool IsRewardCollected() const = 0;
    virtual std::shared_ptr<ICampaignState> CurrentState() const = 0;
    virtual CampaignState StateId() const = 0;
    virtual std::shared_ptr<ICrmCampaignModel> CampaignModel() const = 0;
    virtual CrmCampaignPopupCtaActions CrmPopupAction() const = 0;

    // Both save, and throw FeatureNotActiveException unless the campaign is active. `force` means that it was lost.
    virtual void SetRewardCollected(bool force) = 0;
    virtual void SetIntroWasShown() = 0;

    virtual void SendEvent(const ICampaignStateEvent& event) = 0;
    virtual std::string GetGoFromCtaButtonMapId() const = 0;
    virtual const CrmCampaignAudioConfig& AudioConfig() const = 0;
    virtual bool HasSpecialColoringSound() const = 0;
    virtual bool HasSpecialMusic() const = 0;
    virtual bool HasSpecialBackground() const = 0;
};

using CrmCampaign = std::shared_ptr<ICrmCampaignService>;

class ICrmFeatureServiceProvider {
public:
    virtual ~ICrmFeatureServiceProvider() = default;

    // All of them, active or not, in binding order.
    virtual const std::vector<CrmCampaign>& GetCrmCampaignServices() const = 0;

    // The first that is active; null when none is.
    CrmCampaign GetActiveCrmCampaignService() const { return FindActive(&ICrmCampaignService::IsActive); }

    // The first active one that has a trait: FindActive(&ICrmCampaignService::HasSpecialMusic).
    template <class TTrait>
    CrmCampaign FindActive(TTrait trait) const {
        for (const auto& campaign : GetCrmCampaignServices()) {
            if (campaign->IsActive() && ((*campaign).*trait)()) {
                return campaign;
            }
        }
        return nullptr;
    }
};

class CrmFeatureServiceServiceProvider final : public Object, public ICrmFeatureServiceProvider {
public:
    explicit CrmFeatureServiceServiceProvider(std::vector<CrmCampaign> campaignServices)
        : _campaignServices(std::move(campaignServices)) {}

    const std::vector<CrmCampaign>& GetCrmCampaignServices() const override { return _campaignServices; }

private:
    const std::vector<CrmCampaign> _campaignServices;
};

}  // namespace brim::liveops
