#include "tiles/selector/block_selector_controller.h"

#include <algorithm>

#include "hud/audio/audio_manager.h"
#include "progress/record/tile_state.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/builder/tile_events.h"

namespace brim::tiles {
namespace {

TileBlocks BlocksInStripOrder(const ITileBuilderModel& model, int height) {
    auto blocks = model.RowsInfo().at(height).BlocksInfo;
    std::ranges::stable_sort(blocks, {}, &TileBlockInfo::Index);
    return blocks;
}

// What a tap on the type can place: each picture of its blocks still grey, in the order of the strip. Every block keeps
// the picture of its own cell, so one picture alone would be a promise that the next tap may break. A finished type
// shows its first block.
std::vector<Sprite> PicturesToPlace(const TileBlocks& blocks, const BlockData* type) {
    std::vector<Sprite> pictures;
    const auto add = [&pictures](const Sprite& picture) {
        if (picture && std::ranges::find(pictures, picture) == pictures.end()) {
            pictures.push_back(picture);
        }
    };
    for (const auto& block : blocks) {
        if (block->Data == type && !block->IsColored) {
            add(block->SavedSprite);
        }
    }
    if (const auto first = std::ranges::find(blocks, type, &TileBlockInfo::Data);
        pictures.empty() && first != blocks.end()) {
        add((*first)->SavedSprite);
    }
    return pictures;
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
        _blockSelector->MarkCompleted(completed->BlockId);
        _blockSelector->SnapToNextUncompletedBlock(false);
    } else if (event.Is<BlocksPricesRefreshedEvent>() &&
               _tileBuilderModel->CurrentHeight() == TileBuilderConstants::DecorationLayer) {
        ShowLayer(TileBuilderConstants::DecorationLayer);
    }
    return false;
}

void BlockSelectorController::ShowLayer(int height) {
    SetBlockButtons(height);
    _blockSelector->SetActiveAnimated(true);
    _blockSelector->SnapToNextUncompletedBlock(true);
}

void BlockSelectorController::SetBlockButtons(int height) {
    const auto blocks = BlocksInStripOrder(*_tileBuilderModel, height);

    const bool isDecoration = IsDecorationLayer(height);
    const double price = isDecoration ? _tileBuilderModel->State()->OneDecorationCost() : 0;
    std::vector<BlockButtonInfo> buttons;
    for (const auto& block : blocks) {
        if (std::ranges::find(buttons, block->Data, &BlockButtonInfo::BlockData) == buttons.end()) {
            buttons.push_back({block->Data, _tileBuilderModel->IsBlockTypeCompleted(block->Data->Id, height),
                               isDecoration, price, PicturesToPlace(blocks, block->Data)});
        }
    }
    _blockSelector->SetButtons(buttons);
}

void BlockSelectorController::BlockSelectorOnBlockButtonClicked(const std::shared_ptr<BlockButton>& /*button*/,
                                                                const BlockData& blockData) {
    _audioManager->PlaySound(hud::AudioMap::ButtonClicked);
    // Some of its pictures may have been used up since the strip was built.
    _blockSelector->ShowPictures(
        blockData.Id,
        PicturesToPlace(BlocksInStripOrder(*_tileBuilderModel, _tileBuilderModel->CurrentHeight()), &blockData));
    _blockSelector->SelectButton(blockData.Id);
    DispatchBubblingEvent(BlockSelectedEvent(blockData.Id));
}

}  // namespace brim::tiles
