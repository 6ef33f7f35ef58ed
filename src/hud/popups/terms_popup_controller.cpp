/*
 * Decides whether the player must still be asked for consent, and records the answer. OnStart
 * first merges the local record into the user model and completes at once if consent is there.
 * Otherwise it fills in the links, shows the popup and waits for OnApproved, which stores the
 * consent in both places, reports it and completes.
 */
#include "hud/popups/terms_popup_controller.h"

#include "frame/local_storage.h"
#include "net/communication_settings.h"
#include "progress/models/resource_models.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::hud {
namespace {

// Names the record in local storage. With another key, consents already stored on the device would
// no longer be found.
constexpr auto kAgreementKey = "TermsPopup_TermsAgreement";
constexpr int kConsentVersion = 1;

}  // namespace

TermsPopupController::TermsPopupController(std::shared_ptr<ITermsPopup> popup,
                                           std::shared_ptr<progress::IUserModel> userModel,
                                           std::shared_ptr<frame::ILocalStorage> storage,
                                           std::shared_ptr<services::IAnalyticsService> analyticsService,
                                           std::shared_ptr<const net::CommunicationSettings> settings)
    : _popup(std::move(popup)),
      _userModel(std::move(userModel)),
      _storage(std::move(storage)),
      _analyticsService(std::move(analyticsService)),
      _settings(std::move(settings)) {}

void TermsPopupController::OnStart() {
    if (SynchronizeGdprAcceptCondition()) {
        Complete(frame::BoolControllerResult(true));
        return;
    }
    // The view reads these links when one is tapped, so they are set before it becomes visible.
    _popup->TermOfUseLink = _settings->TermsUrl;
    _popup->PrivacyPolicyLink = _settings->PrivacyPolicyUrl;
    _popup->SetActive(true);
}

// The record may have come from another device; what was accepted on this one counts for it too.
bool TermsPopupController::SynchronizeGdprAcceptCondition() {
    // The merge goes one way. Stored true and model false gives true in both; stored nothing and
    // model true also skips the popup, but writes nothing to storage.
    if (_storage->GetData<bool>(kAgreementKey)) {
        _userModel->SetIsAcceptGDPR(true);
    }
    return _userModel->IsAcceptGDPR();
}

void TermsPopupController::OnApproved() {
    // Kept locally as well as in the model, so that the next start can restore it through
    // SynchronizeGdprAcceptCondition.
    _storage->SetData(kAgreementKey, true);
    _userModel->SetIsAcceptGDPR(true);
    _analyticsService->SendAcceptGDPREvent(_settings->PrivacyPolicyUrl, _settings->TermsUrl, kConsentVersion);
    Complete(frame::BoolControllerResult(true));
}

}  // namespace brim::hud
