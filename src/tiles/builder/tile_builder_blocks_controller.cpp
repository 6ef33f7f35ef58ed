/*
 * Runs the colouring of blocks on an open tile. A tap or slide on a highlighted block passes
 * through payment, colouring, saving and counting, and then bubbles up as a BlockColoredEvent,
 * while incoming layout and selection events decide which layer is shown and which blocks are
 * highlighted. Progress is held in the shared tile model and written out through the game model
 * after a coloured block, on a layer change and on stop. The general variant adds the campaign's
 * sounds and reads pictures ahead.
 */
#include "tiles/builder/tile_builder_blocks_controller.h"

#include "engine/core/scope_guard.h"
#include "hud/popups/out_of_popup_controllers.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/builder/tile_events.h"
#include "tiles/selector/block_selector_controller.h"
#include "tiles/views/tile_block_view.h"

namespace brim::tiles {

TileBuilderBlocksControllerBase::TileBuilderBlocksControllerBase(std::shared_ptr<progress::ICoinsModel> coinsModel,
                                                                 std::shared_ptr<hud::IAudioManager> audioManager,
                                                                 std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                                                                 std::shared_ptr<progress::IGameModel> gameModel,
                                                                 std::shared_ptr<ITileBuilderBlocksView> view)
    : _coinsModel(std::move(coinsModel)),
      _audioManager(std::move(audioManager)),
      _tileBuilderModel(std::move(tileBuilderModel)),
      _gameModel(std::move(gameModel)),
      _view(std::move(view)) {}

// The rows are added before the view is made active. Which layer to show comes later, with the
// first TileLayoutChangedEvent.
void TileBuilderBlocksControllerBase::OnStart() {
    AddControllers();
    InitializeTile();
    PlayOpenTileSound();
    _view->SetActive(true);
}

void TileBuilderBlocksControllerBase::OnStop() {
    SaveTile();
    _view->SetActive(false);
}

void TileBuilderBlocksControllerBase::AddEventHandlers() {
    _view->BlockClicked.Add(this, &TileBuilderBlocksControllerBase::BlockOnClicked);
    // Entering a block counts as a click, so that one slide colours a run of blocks.
    _view->BlockPointerEnter.Add(this, &TileBuilderBlocksControllerBase::BlockOnClicked);
}

void TileBuilderBlocksControllerBase::RemoveEventHandlers() {
    _view->BlockClicked.Remove(this, &TileBuilderBlocksControllerBase::BlockOnClicked);
    _view->BlockPointerEnter.Remove(this, &TileBuilderBlocksControllerBase::BlockOnClicked);
}

// Answers true for a selection only. A layout change is acted on and still answered with false.
bool TileBuilderBlocksControllerBase::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* layout = event.As<TileLayoutChangedEvent>()) {
        OnLayoutChanged(layout->LayoutHeight);
    } else if (const auto* selected = event.As<BlockSelectedEvent>()) {
        OnBlockSelected(selected->Id);
        return true;
    }
    return false;
}

void TileBuilderBlocksControllerBase::AddControllers() {
    CreateAndStart<BlockSelectorController>();
}

void TileBuilderBlocksControllerBase::InitializeTile() {
    for (const auto& row : _tileBuilderModel->RowsInfo()) {
        _view->AddBlocksRow(row.BlocksInfo, _tileBuilderModel->Data()->Width);
    }
}

void TileBuilderBlocksControllerBase::OnLayoutChanged(int height) {
    // Also runs on opening, since the tile screen sends the current layer once its children have
    // started.
    SaveTile();
    _view->ShowRow(height, true);
    ShowBlocks(height);
}

// Decorations stay out of sight until their type is chosen.
void TileBuilderBlocksControllerBase::ShowBlocks(int height) {
    if (!IsDecorationLayer(height)) {
        _view->ShowRowBlocks(height);
    }
}

void TileBuilderBlocksControllerBase::HighlightBlocks(int blockId, int height) {
    _view->HighlightBlocks(blockId, height);
    if (IsDecorationLayer(height)) {
        _view->ShowBlocks(blockId, height);
    }
}

Task<> TileBuilderBlocksControllerBase::BlockOnClicked(std::shared_ptr<TileBlockView> blockView,
                                                       std::shared_ptr<TileBlockInfo> blockInfo) {
    // The handler may wait and the controller may stop meanwhile; then no event goes out. The
    // pointers are taken by value, so the view and the info live through the wait.
    if (co_await BlockClickedHandler(blockView, blockInfo) && !StopToken().stop_requested()) {
        DispatchBubblingEvent(BlockColoredEvent(blockView, blockInfo));
    }
}

