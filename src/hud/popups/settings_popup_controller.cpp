/*
 * Fills the settings popup on start from local storage, the session and the configured links, then
 * applies each switch as it is flipped. Storage keeps muted flags while the switches show what is
 * on, so music and sounds are inverted both when read and when written; notifications go through
 * their own handler as they are. The bottom panel's settings button is marked as activated from
 * start to stop.
 */
#include "hud/popups/settings_popup_controller.h"

#include "hud/audio/audio_initialize_controller.h"
#include "hud/panels/bottom_panel_contract.h"
#include "hud/popups/support_link.h"
#include "progress/store/notification_settings_handler.h"

namespace brim::hud {
namespace {

// Taken from AudioInitializeController rather than spelled again, so that both use the same
// storage keys.
constexpr auto kSfxMutedKey = hud::AudioInitializeController::GameSettingsIsSfxMutedKey;
constexpr auto kMusicMutedKey = hud::AudioInitializeController::GameSettingsIsMusicMutedKey;

}  // namespace

SettingsPopupController::SettingsPopupController(std::shared_ptr<IAudioManager> audio,
                                                 std::shared_ptr<ISettingsPopup> popup,
                                                 std::shared_ptr<progress::INotificationSettingsHandler> notifications,
                                                 std::shared_ptr<frame::ILocalStorage> localStorage,
                                                 std::shared_ptr<net::GameSession> gameSession,
                                                 std::shared_ptr<const net::CommunicationSettings> links,
                                                 std::shared_ptr<hud::IBottomPanelView> bottomPanel)
    : _audio(std::move(audio)),
      _popup(std::move(popup)),
      _notifications(std::move(notifications)),
      _localStorage(std::move(localStorage)),
      _gameSession(std::move(gameSession)),
      _links(std::move(links)),
      _bottomPanel(std::move(bottomPanel)) {}

void SettingsPopupController::OnStart() {
    _bottomPanel->SettingsButton().SetIsActivated(true);
    _popup->SetActive(true);
    _popup->SetTermsUrl(_links->TermsUrl);
    _popup->SetPrivacyPolicyUrl(_links->PrivacyPolicyUrl);
    _popup->SetSupportUrl(SupportLink(*_links, *_gameSession));
    _popup->SetApplicationVersion(platform::Device::Current().ApplicationVersion);
    _popup->SetUserId(SupportUserId(*_gameSession));
    // A stored true means muted and gives a switch that is off. As the setters raise no event,
    // filling the popup does not write the values back.
    _popup->SetSoundFxState(!_localStorage->GetData<bool>(kSfxMutedKey));
    _popup->SetMusicState(!_localStorage->GetData<bool>(kMusicMutedKey));
    _popup->SetNotificationState(_notifications->IsNotificationsEnabled());
}

void SettingsPopupController::OnStop() {
    _bottomPanel->SettingsButton().SetIsActivated(false);
    _popup->SetActive(false);
}

void SettingsPopupController::AddEventHandlers() {
    _popup->Closed.Add(this, &SettingsPopupController::OnClosed);
    _popup->MusicOn.Add(this, &SettingsPopupController::OnMusicSwitched);
    _popup->SoundFxOn.Add(this, &SettingsPopupController::OnSoundFxSwitched);
    _popup->NotificationsOn.Add(this, &SettingsPopupController::OnNotificationsSwitched);
}

// Removes by owner, so each event that AddEventHandlers listens to needs its line here too, or the
// popup would go on calling a controller that has ended.
void SettingsPopupController::RemoveEventHandlers() {
    _popup->Closed.RemoveAll(this);
    _popup->MusicOn.RemoveAll(this);
    _popup->SoundFxOn.RemoveAll(this);
    _popup->NotificationsOn.RemoveAll(this);
}

// Changes the running audio and stores the choice in one go, with nothing left to save on close.
// Switching music off brings isOn as false, which mutes with true and stores true.
void SettingsPopupController::OnMusicSwitched(bool isOn) {
    _audio->SetIsMusicMuted(!isOn);
    _localStorage->SetData(kMusicMutedKey, !isOn);
}

void SettingsPopupController::OnSoundFxSwitched(bool isOn) {
    _audio->SetIsSoundMuted(!isOn);
    _localStorage->SetData(kSfxMutedKey, !isOn);
}

void SettingsPopupController::OnNotificationsSwitched(bool isOn) {
    // Nothing is stored here: the handler takes the state and is also what OnStart reads it from.
    _notifications->SetNotificationsState(isOn);
}

}  // namespace brim::hud
