/*
 * Declares the reports on campaign popups as an interface, with one implementation that forwards
 * them to the analytics service. Each popup has a pair of calls, one for opening and one for
 * closing, and the two are told apart in the event by its action type. Nothing is remembered
 * between calls, so the code here doesn't check that a close follows an open.
 */
#pragma once

#include "liveops/crm/crm_campaign_model.h"

namespace brim::services {
// A declaration is enough here, as the class only holds a shared pointer; the calls are made in
// the .cpp.
class IAnalyticsService;
}

namespace brim::liveops {

namespace CrmCampaignAnalyticsConsts {
inline constexpr auto OpenPopupActionType = "Opened";
inline constexpr auto ClosePopupActionType = "Closed";
inline constexpr auto CtaButtonPopupActionType = "CTA_Button";
inline constexpr auto TriggeredByLogin = "Login";
inline constexpr auto TriggeredByIntro = "Intro";
inline constexpr auto TriggeredByLogo = "Logo";
}  // namespace CrmCampaignAnalyticsConsts

// Reports what the player does with the campaigns' popups.
class ICrmCampaignAnalyticsService {
public:
    using Model = std::shared_ptr<ICrmCampaignModel>;
    using Text = const std::string&;

    virtual ~ICrmCampaignAnalyticsService() = default;

    // An empty popupActionTaken leaves that field out of the event. The model must not be null,
    // because its milestones and end date are read for the event.
    virtual void SendOpenPopupEvent(Text triggeredBy, Text campaignName, Model model, Text popupActionTaken) = 0;
    virtual void SendClosedPopupEvent(Text triggeredBy, Text campaignName, Model model, Text popupActionTaken) = 0;
    // Results take no trigger and no action, and the claimed flag follows from the method: true
    // for a win, false for a loss.
    virtual void SendOpenWinEvent(Text campaignName, Model model) = 0;
    virtual void SendCloseWinEvent(Text campaignName, Model model) = 0;
    virtual void SendOpenLoseEvent(Text campaignName, Model model) = 0;
    virtual void SendCloseLoseEvent(Text campaignName, Model model) = 0;
};

class CrmCampaignAnalyticsService final : public Object, public ICrmCampaignAnalyticsService {
public:
    explicit CrmCampaignAnalyticsService(std::shared_ptr<services::IAnalyticsService> analyticsService)
        : _analyticsService(std::move(analyticsService)) {}

    void SendOpenPopupEvent(Text triggeredBy, Text campaignName, Model model, Text popupActionTaken) override;
    void SendClosedPopupEvent(Text triggeredBy, Text campaignName, Model model, Text popupActionTaken) override;
    void SendOpenWinEvent(Text campaignName, Model model) override;
    void SendCloseWinEvent(Text campaignName, Model model) override;
    void SendOpenLoseEvent(Text campaignName, Model model) override;
    void SendCloseLoseEvent(Text campaignName, Model model) override;

private:
    void SendPopup(Text actionType, Text triggeredBy, Text campaignName, Model model, Text popupActionTaken);

    // Defined in the .cpp, beside the event types it is used with, so it can be instantiated only
    // there.
    template <class TEvent>
    void SendResult(Text actionType, bool claimed, Text campaignName, Model model);

    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
};

}  // namespace brim::liveops
