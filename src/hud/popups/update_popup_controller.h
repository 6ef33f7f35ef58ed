#pragma once

#include "engine/data/shape.h"
#include "hud/popups/popup_controller.h"

namespace brim::net {
struct CommunicationSettings;
}
namespace brim::net {
class CommunicationPause;
class IRemoteDownloader;
}  // namespace brim::net

namespace brim::hud {

// The versions that the stores have published.
struct StoreVersionsData {
    std::string Android;
    std::string iOS;

    void Fields(FieldList& fields) {
        fields("Android", Android);
        fields("iOS", iOS);
    }
};

class IUpdatePopup : public virtual IPopup {
public:
    Event<> UpdateClicked;
};

// Tells the player, without a sound, that the store has a newer version. In any doubt it ends unseen.
class UpdatePopupController final : public hud::PopupController<IUpdatePopup> {
public:
    UpdatePopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<IUpdatePopup> popup,
                          std::shared_ptr<net::IRemoteDownloader> remoteDownloader,
                          std::shared_ptr<const net::CommunicationSettings> communicationSettings,
                          std::shared_ptr<net::CommunicationPause> pause);

protected:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    Task<> Run();
    Task<bool> CheckUpdateAvailable();
    std::string Url() const;
    void OnUpdateClicked();

    const std::shared_ptr<net::IRemoteDownloader> _remoteDownloader;
    const std::shared_ptr<const net::CommunicationSettings> _communicationSettings;
    const std::shared_ptr<net::CommunicationPause> _pause;
};

}  // namespace brim::hud
