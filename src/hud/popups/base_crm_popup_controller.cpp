/*
 * Decides at start whether to invite the player to one feature, and remembers an acceptance in
 * local storage under a key made for that feature. SetArg has to come before OnStart, because the
 * feature picks both the key and the session flag.
 */
#include "hud/popups/base_crm_popup_controller.h"

#include <fmt/format.h>

#include "frame/local_storage.h"
#include "net/account/game_session.h"

namespace brim::hud {
namespace {

constexpr auto CrmAgreementFormat = "{0}_{1}";

}  // namespace

BaseCrmPopupController::BaseCrmPopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<ICrmPopup> popup,
                                               std::shared_ptr<frame::ILocalStorage> localStorage,
                                               std::shared_ptr<net::GameSession> gameSession)
    : PopupController(std::move(audio), nullptr, std::move(popup)),
      _localStorage(std::move(localStorage)),
      _gameSession(std::move(gameSession)) {}

void BaseCrmPopupController::OnStart() {
    // An accepted invitation ends the test before the session or the subclass is asked.
    // IsSpecialCondition is false by default, so a subclass that does not override it never shows
    // its popup.
    _isShown = !_localStorage->GetData<bool>(AgreementKey()) && IsFeatureEnabled() && IsSpecialCondition();
    if (_isShown) {
        InitPopup();
        Popup->SetActive(true);
    } else {
        Complete(PopupControllerResult(false));
    }
}

// When OnStart completes without showing anything, there is no closing to be heard, so the sound
// name is empty.
std::string BaseCrmPopupController::PopupCloseSound() const {
    return _isShown ? PopupController::PopupCloseSound() : std::string();
}

void BaseCrmPopupController::PopupOnSubmitButtonClicked() {
    _localStorage->SetData(AgreementKey(), true);
    PopupController::PopupOnSubmitButtonClicked();
}

void BaseCrmPopupController::InitPopup() {
    SetDescription();
    SetIcon();
}

bool BaseCrmPopupController::IsFeatureEnabled() const {
    return _gameSession->IsFeatureEnabled(_gameFeature);
}

std::string BaseCrmPopupController::AgreementKey() const {
    return fmt::format(CrmAgreementFormat, "CrmPopup_PlayNowAccept", NameOf(_gameFeature));
}

}  // namespace brim::hud
