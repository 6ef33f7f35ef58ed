/*
 * Runs the rating popup: it notes the rate and the store press as the popup's events come in, and
 * reports both to analytics when it stops. A store press opens the store's address and ends the
 * controller as submitted, while closing goes through the base class and ends it as not submitted.
 */
#include "hud/popups/rate_us_popup_controller.h"

#include "hud/popups/support_link.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::hud {

// Gives the base no popup analytics, so its opened and closed events are not sent; OnStop reports
// through the analytics service instead.
RateUsPopupController::RateUsPopupController(std::shared_ptr<IAudioManager> audio,
                                             std::shared_ptr<services::IAnalyticsService> analytics,
                                             std::shared_ptr<IRateUsPopup> popup,
                                             std::shared_ptr<const net::CommunicationSettings> communicationSettings,
                                             std::shared_ptr<net::GameSession> gameSession)
    : PopupController(std::move(audio), nullptr, std::move(popup)),
      _analyticsService(std::move(analytics)),
      _communicationSettings(std::move(communicationSettings)),
      _gameSession(std::move(gameSession)) {}

void RateUsPopupController::OnStart() {
    PopupController::OnStart();
    Popup->SetViewAudioManager(_audioManager);
    Popup->ResetViews();
    Popup->SetSupportUrl(SupportLink(*_communicationSettings, *_gameSession));
}

void RateUsPopupController::OnStop() {
    // Sent at every stop, whatever the way out: a player who closes the popup without rating is
    // reported with rate 0 and false.
    _analyticsService->SendRateUsEvent(_rate, _isRateStoreClicked);
    PopupController::OnStop();
}

void RateUsPopupController::AddEventHandlers() {
    PopupController::AddEventHandlers();
    Popup->RateClicked.Add(this, &RateUsPopupController::OnRateClicked);
    Popup->StoreRateClicked.Add(this, &RateUsPopupController::OnStoreRateClicked);
}

void RateUsPopupController::RemoveEventHandlers() {
    Popup->RateClicked.RemoveAll(this);
    Popup->StoreRateClicked.RemoveAll(this);
    PopupController::RemoveEventHandlers();
}

void RateUsPopupController::OnStoreRateClicked() {
    // Set before Complete, as OnStop reports this flag.
    _isRateStoreClicked = true;
    platform::Device::Current().OpenUrl(_communicationSettings->StoreAndroidUrl);
    Complete(PopupControllerResult(true));
}

}  // namespace brim::hud
