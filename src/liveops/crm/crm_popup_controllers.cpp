/*
 * Fills the campaign popups, keeps their timer running and turns the player's answer into campaign
 * events, map jumps and reports. SetUp runs once a view has been chosen and adds the listeners
 * that RemoveEventHandlers takes away. The button handlers of the intro and info popups deal with
 * the campaign and the submit flag first, and then pass to the base's handler.
 */
#include "liveops/crm/crm_popup_controllers.h"

#include "core/show_map_event.h"
#include "core/timer_service.h"

namespace brim::liveops {

namespace Consts = CrmCampaignAnalyticsConsts;

template <class TPopup>
void CrmGoalPopupController<TPopup>::SetUp() {
    this->Popup->Setup(this->Model()->GetDto());
    // The qualified call runs this class's OnTick even under the info popup, so filling in the
    // timer cannot close a popup that is still being set up. The subscription below goes through a
    // member pointer and does reach the override.
    CrmGoalPopupController::OnTick();
    _timerService->OnUpdate.Add(this, &CrmGoalPopupController::OnTick);
}

template <class TPopup>
void CrmGoalPopupController<TPopup>::RemoveEventHandlers() {
    _timerService->OnUpdate.Remove(this, &CrmGoalPopupController::OnTick);
}

template <class TPopup>
void CrmGoalPopupController<TPopup>::OnTick() {
    this->Popup->SetTimerText(TimeSpan::FromSeconds(this->_campaignService->SecondsLeft()));
}

template <class TPopup>
void CrmGoalPopupController<TPopup>::SendOpenedPopupEvent() {
    this->_analyticsService->SendOpenPopupEvent(this->TriggeredBy(), this->_campaignService->Id(), this->Model(), {});
}

template <class TPopup>
void CrmGoalPopupController<TPopup>::SendClosedPopupEvent() {
    const auto action = _isClosedBySubmit ? Consts::CtaButtonPopupActionType : Consts::ClosePopupActionType;
    this->_analyticsService->SendClosedPopupEvent(this->TriggeredBy(), this->_campaignService->Id(), this->Model(),
                                                  action);
}

// The template's bodies are in this file, so each popup type used with it needs a line here, or it
// will not link.
template class CrmGoalPopupController<ICrmCampaignIntroPopup>;
template class CrmGoalPopupController<ICrmCampaignInfoPopup>;

void CrmCampaignIntroController::SetUp() {
    CrmGoalPopupController::SetUp();
    _campaignService->CampaignStateChanged.Add(this, &CrmCampaignIntroController::OnCampaignStateChanged);
}

void CrmCampaignIntroController::RemoveEventHandlers() {
    CrmGoalPopupController::RemoveEventHandlers();
    _campaignService->CampaignStateChanged.Remove(this, &CrmCampaignIntroController::OnCampaignStateChanged);
}

std::string CrmCampaignIntroController::TriggeredBy() const {
    return _campaignService->StateId() == CampaignState::Intro ? Consts::TriggeredByIntro : Consts::TriggeredByLogo;
}

void CrmCampaignIntroController::PopupOnSubmitButtonClicked() {
    // Asked while the intro is still open, as the way there can depend on it; answered before the map opens, which
    // would otherwise find the intro still unanswered.
    const auto action = _campaignService->CrmPopupAction();
    const auto mapId = _campaignService->GetGoFromCtaButtonMapId();
    _campaignService->SendEvent(CompleteIntroStateEvent());
    // Any other action is reported as a plain close. With NavigateToMap and an empty map id no map
    // opens, but the submit still counts.
    if (action == CrmCampaignPopupCtaActions::NavigateToMap) {
        _isClosedBySubmit = true;
        if (!mapId.empty()) {
            DispatchBubblingEvent(core::ShowMapEvent(mapId));
        }
    }
    PopupController::PopupOnSubmitButtonClicked();
}

void CrmCampaignIntroController::PopupOnCloseButtonClicked() {
    // Left in Intro, the campaign would be picked again by the loop that shows what is due.
    _campaignService->SendEvent(CompleteIntroStateEvent());
    PopupController::PopupOnCloseButtonClicked();
}

void CrmCampaignIntroController::OnCampaignStateChanged() {
    if (_campaignService->StateId() == CampaignState::Finished) {
        // Calls the base's handler directly, so no CompleteIntroStateEvent goes to a campaign that
        // is already Finished.
        PopupController::PopupOnCloseButtonClicked();
    }
}

void CrmCampaignInfoController::SetArg(CrmCampaignControllerDto dto) {
    _triggeredBy = std::move(dto.TriggeredBy);
    _campaignService = std::move(dto.Service);
}

void CrmCampaignInfoController::OnStart() {
    if (!_campaignService) {
        _campaignService = _crmFeatureServiceProvider->GetActiveCrmCampaignService();
    }
    if (_campaignService && _campaignService->InProgress()) {
        CrmGoalPopupController::OnStart();
    } else {
        // No view has been chosen, so Popup stays null and OnStop leaves the base alone.
        PopupOnCloseButtonClicked();
    }
}

void CrmCampaignInfoController::OnTick() {
    // A campaign that has just been won makes way for its prize, as one whose time is up does for its farewell.
    if (_campaignService->SecondsLeft() < 1 || !_campaignService->InProgress()) {
        PopupOnCloseButtonClicked();
    } else {
        CrmGoalPopupController::OnTick();
    }
}

void CrmCampaignInfoController::PopupOnSubmitButtonClicked() {
    _isClosedBySubmit = true;
    const auto action = _campaignService->CrmPopupAction();
    // The flag is already set, so this close is still reported as a submit.
    if (action == CrmCampaignPopupCtaActions::Close) {
        PopupOnCloseButtonClicked();
        return;
    }
    const auto mapId = _campaignService->GetGoFromCtaButtonMapId();
    if (action == CrmCampaignPopupCtaActions::NavigateToMap && !mapId.empty()) {
        _audioManager->PlaySound(_campaignService->AudioConfig().MapEntry);
        DispatchBubblingEvent(core::ShowMapEvent(mapId));
    }
    // Reached with no map to open too, when the id is empty. ShowActiveCampaignAtLogin acts on the
    // submitted result.
    PopupController::PopupOnSubmitButtonClicked();
}

void CrmCampaignWinController::SetUp() {
    Popup->SetFirstReward(Model()->GetRewardAmount(progress::BrimfieldRewardTypes::Coins));
    Popup->SetPacksReward(Model()->GetRewardAmount(progress::BrimfieldRewardTypes::Packs));
    Popup->SetActiveCloseButton(false);
}

}  // namespace brim::liveops
