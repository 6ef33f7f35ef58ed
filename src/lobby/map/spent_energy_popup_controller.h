/*
 * Declares the controller that ties one popup to one map tile. SetArg stores the tile's
 * coordinates, and the lifecycle overrides can then read them together with the services given to
 * the constructor. Those services stay fixed for the controller's life, so the tile and the shown
 * flag are all that changes among its own fields.
 */
#pragma once

#include "hud/popups/popup_controller.h"
#include "hud/popups/spent_energy_popup_contract.h"

namespace brim::hud {
class IPopupManager;
}
namespace brim::progress {
class IGameModel;
}
namespace brim::tiles {
class ITileImageProvider;
}

namespace brim::lobby {

// Asks whether to open the tile at these coordinates of the current map. The caller spends the energy.
class SpentEnergyForColorTilePopupController final : public hud::PopupController<hud::ISpentEnergyForColorTilePopup>,
                                                     public frame::IControllerArgsProvider<Vec2i> {
public:
    SpentEnergyForColorTilePopupController(std::shared_ptr<hud::IAudioManager> audio,
                                           std::shared_ptr<services::IPopupAnalytics> analytics,
                                           std::shared_ptr<hud::ISpentEnergyForColorTilePopup> popup,
                                           std::shared_ptr<hud::IPopupManager> popupManager,
                                           std::shared_ptr<tiles::ITileImageProvider> tileImages,
                                           std::shared_ptr<progress::IGameModel> gameModel);

    // Stores the coordinates and refreshes nothing, so it has to run before the code that reads
    // them.
    void SetArg(Vec2i tileCoord) override { _tileCoord = tileCoord; }

protected:
    std::string TriggeredBy() const override;
    void OnStart() override;
    void OnStop() override;
    void SendClosedPopupEvent() override;

private:
    const std::shared_ptr<services::IPopupAnalytics> _analyticsService;
    const std::shared_ptr<hud::IPopupManager> _popupManager;
    const std::shared_ptr<tiles::ITileImageProvider> _tileImages;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    // Value-initialised until SetArg runs, so an unset tile cannot be told from a real one at the
    // grid's origin.
    Vec2i _tileCoord{};
    bool _isShown = false;
};

}  // namespace brim::lobby
