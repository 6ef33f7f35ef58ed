/*
 * Declares the controllers that add styling to the tile screen. One checks the tile and starts the
 * other three, which never call each other but react to the screen's events. Completion hides the
 * label and brings the selector back, while the controller of the chooser goes on working until it
 * is stopped. The picture being applied lives in that controller, and the choices made with it are
 * stored in the tile's state.
 */
#pragma once

#include "engine/time/timer.h"
#include "frame/controllers/controller.h"
#include "hud/audio/audio_manager.h"
#include "liveops/stylemytile/smt_views_contract.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "progress/models/game_model.h"
#include "services/analytics/smt_analytics_model.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::liveops {

// Held only through a shared_ptr here, so a declaration is enough; the source file includes the
// full type.
class BlockSelectorDropDown;

// Starts the feature's parts of the tile screen if the tile is one of its own, and pays when that is completed.
class SmtTileController final : public frame::ControllerBase,
                                public frame::IControllerArgsProvider<tiles::TileBuilderData> {
public:
    SmtTileController(std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
                      std::shared_ptr<IStyleMyTileService> styleMyTileService,
                      std::shared_ptr<progress::IGameModel> gameModel,
                      std::shared_ptr<ISmtProgressModel> smtProgressModel)
        : _tileBuilderModel(std::move(tileBuilderModel)),
          _styleMyTileService(std::move(styleMyTileService)),
          _gameModel(std::move(gameModel)),
          _smtProgressModel(std::move(smtProgressModel)) {}

    // Has to come before the start, because OnStart already reads the placement and type of the
    // tile from this data.
    void SetArg(tiles::TileBuilderData data) override { _data = std::move(data); }

protected:
    void OnStart() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    // Worked out anew at each use rather than remembered, so the answer follows the service and
    // the current map.
    bool IsSmtTile() const;

    const std::shared_ptr<tiles::ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<ISmtProgressModel> _smtProgressModel;
    tiles::TileBuilderData _data;
};

// Shows the label until the tile is complete.
class SmtLableController final : public frame::ControllerBase {
public:
    explicit SmtLableController(std::shared_ptr<ISmtLable> smtLable) : _smtLable(std::move(smtLable)) {}

protected:
    void OnStart() override { _smtLable->SetActive(true); }
    // Also covers a tile that is left before it is complete, when no completed event has hidden
    // the label.
    void OnStop() override { _smtLable->SetActive(false); }
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    const std::shared_ptr<ISmtLable> _smtLable;
};

// Brings the selector back once the tile is complete, so that restyling can go on.
class SmtBlockSelectorController final : public frame::ControllerBase {
public:
    SmtBlockSelectorController(std::shared_ptr<tiles::IWellDoneEffect> wellDoneEffect,
                               std::shared_ptr<tiles::IBlockSelector> blockSelector)
        : _wellDoneEffect(std::move(wellDoneEffect)), _blockSelector(std::move(blockSelector)) {}

protected:
    // Leaves the selector and the effect alone until the completed event arrives.
    void OnStart() override {}
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    const std::shared_ptr<tiles::IWellDoneEffect> _wellDoneEffect;
    const std::shared_ptr<tiles::IBlockSelector> _blockSelector;
};

// Offers the pictures of a block type when its button is tapped. The chosen one goes to each block of that type that
// is coloured from then on, and to each coloured one that is tapped while it pulses.
class StyleMyTileDropDownListController final : public frame::ControllerWithUnitResult {
public:
    // Runs from the latest choice, edit or closing second tap, not from the moment the chooser
    // opens.
    static constexpr int EDIT_MODE_TIMER_MS = 4000;

    StyleMyTileDropDownListController(std::shared_ptr<tiles::IBlockSelector> blockSelector,
                                      std::shared_ptr<services::ISmtAnalyticsModel> smtAnalyticsModel,
                                      std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel,
                                      std::shared_ptr<hud::IAudioManager> audioManager,
                                      std::shared_ptr<tiles::IGeneralTileBuilderBlocksView> tileBuilderBlocksView)
        : _blockSelector(std::move(blockSelector)),
          _smtAnalyticsModel(std::move(smtAnalyticsModel)),
          _tileBuilderModel(std::move(tileBuilderModel)),
          _audioManager(std::move(audioManager)),
          _tileBuilderBlocksView(std::move(tileBuilderBlocksView)) {}

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    using BlockView = std::shared_ptr<tiles::TileBlockView>;
    using BlockInfo = std::shared_ptr<tiles::TileBlockInfo>;

    // Covers all layers above the ground, and is reported to analytics once, at the start.
    int CountRestylableBlocks() const;
    void PrepareImages(int height) const;
    bool IsOfCurrentType(const BlockView& view, const BlockInfo& info) const;

    void OnBlockButtonClicked(const std::shared_ptr<tiles::BlockButton>& button, const tiles::BlockData& blockData);
    void OnImageChosen(int index);
    void OnBlockColored(const BlockView& view, const BlockInfo& info);
    void OnColoredBlockClicked(const BlockView& view, const BlockInfo& info);

    // Needs _currentBlockButton and _currentBlockData to be set beforehand, as it reads both.
    void OpenDropDown();
    // May be called with no chooser open.
    void DestroyDropDown();
    // Callers do not await it; the stop source is their only hold on a countdown that is already
    // running.
    Task<> RestartEditTimer();

    const std::shared_ptr<tiles::IBlockSelector> _blockSelector;
    const std::shared_ptr<services::ISmtAnalyticsModel> _smtAnalyticsModel;
    const std::shared_ptr<tiles::ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<tiles::IGeneralTileBuilderBlocksView> _tileBuilderBlocksView;

    // Set together with _currentBlockData. Both outlast the chooser, because blocks coloured after
    // it closes still need them.
    std::shared_ptr<tiles::BlockButton> _currentBlockButton;
    // Not owned: this is the address of the object passed to OnBlockButtonClicked, which has to
    // stay alive for as long as this controller may use it. Null until the first restylable button
    // is tapped, and not reset afterwards.
    const tiles::BlockData* _currentBlockData = nullptr;
    // An index into the pictures of _currentBlockData, so it has to change whenever the type does.
    int _currentBlockImageIndex = 0;
    // Null when there is no chooser to destroy. It also tells a second tap on a button from a
    // first one.
    std::shared_ptr<BlockSelectorDropDown> _blockSelectorDropDown;
    std::stop_source _stopTokenSource;  // Of the edit timer.
};

}  // namespace brim::liveops
