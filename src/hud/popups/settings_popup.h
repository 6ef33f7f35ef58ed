/*
 * The view side of the settings: the setters store addresses and fill labels and switches, and the
 * player's changes leave through the events of ISettingsPopup. The audio manager is used without a
 * check at each click, so it must not be null.
 */
#pragma once

#include "hud/audio/audio_manager.h"
#include "hud/popups/popup.h"
#include "hud/popups/settings_popup_controller.h"
#include "hud/widgets/switch_view.h"

namespace brim::hud {

// Three switches, three links, and the small print that the support team asks for.
class SettingsPopup final : public BasePopupDecorator, public ISettingsPopup {
public:
    explicit SettingsPopup(std::shared_ptr<IViewAudioManager> viewAudioManager)
        : _viewAudioManager(std::move(viewAudioManager)) {}

    // The three addresses are only stored, and a link opens the one that was set last.
    void SetTermsUrl(const std::string& url) override { _termsUrl = url; }
    void SetPrivacyPolicyUrl(const std::string& url) override { _privacyPolicyUrl = url; }
    void SetSupportUrl(const std::string& url) override { _supportUrl = url; }
    // Writes to a label that Build makes, so Build must have run; the same holds for the four
    // setters below.
    void SetApplicationVersion(const std::string& version) override { _appVersion->SetText("Version " + version); }
    void SetUserId(const std::string& userId) override { _userId->SetText("User id: " + userId); }
    void SetSoundFxState(bool isOn) override { _soundFxToggle->InitializeSwitchView(isOn); }
    void SetMusicState(bool isOn) override { _soundToggle->InitializeSwitchView(isOn); }
    void SetNotificationState(bool isOn) override { _notificationToggle->InitializeSwitchView(isOn); }

protected:
    void Build(ui::Node& root) override;

private:
    using Switch = std::shared_ptr<hud::SwitchView>;

    Switch AddSwitch(ui::Node& column, std::string_view icon, std::string caption, Event<bool>& changed);
    void Link(const kit::Button& button, Vec2 size, const std::string& url);

    const std::shared_ptr<IViewAudioManager> _viewAudioManager;
    // This is the music switch; the one for the sounds is _soundFxToggle.
    Switch _soundToggle;
    Switch _soundFxToggle;
    Switch _notificationToggle;
    kit::Label _appVersion;
    kit::Label _userId;
    // The click handlers made by Link refer to these three strings themselves, so they have to
    // stay members and be assigned in place.
    std::string _termsUrl;
    std::string _privacyPolicyUrl;
    std::string _supportUrl;
};

}  // namespace brim::hud
