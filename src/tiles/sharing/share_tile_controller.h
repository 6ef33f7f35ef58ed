#pragma once

#include "frame/controllers/controller.h"
#include "tiles/sharing/share_contract.h"

namespace brim::hud {
class ICoinsView;
}
namespace brim::progress {
struct GameResourcesConfig;
class ICoinsModel;
class IGameModel;
}  // namespace brim::progress

namespace brim::tiles {

class ITileBuilderModel;
struct TileSharedEvent;

// Sends a picture of the screen through the device's share sheet when the share button is pressed.
// Whether the player goes through with it is never known.
class ShareControllerBase : public frame::ControllerBase {
public:
    static constexpr auto ShareTitle = "Share your land";
    static constexpr auto ShareText = "Brim Field - Stack by shape";

protected:
    ShareControllerBase(std::shared_ptr<IShareTileButton> shareTileButton,
                        std::shared_ptr<IPhotoshootHelper> photoshootHelper)
        : _shareTileButton(std::move(shareTileButton)), _photoshootHelper(std::move(photoshootHelper)) {}

    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

    void ShowShare(std::int64_t prize);

    // Runs once the sheet is open, and gives the event to raise.
    virtual TileSharedEvent OnShared() = 0;

    std::shared_ptr<IShareTileButton> _shareTileButton;

private:
    void ShareTileButtonOnClicked();

    const std::shared_ptr<IPhotoshootHelper> _photoshootHelper;
};

// The main game's: the button comes with the decorations, and a tile's first share pays coins.
class ShareTileController final : public ShareControllerBase {
public:
    ShareTileController(std::shared_ptr<IShareTileButton> shareTileButton,
                        std::shared_ptr<IPhotoshootHelper> photoshootHelper,
                        std::shared_ptr<progress::ICoinsModel> coinsModel, std::shared_ptr<hud::ICoinsView> coinsView,
                        std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                        std::shared_ptr<progress::IGameModel> gameModel,
                        std::shared_ptr<const progress::GameResourcesConfig> gameResourcesConfig);

protected:
    void OnStart() override {}
    bool HandleEvent(const frame::ControllerEvent& event) override;
    TileSharedEvent OnShared() override;

private:
    std::int64_t Prize() const;

    const std::shared_ptr<progress::ICoinsModel> _coinsModel;
    const std::shared_ptr<hud::ICoinsView> _coinsView;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const progress::GameResourcesConfig> _gameResourcesConfig;
    bool _isShown = false;
};

struct ShareTileData {
    std::shared_ptr<IShareTileButton> Button;
    std::string TriggeredBy;
};

// For screens with a button of their own: it shows at once, and pays nothing.
class ShareTileLiteController final : public ShareControllerBase, public frame::IControllerArgsProvider<ShareTileData> {
public:
    explicit ShareTileLiteController(std::shared_ptr<IPhotoshootHelper> photoshootHelper)
        : ShareControllerBase(nullptr, std::move(photoshootHelper)) {}

    void SetArg(ShareTileData data) override;

protected:
    void OnStart() override { ShowShare(0); }
    TileSharedEvent OnShared() override;

private:
    std::string _triggeredBy;
};

}  // namespace brim::tiles
