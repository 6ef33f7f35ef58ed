#pragma once

#include "frame/controllers/controller.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::hud {
class IAudioManager;
}
namespace brim::core {
class IPanner;
}
namespace brim::progress {
class IGameModel;
class IStarsModel;
}  // namespace brim::progress
namespace brim::services {
class IAnalyticsService;
}

namespace brim::tiles {

class IGameUIManager;
class TileFeaturesController;
struct TileFeatureSlots;
struct TileSharedEvent;

// The tile screen of the main game. It owns the tile model while it runs, turns coloured blocks into stars and
// finished layers, and ends when the player goes back or a feature asks for a map.
class TileBuilderController : public frame::ControllerWithResultBase<std::shared_ptr<TileBuilderResult>>,
                              public frame::IControllerArgsProvider<TileBuilderData> {
public:
    TileBuilderController(
        std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<IGeneralTileBuilderView> tileBuilderView,
        std::shared_ptr<ITileProgressView> tileProgressView, std::shared_ptr<ITileBackButtonView> tileBackButtonView,
        std::shared_ptr<core::IPanner> panner, std::shared_ptr<progress::IStarsModel> starsModel,
        std::shared_ptr<hud::IAudioManager> audioManager, std::shared_ptr<IWellDoneEffect> wellDoneEffect,
        std::shared_ptr<IGameUIManager> gameUiManager, std::shared_ptr<ITileBuilderModel> tileBuilderModel,
        std::shared_ptr<services::IAnalyticsService> analyticsService, std::shared_ptr<IBackgroundView> backgroundView,
        std::shared_ptr<const TileFeatureSlots> slots);

    void SetArg(TileBuilderData data) override { _data = std::move(data); }

    // Numbers the block types of a layer by id, decorations last.
    static void GenerateBlocksIndexes(const TileBlocks& blocks, int height);

protected:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    // Credits the new stars and flies them from the block to their slots.
    virtual Task<> AddStarsAnimated(int stars, std::shared_ptr<SceneObject> lastBlockView);
    void TileBackButtonViewOnClicked();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<ITileProgressView> _tileProgressView;
    const std::shared_ptr<ITileBackButtonView> _tileBackButtonView;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;

private:
    Task<> Run();
    void EnableViews();
    void DisableViews();
    void SetupBackground();
    void ShowSavedProgress();
    void ShowWellDone();

    Task<> OnBlockColored(std::shared_ptr<TileBlockView> blockView, std::shared_ptr<TileBlockInfo> blockInfo);
    Task<> TryAddStars(std::shared_ptr<TileBlockView> blockView);
    Task<> RewardPlayerForStarsEarn(int starsCount);
    Task<> OnAnimateStar(hud::AtoBDataExtended data);
    Task<> LayerCompleted();
    void TileCompleted();
    Task<> TryShowTileOffers();
    void ReportShare(const TileSharedEvent& shared);

    const std::shared_ptr<IGeneralTileBuilderView> _tileBuilderView;
    const std::shared_ptr<core::IPanner> _panner;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<IWellDoneEffect> _wellDoneEffect;
    const std::shared_ptr<IGameUIManager> _gameUiManager;
    const std::shared_ptr<services::IAnalyticsService> _analyticsService;
    const std::shared_ptr<IBackgroundView> _backgroundView;
    const std::shared_ptr<const TileFeatureSlots> _slots;
    TileBuilderData _data;
    std::shared_ptr<TileFeaturesController> _features;
    bool _isCompleting = false;  // From the tile's last block until its completion has been announced.
};

}  // namespace brim::tiles