Task<bool> TileBuilderBlocksControllerBase::BlockClickedHandler(std::shared_ptr<TileBlockView> blockView,
                                                                std::shared_ptr<TileBlockInfo> blockInfo) {
    // The slide that opened the popup goes on, and must not open another.
    if (!blockView->IsHighlighted() || _isOutOfCoinsShown) {
        co_return false;
    }
    // For a decoration this also takes the payment, so nothing that could refuse the block may
    // come after it.
    if (!TryToBuyDecoration(*blockInfo)) {
        _isOutOfCoinsShown = true;
        // Clears the flag however the wait ends, by an exception too; left set, it would block
        // further colouring.
        const ScopeGuard closed([this] { _isOutOfCoinsShown = false; });
        co_await ShowOutOfCoinsPopup();
        co_return false;
    }
    if (blockView->ColorIt()) {
        PlayColoringSound();
    }
    const int blockId = blockInfo->Data->Id;
    // The model and the save are brought up to date before BlockColoredEvent leaves, because its
    // receiver works out stars and remaining blocks from the model.
    _tileBuilderModel->WasColored = true;
    _tileBuilderModel->SaveBlock(blockView->Coord);
    SaveTile();
    _tileBuilderModel->ReducedBlocksRemain(blockId, blockView->Coord.y);
    // Asked after this block has been counted off, so that the last of its type is seen as
    // completing it.
    if (_tileBuilderModel->IsBlockTypeCompleted(blockId, blockView->Coord.y)) {
        DispatchDivingEvent(BlockCompletedEvent(blockId));
    }
    co_return true;
}

// The saved coordinate has the layer in the middle: a decoration at x 2, y 5 on layer 3 is saved
// as 2, 3, 5.
bool TileBuilderBlocksControllerBase::TryToBuyDecoration(const TileBlockInfo& blockInfo) {
    const int height = _tileBuilderModel->CurrentHeight();
    if (!IsDecorationLayer(height)) {
        return true;
    }
    const double coins = _coinsModel->CoinsCollected();
    const double price = _tileBuilderModel->State()->OneDecorationCost();
    // Exact change is enough: 50 coins buy a decoration at 50 and leave 0. A refusal changes
    // nothing.
    if (coins < price) {
        return false;
    }
    // The block first, so that no save ever holds the payment without it.
    _tileBuilderModel->SaveBlock({blockInfo.Position.x, height, blockInfo.Position.y});
    SaveTile();
    // Takes the new balance, not the difference: 120 coins at a price of 50 become 70, and the
    // session's spending grows by 50.
    _coinsModel->UpdateCoins(coins - price, true);
    _tileBuilderModel->CoinsSpendPerSession += price;
    return true;
}

Task<> TileBuilderBlocksControllerBase::ShowOutOfCoinsPopup() {
    co_await CreateAndAddController<hud::OutOfCoinsPopupController>("OutOfCoins");
}

void TileBuilderBlocksControllerBase::SaveTile() {
    if (const auto state = _tileBuilderModel->State()) {
        _gameModel->SaveTile(state);
    }
}

void GeneralTileBuilderBlocksController::OnStart() {
    // Comes before the base start, which already plays the opening sound.
    InitSounds();
    TileBuilderBlocksController::OnStart();
    PreparePicturesToColour(_tileBuilderModel->CurrentHeight());
}

void GeneralTileBuilderBlocksController::OnLayoutChanged(int height) {
    TileBuilderBlocksController::OnLayoutChanged(height);
    PreparePicturesToColour(height);
}

// The map let go of the block pictures' full pixels. The layer being coloured shows them larger, on the tile and in
// the selector, and the next pops in as soon as it ends, so the pictures of those two are read again on a worker
// while the player colours, not in the frame that shows them. Those of the layers after them are read only once the
// layer before them is reached: a tile shows one layer to colour at a time.
void GeneralTileBuilderBlocksController::PreparePicturesToColour(int height) {
    const auto& rows = _tileBuilderModel->RowsInfo();
    // With 5 rows, height 3 prepares rows 3 and 4, height 4 only row 4, and height 5 none; a
    // height of -1 prepares row 0.
    for (auto row = std::max(height, 0); row < std::min<int>(height + 2, std::ssize(rows)); ++row) {
        for (const auto& block : rows[row].BlocksInfo) {
            if (block->SavedSprite) {
                block->SavedSprite->PreparePixels();
            }
        }
    }
}

void GeneralTileBuilderBlocksController::InitSounds() {
    _looks->ChooseColoringSounds(_coloringSound, _openTileSound);
}

}  // namespace brim::tiles
