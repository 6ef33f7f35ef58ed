/*
 * Turns tile events into the state of the strip of block buttons, and a press on a button into a
 * BlockSelectedEvent sent up the tree. A layout change, or refreshed prices while the decoration
 * layer is current, rebuilds the strip from the model's row and scrolls it. A completed block only
 * marks its button and lets the strip move on. No list of blocks is kept between events: each
 * rebuild reads the model afresh.
 */
#include "tiles/selector/block_selector_controller.h"

#include <algorithm>

#include "hud/audio/audio_manager.h"
#include "progress/record/tile_state.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/builder/tile_events.h"

namespace brim::tiles {
namespace {

// What a tap on the type is likely to place next: the first of its blocks still grey, else its first.
Sprite NextPicture(const TileBlocks& blocks, const BlockData* type) {
    const auto ofType = [type](const auto& block) { return block->Data == type; };
    // A grey block wins over list order: if the first block of a type is coloured and the third is
    // grey, the third one's sprite is given.
    const auto grey =
        std::ranges::find_if(blocks, [&](const auto& block) { return ofType(block) && !block->IsColored; });
    // The fallback search is dereferenced without a check, so the type must occur in the list.
    // SetBlockButtons keeps to this by taking each type from that same list.
    return (grey != blocks.end() ? *grey : *std::ranges::find_if(blocks, ofType))->SavedSprite;
}

}  // namespace

BlockSelectorController::BlockSelectorController(std::shared_ptr<IBlockSelector> blockSelector,
                                                 std::shared_ptr<hud::IAudioManager> audioManager,
                                                 std::shared_ptr<ITileBuilderModel> tileBuilderModel)
    : _blockSelector(std::move(blockSelector)),
      _audioManager(std::move(audioManager)),
      _tileBuilderModel(std::move(tileBuilderModel)) {}

void BlockSelectorController::OnStop() {
    _blockSelector->SetActiveAnimated(false);
    _blockSelector->Clean();
}

void BlockSelectorController::AddEventHandlers() {
    _blockSelector->BlockButtonClicked.Add(this, &BlockSelectorController::BlockSelectorOnBlockButtonClicked);
}

void BlockSelectorController::RemoveEventHandlers() {
    _blockSelector->BlockButtonClicked.Remove(this, &BlockSelectorController::BlockSelectorOnBlockButtonClicked);
}

bool BlockSelectorController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<LevelCompletedEvent>()) {
        _blockSelector->SetActiveAnimated(false);
    } else if (const auto* layout = event.As<TileLayoutChangedEvent>()) {
        ShowLayer(layout->LayoutHeight);
    } else if (const auto* completed = event.As<BlockCompletedEvent>()) {
        // Marked before the snap, because the snap looks for the first uncompleted button and
        // would otherwise still find this one.
        _blockSelector->MarkCompleted(completed->BlockId);
        _blockSelector->SnapToNextUncompletedBlock(false);
    } else if (event.Is<BlocksPricesRefreshedEvent>() &&
               _tileBuilderModel->CurrentHeight() == TileBuilderConstants::DecorationLayer) {
        ShowLayer(TileBuilderConstants::DecorationLayer);
    }
    return false;
}

// The order matters: the new buttons arrive shifted to the right, and the snap then scrolls to the
// first uncompleted of them. Passing true makes it do so even when the whole row fits.
void BlockSelectorController::ShowLayer(int height) {
    SetBlockButtons(height);
    _blockSelector->SetActiveAnimated(true);
    _blockSelector->SnapToNextUncompletedBlock(true);
}

void BlockSelectorController::SetBlockButtons(int height) {
    // Taken by value, so that the sort does not reorder the row held by the model.
    auto blocks = _tileBuilderModel->RowsInfo().at(height).BlocksInfo;
    std::ranges::stable_sort(blocks, {}, &TileBlockInfo::Index);

    const bool isDecoration = IsDecorationLayer(height);
    const double price = isDecoration ? _tileBuilderModel->State()->OneDecorationCost() : 0;
    std::vector<BlockButtonInfo> buttons;
    for (const auto& block : blocks) {
        // One button for each type, in order of first appearance: blocks of types 3, 5, 3, 7 give
        // the buttons 3, 5, 7.
        if (std::ranges::find(buttons, block->Data, &BlockButtonInfo::BlockData) == buttons.end()) {
            buttons.push_back({block->Data, _tileBuilderModel->IsBlockTypeCompleted(block->Data->Id, height),
                               isDecoration, price, NextPicture(blocks, block->Data)});
        }
    }
    _blockSelector->SetButtons(buttons);
}

void BlockSelectorController::BlockSelectorOnBlockButtonClicked(const std::shared_ptr<BlockButton>& /*button*/,
                                                                const BlockData& blockData) {
    _audioManager->PlaySound(hud::AudioMap::ButtonClicked);
    // Selected before the event goes out, so that handlers up the tree find the strip already
    // showing the choice.
    _blockSelector->SelectButton(blockData.Id);
    DispatchBubblingEvent(BlockSelectedEvent(blockData.Id));
}

}  // namespace brim::tiles
