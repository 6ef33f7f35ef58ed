/*
 * Declares what the tile-opening popup must offer and the controller that drives it. The tile's
 * coordinates arrive through SetArg, while the services come through the constructor and are
 * shared with their other owners. The protected overrides are the controller's hooks into its base
 * class.
 */
#pragma once

#include "engine/gfx/texture.h"
#include "engine/ui/button.h"
#include "hud/popups/popup_controller.h"

namespace brim::hud {
// The controller holds these types by shared_ptr alone, so their names are enough here.
class IPopupManager;
}
namespace brim::progress {
class IGameModel;
}
namespace brim::tiles {
class ITileImageProvider;
}

namespace brim::hud {

class ISpentEnergyForColorTilePopup : public virtual IPopup, public virtual INotSkippablePopup {
public:
    // The price is display only; setting it spends nothing.
    virtual void SetEnergyCount(int count) = 0;
    virtual void SetPreviewTileImage(Sprite texture) = 0;
    virtual std::shared_ptr<ui::Button> GetSubmitButtonForTutorial() const = 0;
    virtual void SimulateSubmitClick() = 0;
};

// Asks whether to open the tile at these coordinates of the current map. The caller spends the energy.
class SpentEnergyForColorTilePopupController final : public hud::PopupController<ISpentEnergyForColorTilePopup>,
                                                     public frame::IControllerArgsProvider<Vec2i> {
public:
    SpentEnergyForColorTilePopupController(std::shared_ptr<IAudioManager> audio,
                                           std::shared_ptr<services::IPopupAnalytics> analytics,
                                           std::shared_ptr<ISpentEnergyForColorTilePopup> popup,
                                           std::shared_ptr<hud::IPopupManager> popupManager,
                                           std::shared_ptr<tiles::ITileImageProvider> tileImages,
                                           std::shared_ptr<progress::IGameModel> gameModel);

    // Keeps only the coordinates and looks nothing up yet, so it has to be called before any step
    // that reads _tileCoord.
    void SetArg(Vec2i tileCoord) override { _tileCoord = tileCoord; }

protected:
    std::string TriggeredBy() const override;
    void OnStart() override;
    void OnStop() override;
    void SendClosedPopupEvent() override;

private:
    // The pointers are const: a controller keeps the same services for its whole life and shares
    // in keeping them alive.
    const std::shared_ptr<services::IPopupAnalytics> _analyticsService;
    const std::shared_ptr<hud::IPopupManager> _popupManager;
    const std::shared_ptr<tiles::ITileImageProvider> _tileImages;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    // Value-initialised until SetArg replaces it, so a forgotten argument looks like an ordinary
    // coordinate and not like an error.
    Vec2i _tileCoord{};
    bool _isShown = false;
};

}  // namespace brim::hud
