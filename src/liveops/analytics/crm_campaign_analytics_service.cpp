/*
 * Turns each kind of popup report into one analytics event. The public methods fix the action
 * type, and for results the claimed flag, then pass on to SendPopup or SendResult, which fill in
 * the event inside a callback given to the analytics service. The event structs decide in Fields
 * what is written and under which name, each level adding its own fields after those of its base.
 */
#include "liveops/analytics/crm_campaign_analytics_service.h"

#include "engine/text/number_format.h"
#include "services/analytics/analytics_event_base.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::liveops {
namespace {

using namespace CrmCampaignAnalyticsConsts;

// Claimed is written for every event, but only SendResult sets it, so popup events carry false.
struct CrmCampaignAnalyticsEventBase : services::AnalyticsEventBase {
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("ActionType", ActionType);
        fields("Claimed", Claimed);
        // Read from the model when the fields are written, so CampaignModel has to be set by then
        // and must not be null.
        fields.Computed("CampaignMilestones", CampaignModel->CrmCampaignMilestones());
    }

    std::string ActionType;
    bool Claimed = false;
    std::shared_ptr<ICrmCampaignModel> CampaignModel;
    // Not written by Fields above: the derived events add it themselves, so a new one has to do
    // the same.
    std::string CampaignName;
};

// The action taken only when there was one.
struct CrmCampaignAnalyticsEventPopup : CrmCampaignAnalyticsEventBase {
    std::string EventName() const override { return "Campaign_Popup"; }

    void Fields(FieldList& fields) override {
        CrmCampaignAnalyticsEventBase::Fields(fields);
        fields("TriggeredBy", TriggeredBy);
        fields("CampaignName", CampaignName);
        // Whole seconds left, with the fraction cut off: 90.7 gives 90. It is negative once the
        // end date is a second or more in the past.
        fields.Computed("CampaignTimer", TruncateToInt64((CampaignModel->EndDate() - DateTime::Now()).TotalSeconds()));
        if (!PopupActionTaken.empty()) {
            fields("PopupActionTaken", PopupActionTaken);
        }
    }

    std::string TriggeredBy;
    std::string PopupActionTaken;
};

// Shared by win and lose, which differ only in the event's name. Unlike the popup event it has no
// trigger and no timer.
struct CrmCampaignAnalyticsEventResult : CrmCampaignAnalyticsEventBase {
    void Fields(FieldList& fields) override {
        CrmCampaignAnalyticsEventBase::Fields(fields);
        fields("CampaignName", CampaignName);
    }
};

struct CrmCampaignAnalyticsEventWin : CrmCampaignAnalyticsEventResult {
    std::string EventName() const override { return "Campaign_Win"; }
};

struct CrmCampaignAnalyticsEventLose : CrmCampaignAnalyticsEventResult {
    std::string EventName() const override { return "Campaign_End"; }
};

}  // namespace

void CrmCampaignAnalyticsService::SendPopup(Text actionType, Text triggeredBy, Text campaignName, Model model,
                                            Text popupActionTaken) {
    // Capturing by value copies the strings behind the Text references and shares the model, so
    // the callback doesn't depend on the caller's arguments.
    _analyticsService->SendEvent<CrmCampaignAnalyticsEventPopup>([=](auto& event) {
        event.ActionType = actionType;
        event.CampaignName = campaignName;
        event.CampaignModel = model;
        event.TriggeredBy = triggeredBy;
        event.PopupActionTaken = popupActionTaken;
    });
}

// TEvent has to derive from CrmCampaignAnalyticsEventBase, whose members are set here.
template <class TEvent>
void CrmCampaignAnalyticsService::SendResult(Text actionType, bool claimed, Text campaignName, Model model) {
    _analyticsService->SendEvent<TEvent>([=](TEvent& event) {
        event.ActionType = actionType;
        event.CampaignName = campaignName;
        event.CampaignModel = model;
        event.Claimed = claimed;
    });
}

void CrmCampaignAnalyticsService::SendOpenPopupEvent(Text triggeredBy, Text campaignName, Model model,
                                                     Text popupActionTaken) {
    // The constant is a character array, so a temporary string is made for the Text parameter. It
    // lasts until SendPopup returns, and the callback holds its own copy.
    SendPopup(OpenPopupActionType, triggeredBy, campaignName, std::move(model), popupActionTaken);
}

void CrmCampaignAnalyticsService::SendClosedPopupEvent(Text triggeredBy, Text campaignName, Model model,
                                                       Text popupActionTaken) {
    SendPopup(ClosePopupActionType, triggeredBy, campaignName, std::move(model), popupActionTaken);
}

void CrmCampaignAnalyticsService::SendOpenWinEvent(Text campaignName, Model model) {
    // A win counts as claimed on opening as well as on closing; the flag doesn't tell whether the
    // player has pressed anything.
    SendResult<CrmCampaignAnalyticsEventWin>(OpenPopupActionType, true, campaignName, std::move(model));
}

void CrmCampaignAnalyticsService::SendCloseWinEvent(Text campaignName, Model model) {
    SendResult<CrmCampaignAnalyticsEventWin>(ClosePopupActionType, true, campaignName, std::move(model));
}

void CrmCampaignAnalyticsService::SendOpenLoseEvent(Text campaignName, Model model) {
    // Reported under the name Campaign_End, with Claimed false.
    SendResult<CrmCampaignAnalyticsEventLose>(OpenPopupActionType, false, campaignName, std::move(model));
}

void CrmCampaignAnalyticsService::SendCloseLoseEvent(Text campaignName, Model model) {
    SendResult<CrmCampaignAnalyticsEventLose>(ClosePopupActionType, false, campaignName, std::move(model));
}

}  // namespace brim::liveops
