/*
 * Splits the colouring controller into a base that holds the flow, a thin template that keeps the
 * view under its concrete type, and the general variant. Derived classes change the flow by
 * overriding single steps, such as payment, sounds or how a layer appears. The tile model is
 * shared with other controllers of the screen, so its counts and height can change between two
 * calls here.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "hud/audio/audio_manager.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::progress {
class ICoinsModel;
class IGameModel;
}  // namespace brim::progress

namespace brim::tiles {

// Turns taps and slides on highlighted blocks into coloured blocks, and charges for decorations.
// Derive from TileBuilderBlocksController, which adds the view's own type.
class TileBuilderBlocksControllerBase : public frame::ControllerBase {
protected:
    TileBuilderBlocksControllerBase(std::shared_ptr<progress::ICoinsModel> coinsModel,
                                    std::shared_ptr<hud::IAudioManager> audioManager,
                                    std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                                    std::shared_ptr<progress::IGameModel> gameModel,
                                    std::shared_ptr<ITileBuilderBlocksView> view);

    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    // Runs before the rows are built; an override that skips the base gets no block selector.
    virtual void AddControllers();

    // Answers whether the block was coloured.
    virtual Task<bool> BlockClickedHandler(std::shared_ptr<TileBlockView> blockView,
                                           std::shared_ptr<TileBlockInfo> blockInfo);
    virtual void PlayColoringSound() { _audioManager->PlaySound(_coloringSound); }
    virtual void PlayOpenTileSound() { _audioManager->PlaySound(_openTileSound); }

    // Answers whether the block may be coloured, having paid for it if it has a price.
    virtual bool TryToBuyDecoration(const TileBlockInfo& blockInfo);
    virtual Task<> ShowOutOfCoinsPopup();

    // Called with the layer that has just become current; decorations are held back here and shown
    // by HighlightBlocks.
    virtual void ShowBlocks(int height);
    virtual void HighlightBlocks(int blockId, int height);
    // An override has to call the base to have the tile saved and the new layer shown.
    virtual void OnLayoutChanged(int height);

    void InitializeTile();
    // The event names only a block type; the layer is the model's current one.
    void OnBlockSelected(int blockId) { HighlightBlocks(blockId, _tileBuilderModel->CurrentHeight()); }
    Task<> BlockOnClicked(std::shared_ptr<TileBlockView> blockView, std::shared_ptr<TileBlockInfo> blockInfo);
    void SaveTile();

    const std::shared_ptr<progress::ICoinsModel> _coinsModel;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    // A default that a derived class may replace at any time, as it is read afresh for each play.
    std::string _coloringSound = hud::AudioMap::Coloring;
    std::string _openTileSound;

private:
    // The same view as the derived _tileBuilderBlocksView, seen here through the common interface.
    const std::shared_ptr<ITileBuilderBlocksView> _view;
    // True from the refusal until the popup closes; clicks are ignored meanwhile.
    bool _isOutOfCoinsShown = false;
};

template <class TBlocksView>
class TileBuilderBlocksController : public TileBuilderBlocksControllerBase {
public:
    // The base is built first and gets a copy of the view pointer, so the later move into the
    // member takes nothing from it.
    TileBuilderBlocksController(std::shared_ptr<progress::ICoinsModel> coinsModel,
                                std::shared_ptr<hud::IAudioManager> audioManager,
                                std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                                std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<TBlocksView> view)
        : TileBuilderBlocksControllerBase(std::move(coinsModel), std::move(audioManager), std::move(tileBuilderModel),
                                          std::move(gameModel), view),
          _tileBuilderBlocksView(std::move(view)) {}

protected:
    const std::shared_ptr<TBlocksView> _tileBuilderBlocksView;
};

// That of the main game and the tutorial. A campaign may bring sounds of its own.
class GeneralTileBuilderBlocksController final : public TileBuilderBlocksController<IGeneralTileBuilderBlocksView> {
public:
    GeneralTileBuilderBlocksController(std::shared_ptr<progress::ICoinsModel> coinsModel,
                                       std::shared_ptr<hud::IAudioManager> audioManager,
                                       std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                                       std::shared_ptr<progress::IGameModel> gameModel,
                                       std::shared_ptr<IGeneralTileBuilderBlocksView> view,
                                       std::shared_ptr<ICampaignLooks> looks)
        : TileBuilderBlocksController(std::move(coinsModel), std::move(audioManager), std::move(tileBuilderModel),
                                      std::move(gameModel), std::move(view)),
          _looks(std::move(looks)) {}

private:
    void OnStart() override;
    void OnLayoutChanged(int height) override;
    // Covers the given layer and the one after it, cut to the rows that exist.
    void PreparePicturesToColour(int height);
    void InitSounds();

    const std::shared_ptr<ICampaignLooks> _looks;
};

}  // namespace brim::tiles
