/*
 * Builds the settings panel and wires its controls: a switch passes its new state to one of the
 * contract's events, and a link opens its address. The labels and switches that the setters write
 * to are made in Build, so those setters can be called only after it.
 */
#include "hud/popups/settings_popup.h"

#include "platform/device.h"

namespace brim::hud {

void SettingsPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Settings");
    auto& switches = kit::Well(panel);
    _soundToggle = AddSwitch(switches, "music", "Music", MusicOn);
    _soundFxToggle = AddSwitch(switches, "sound", "Sounds", SoundFxOn);
    _notificationToggle = AddSwitch(switches, "bell", "Notifications", NotificationsOn);

    Link(kit::PrimaryButton(panel, "Support", "mail"), theme::ButtonSize, _supportUrl);
    auto& legal = kit::Row(panel);
    Link(kit::SecondaryButton(legal, "Terms of Use"), {370, 112}, _termsUrl);
    Link(kit::SecondaryButton(legal, "Privacy Policy"), {370, 112}, _privacyPolicyUrl);

    auto& smallPrint = kit::Column(panel, 0);
    _appVersion = kit::TextIn(smallPrint, {760, 48}, {}, theme::Small);
    _userId = kit::TextIn(smallPrint, {760, 48}, {}, theme::Small);
    _closeButton = kit::CloseButton(panel);
}

SettingsPopup::Switch SettingsPopup::AddSwitch(ui::Node& column, std::string_view icon, std::string caption,
                                               Event<bool>& changed) {
    const auto toggle = hud::SwitchView::AddRow(column, icon, std::move(caption));
    // Holds `changed` by reference, so it has to outlive the toggle; Build passes events that are
    // members of this popup.
    toggle->SwitchDone.Add(this, [this, &changed](bool isOn) {
        // The event goes first, so that a listener that mutes or unmutes the sounds has done so
        // before the click is played.
        changed(isOn);
        _viewAudioManager->PlaySound(AudioMap::ButtonClicked);
    });
    return toggle;
}

// `url` is a member, which is read at the click.
void SettingsPopup::Link(const kit::Button& button, Vec2 size, const std::string& url) {
    button->Owner().SetSize(size);
    button->Clicked.Add(this, [this, &url] {
        _viewAudioManager->PlaySound(AudioMap::ButtonClicked);
        platform::Device::Current().OpenUrl(url);
    });
}

}  // namespace brim::hud
