/*
 * Declares the contract between the settings popup and the controller that runs it. The controller
 * pushes texts, addresses and states in through the setters, and the popup reports each flipped
 * switch through an event of its own. Closed, which comes from IPopup, ends the controller; there
 * is no result to pass on, as the changes have been applied by then.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "hud/popups/popup_contract.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::hud {
class IBottomPanelView;
}
namespace brim::net {
struct CommunicationSettings;
}
namespace brim::progress {
class INotificationSettingsHandler;
}
namespace brim::net {
class GameSession;
}

namespace brim::hud {

class IAudioManager;

class ISettingsPopup : public virtual IPopup {
public:
    virtual void SetTermsUrl(const std::string& url) = 0;
    virtual void SetPrivacyPolicyUrl(const std::string& url) = 0;
    virtual void SetSupportUrl(const std::string& url) = 0;
    virtual void SetApplicationVersion(const std::string& version) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // These raise no event.
    virtual void SetSoundFxState(bool isOn) = 0;
    // Takes what the switch shows, true for on, so a caller that holds a muted flag has to invert
    // it first.
    virtual void SetMusicState(bool isOn) = 0;
    virtual void SetNotificationState(bool isOn) = 0;

    // These three carry the new state, so despite their names they are raised for switching off as
    // well, with false.
    Event<bool> MusicOn;
    Event<bool> SoundFxOn;
    Event<bool> NotificationsOn;
};

// The three switches, which take effect and are stored at once, and the links to the game's pages.
class SettingsPopupController final : public frame::ControllerWithUnitResult {
public:
    SettingsPopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<ISettingsPopup> popup,
                            std::shared_ptr<progress::INotificationSettingsHandler> notifications,
                            std::shared_ptr<frame::ILocalStorage> localStorage,
                            std::shared_ptr<net::GameSession> gameSession,
                            std::shared_ptr<const net::CommunicationSettings> links,
                            std::shared_ptr<hud::IBottomPanelView> bottomPanel);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    // Closing undoes nothing and saves nothing, as each switch was dealt with when it was flipped.
    void OnClosed() { Complete(); }
    void OnMusicSwitched(bool isOn);
    void OnSoundFxSwitched(bool isOn);
    void OnNotificationsSwitched(bool isOn);

    const std::shared_ptr<IAudioManager> _audio;
    const std::shared_ptr<ISettingsPopup> _popup;
    const std::shared_ptr<progress::INotificationSettingsHandler> _notifications;
    // Keeps the muted flags of music and sounds; the state of notifications is asked of
    // _notifications instead.
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<net::GameSession> _gameSession;
    const std::shared_ptr<const net::CommunicationSettings> _links;
    // Used only to mark its settings button as activated while this controller runs.
    const std::shared_ptr<hud::IBottomPanelView> _bottomPanel;
};

}  // namespace brim::hud
