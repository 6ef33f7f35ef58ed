/*
 * Decides at the start whether the player must be warned about rares, and answers for them when no
 * warning is due. The service's voting state picks the popup once, at construction, and picks the
 * test again at each start. Only the base class's OnStart leads to the popup, so a start that
 * completes early skips both it and the sound. On closing, analytics may be told whether the
 * player went back to add rares.
 */
#include "homestead/inventory/rare_advisory_controller.h"

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_service_contract.h"
#include "voting/core/voting_constants.h"

namespace brim::homestead {

// Analytics and the service are copied, not moved, since the base initializer and the members
// below both need them.
HomesteadRareAdvisoryController::HomesteadRareAdvisoryController(
    Identified<IHomesteadRareAdvisoryPopup, "Homestead"> popup,
    Identified<IHomesteadRareAdvisoryPopup, "Voting"> votingPopup, std::shared_ptr<IHomesteadRareModel> rareModel,
    std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<IHomesteadAnalyticsService> analytics,
    std::shared_ptr<IHomesteadService> homesteadService)
    : PopupController(std::move(audio), analytics,
                      homesteadService->IsVotingActive() ? votingPopup.Value : popup.Value),
      _rareModel(std::move(rareModel)),
      _analyticsService(analytics),
      _homesteadService(homesteadService) {}

void HomesteadRareAdvisoryController::OnStart() {
    // Asking makes the model remember this mission's goal, which the payout reads after the mission has moved on.
    _rareModel->GetCurrentMissionRequiredRaresAmount(_homesteadService->GetQuest()->Id);
    if (IsRareGoalMet()) {
        Complete(hud::PopupControllerResult(true));
        return;
    }
    PopupController::OnStart();
    _audioManager->PlaySound(voting::VoteAudioMap::RareVote);
}

// A vote asks for a single rare, so a count of 1 passes there, while a mission needs the model to
// call its counter full.
bool HomesteadRareAdvisoryController::IsRareGoalMet() const {
    return _homesteadService->IsVotingActive() ? _rareModel->GetTileRareItemsCount() > 0
                                               : _rareModel->IsFullTileRareCounter();
}

// To analytics, "submitted" is taking the advice.
void HomesteadRareAdvisoryController::SendClosedPopupEvent() {
    if (ReadyToSendCloseEvent()) {
        _analyticsService->SendHomesteadMissingRareEvent(
            HomesteadAnalyticsHelper::GetMissionId(_homesteadService->AnalyticsCampaignId(), _data.MissionId),
            !IsResultSubmitted());
    }
}

}  // namespace brim::homestead
