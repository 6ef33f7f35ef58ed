#pragma once

#include "frame/controllers/controller.h"
#include "hud/audio/audio_manager.h"
#include "hud/popups/popup_contract.h"
#include "services/analytics/popup_analytics.h"

namespace brim::hud {

// Shows one popup, waits for its submit or close button, and ends with a result that says which it was.
// TResult is a PopupControllerResult, or derives from it and is made from the same flag.
template <class TPopup, class TResult = hud::PopupControllerResult>
class PopupController : public frame::ControllerWithResultBase<TResult> {
protected:
    // Without analytics nothing is reported.
    PopupController(std::shared_ptr<hud::IAudioManager> audioManager,
                    std::shared_ptr<services::IPopupAnalytics> analytics, std::shared_ptr<TPopup> popup)
        : Popup(std::move(popup)), _audioManager(std::move(audioManager)), _analytics(std::move(analytics)) {}

    // What analytics names as the cause of this popup. Empty means no reports.
    virtual std::string TriggeredBy() const { return {}; }
    virtual std::string PopupOpenSound() const { return hud::AudioMap::PopupOpen; }
    virtual std::string PopupCloseSound() const { return hud::AudioMap::PopupClose; }

    virtual void PopupOnSubmitButtonClicked() { Finish(true); }
    virtual void PopupOnCloseButtonClicked() { Finish(false); }
    virtual void FillAdditionalFields(TResult& /*result*/) {}

    virtual void SendOpenedPopupEvent() {
        if (ReadyToSendOpenEvent()) {
            _analytics->SendPopupOpenedEvent(TriggeredBy(), true);
        }
    }

    virtual void SendClosedPopupEvent() {
        if (ReadyToSendCloseEvent()) {
            _analytics->SendPopupClosedEvent(TriggeredBy(), IsResultSubmitted(), {});
        }
    }

    void OnStart() override {
        _audioManager->PlaySound(PopupOpenSound());
        Popup->SetActive(true);
        SendOpenedPopupEvent();
    }

    void OnStop() override {
        _audioManager->PlaySound(PopupCloseSound());
        Popup->SetActive(false);
        SendClosedPopupEvent();
    }

    void AddEventHandlers() override {
        Popup->Submitted.Add(this, &PopupController::PopupOnSubmitButtonClicked);
        Popup->Closed.Add(this, &PopupController::PopupOnCloseButtonClicked);
    }

    void RemoveEventHandlers() override {
        Popup->Submitted.Remove(this, &PopupController::PopupOnSubmitButtonClicked);
        Popup->Closed.Remove(this, &PopupController::PopupOnCloseButtonClicked);
    }

    bool IsResultSubmitted() const { return _popupResult && _popupResult->Submitted; }
    bool ReadyToSendCloseEvent() const { return ReadyToSendOpenEvent() && _popupResult; }

    std::shared_ptr<TPopup> Popup;
    const std::shared_ptr<hud::IAudioManager> _audioManager;

private:
    bool ReadyToSendOpenEvent() const { return _analytics && !TriggeredBy().empty(); }

    void Finish(bool submitted) {
        FillAdditionalFields(_popupResult.emplace(submitted));
        this->Complete(*_popupResult);
    }

    std::optional<TResult> _popupResult;
    const std::shared_ptr<services::IPopupAnalytics> _analytics;
};

}  // namespace brim::hud
