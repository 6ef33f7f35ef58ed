/*
 * Compares the running version with the one published for the store and offers an update if the
 * store is ahead. Run downloads and compares first, so the popup appears only after a positive
 * answer; otherwise the controller completes with false. While the popup is up, the communication
 * allowance is held, and OnStop resumes it.
 */
#include "hud/popups/update_popup_controller.h"

#include "engine/runtime.h"
#include "frame/text/versions_comparator.h"
#include "net/communication_settings.h"
#include "net/http/remote_downloader.h"
#include "net/rpc/communication_pause.h"
#include "platform/device.h"

namespace brim::hud {

UpdatePopupController::UpdatePopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<IUpdatePopup> popup,
                                             std::shared_ptr<net::IRemoteDownloader> remoteDownloader,
                                             std::shared_ptr<const net::CommunicationSettings> communicationSettings,
                                             std::shared_ptr<net::CommunicationPause> pause)
    : PopupController(std::move(audio), nullptr, std::move(popup)),
      _remoteDownloader(std::move(remoteDownloader)),
      _communicationSettings(std::move(communicationSettings)),
      _pause(std::move(pause)) {}

void UpdatePopupController::OnStop() {
    Popup->SetActive(false);
    // Pairs with the HoldAllowance in Run. Without it the hold would outlast the popup.
    _pause->ResumeAllowance();
}

void UpdatePopupController::AddEventHandlers() {
    // The base's handlers go in first and come out last, so the two methods mirror each other.
    PopupController::AddEventHandlers();
    Popup->UpdateClicked.Add(this, &UpdatePopupController::OnUpdateClicked);
}

void UpdatePopupController::RemoveEventHandlers() {
    Popup->UpdateClicked.RemoveAll(this);
    PopupController::RemoveEventHandlers();
}

Task<> UpdatePopupController::Run() {
    const bool isAvailable = co_await CheckUpdateAvailable();
    // CheckUpdateAvailable answers false for a stop too, so the token is asked again. Otherwise a
    // stopped controller would go on to Complete.
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (isAvailable) {
        // At launch, the time that the player spends here is not the server's.
        _pause->HoldAllowance();
        Popup->SetActive(true);
    } else {
        // Up to date, failed download and unreadable version all end here, without the popup
        // having been shown.
        Complete(PopupControllerResult(false));
    }
}

Task<bool> UpdatePopupController::CheckUpdateAvailable() {
    const auto store = co_await _remoteDownloader->Download<StoreVersionsData>(Url(), StopToken());
    // A missing result must be caught before store is dereferenced below.
    if (!store || StopToken().stop_requested()) {
        co_return false;
    }
    const auto& running = platform::Device::Current().ApplicationVersion;
    try {
        // Only a result above zero counts as an update, so equal versions, or a running build
        // ahead of the store, show nothing.
        co_return frame::VersionsComparator::Compare(store->Android, running) > 0;
    } catch (const FormatException&) {
        // A malformed version on either side is logged with both strings and treated as no update,
        // so it cannot fail the controller. Other exceptions are not caught here.
        Logger.Error("Probably wrong format of versions strings. Store version : '" + store->Android +
                         "'App version : '" + running + "'",
                     std::current_exception());
        co_return false;
    }
}

std::string UpdatePopupController::Url() const {
    return kIsDebugBuild ? _communicationSettings->StoreVersionDevUrl : _communicationSettings->StoreVersionUrl;
}

void UpdatePopupController::OnUpdateClicked() {
    // Does not complete the controller; the popup is still there when the player comes back from
    // the store.
    platform::Device::Current().OpenUrl(_communicationSettings->StoreAndroidUrl);
}

}  // namespace brim::hud
