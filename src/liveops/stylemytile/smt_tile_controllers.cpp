/*
 * Runs the styling of a tile, both while it is being coloured and afterwards. SmtTileController
 * decides at the start whether the tile belongs to the feature and, if so, starts the others. A
 * tap on a block button opens a chooser, and the picture picked there becomes the current one,
 * which later taps on blocks draw and write to the tile's state. The last block records the prize
 * as owed, and the completed event then starts the reward controller.
 */
#include "liveops/stylemytile/smt_tile_controllers.h"

#include <set>

#include "core/map_data.h"
#include "hud/widgets/anywhere_click.h"
#include "liveops/stylemytile/block_selector_drop_down.h"
#include "liveops/stylemytile/smt_reward_controllers.h"
#include "tiles/builder/tile_events.h"
#include "tiles/selector/block_button.h"
#include "tiles/views/tile_block_view.h"

namespace brim::liveops {

namespace {

// A type with a single picture leaves nothing to choose, so its blocks get no chooser, are not
// counted and are not loaded ahead.
bool IsRestylable(const tiles::BlockData& type) {
    return type.VariantCount() > 1;
}

}  // namespace

void SmtTileController::OnStart() {
    if (!IsSmtTile()) {
        return;
    }
    // Started for a completed tile too, so that its blocks can still be changed. The other two
    // only wait for completion, so they are of use only before it.
    CreateAndStart<StyleMyTileDropDownListController>();
    if (!_tileBuilderModel->IsFullCompleted()) {
        CreateAndStart<SmtLableController>();
        CreateAndStart<SmtBlockSelectorController>();
    }
}

bool SmtTileController::HandleEvent(const frame::ControllerEvent& event) {
    // The prize is owed from the last block on, and goes into the same write as that block.
    if (event.Is<tiles::BlockClickedEvent>() && IsSmtTile() && _tileBuilderModel->GetAllRemainBlocks().empty()) {
        const auto& state = *_tileBuilderModel->State();
        _smtProgressModel->OweTileReward({state.MapId, state.Coords});
    }
    if (event.Is<tiles::TileCompletedEvent>() && IsSmtTile()) {
        CreateAndAddController<SmtTileRewardController>(_tileBuilderModel->State());
    }
    return false;
}

bool SmtTileController::IsSmtTile() const {
    // IsActive has to stay first: the service's other calls throw while the feature is off, and &&
    // stops before reaching them.
    return _styleMyTileService->IsActive() &&
           _styleMyTileService->IsOnTile({_data.LevelPlacement.x, _data.LevelPlacement.y},
                                         _gameModel->CurrentMapData()->Name) &&
           _data.TileType == core::TileType::StyleMyTyle;
}

bool SmtLableController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<tiles::TileCompletedEvent>()) {
        return false;
    }
    _smtLable->SetActive(false);
    return true;
}

bool SmtBlockSelectorController::HandleEvent(const frame::ControllerEvent& event) {
    if (!event.Is<tiles::TileCompletedEvent>()) {
        return false;
    }
    _blockSelector->SetActiveAnimated(true);
    _wellDoneEffect->SetActive(false);
    return true;
}

void StyleMyTileDropDownListController::OnStart() {
    CreateAndStart<hud::AnywhereClickHandlerController>();
    _smtAnalyticsModel->UpdateSmtBlocksCount(CountRestylableBlocks());
    PrepareImages(_tileBuilderModel->CurrentHeight());
}

void StyleMyTileDropDownListController::OnStop() {
    // Cancels a waiting edit timer, which would otherwise resume after the stop and use this
    // controller's view.
    _stopTokenSource.request_stop();
    DestroyDropDown();
}

void StyleMyTileDropDownListController::AddEventHandlers() {
    _blockSelector->BlockButtonClicked.Add(this, &StyleMyTileDropDownListController::OnBlockButtonClicked);
    _tileBuilderBlocksView->BlockColoredClicked.Add(this, &StyleMyTileDropDownListController::OnColoredBlockClicked);
}

void StyleMyTileDropDownListController::RemoveEventHandlers() {
    _blockSelector->BlockButtonClicked.RemoveAll(this);
    _tileBuilderBlocksView->BlockColoredClicked.RemoveAll(this);
}

bool StyleMyTileDropDownListController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* layout = event.As<tiles::TileLayoutChangedEvent>()) {
        PrepareImages(layout->LayoutHeight);
        return false;
    }
    if (const auto* colored = event.As<tiles::BlockClickedEvent>()) {
        OnBlockColored(colored->BlockView, colored->BlockInfo);
        return true;
    }
    if (event.Is<hud::AnywhereClickEvent>()) {
        if (_blockSelectorDropDown) {
            _blockSelectorDropDown->Dismiss();
        }
        return true;
    }
    return false;
}

// The ground cannot be restyled.
int StyleMyTileDropDownListController::CountRestylableBlocks() const {
    const auto& rows = _tileBuilderModel->RowsInfo();
    int count = 0;
    for (std::size_t layer = 1; layer < rows.size(); ++layer) {
        for (const auto& block : rows[layer].BlocksInfo) {
            // Counts blocks, not types: two blocks of one type with three pictures and one block
            // with a single picture give 2.
            count += IsRestylable(*block->Data) ? 1 : 0;
        }
    }
    return count;
}

// The chooser and the blocks restyled show every image of a type of the layer being coloured, larger than the map drew
// them: they are read again on a worker as the layer comes, not in the frame that opens the chooser. Those of the
// layers after it wait for their own layer, and the ground cannot be restyled.
void StyleMyTileDropDownListController::PrepareImages(int height) const {
    const auto& rows = _tileBuilderModel->RowsInfo();
    // A height equal to the number of rows lies past the last layer: with four rows, only heights
    // 1 to 3 go on.
    if (height < 1 || height >= std::ssize(rows)) {
        return;
    }
    // The set keeps one entry per type: five blocks of one type with three pictures lead to three
    // lookups, not fifteen.
    std::set<const tiles::BlockData*> types;
    for (const auto& block : rows[height].BlocksInfo) {
        if (IsRestylable(*block->Data)) {
            types.insert(block->Data);
        }
    }
    for (const auto* type : types) {
        for (int index = 0; index < type->VariantCount(); ++index) {
            if (const auto image = type->GetTextureAt(index)) {
                image->PreparePixels();
            }
        }
    }
}

bool StyleMyTileDropDownListController::IsOfCurrentType(const BlockView& view, const BlockInfo& info) const {
    // False until a first restylable button has been tapped, since there is no current type before
    // that.
    return _currentBlockData && view && info && info->Data->Id == _currentBlockData->Id;
}

void StyleMyTileDropDownListController::OnBlockButtonClicked(const std::shared_ptr<tiles::BlockButton>& button,
                                                             const tiles::BlockData& blockData) {
    // Has to be read before DestroyDropDown, which clears the pointer tested here. A second tap
    // only closes the chooser and starts the countdown for the highlighted blocks.
    const bool isSecondTap = _blockSelectorDropDown && &blockData == _currentBlockData;
    DestroyDropDown();
    if (isSecondTap) {
        RestartEditTimer();
        return;
    }

    const int height = _tileBuilderModel->CurrentHeight();
    // A tap that fails this test leaves the earlier type and picture current, so they still apply
    // to blocks coloured later.
    if (height >= 1 && IsRestylable(blockData)) {
        _currentBlockButton = button;
        _currentBlockData = &blockData;
        OpenDropDown();
        _tileBuilderBlocksView->HighlightBlocksEdit(blockData.Id, height);
    }
}

void StyleMyTileDropDownListController::OnImageChosen(int index) {
    DestroyDropDown();
    _currentBlockButton->SetButtonImage(_currentBlockData->GetSpriteAt(index), index);
    // Set even if the picture picked is the one the button already had.
    _currentBlockButton->ImageIndexWasChanged = true;
    _currentBlockImageIndex = index;
    RestartEditTimer();
}

void StyleMyTileDropDownListController::OnBlockColored(const BlockView& view, const BlockInfo& info) {
    if (IsOfCurrentType(view, info)) {
        _smtAnalyticsModel->AddUsedNewBlock(_currentBlockButton->ImageIndexWasChanged);
        view->UpdateSprite(_currentBlockData->GetSpriteAt(_currentBlockImageIndex));
        _tileBuilderModel->State()->AddStyleMyTile(view->Coord, _currentBlockImageIndex);
    }
}

void StyleMyTileDropDownListController::OnColoredBlockClicked(const BlockView& view, const BlockInfo& info) {
    if (IsOfCurrentType(view, info) && view->IsEditMode()) {
        view->EditSprite(_currentBlockData->GetSpriteAt(_currentBlockImageIndex));
        _tileBuilderModel->State()->AddStyleMyTile(view->Coord, _currentBlockImageIndex);
        _smtAnalyticsModel->AddEditedBlock();
        // Each edit starts the four seconds anew: taps at 0 and 3 seconds keep the blocks
        // highlighted until 7.
        RestartEditTimer();
        _audioManager->PlaySound(hud::AudioMap::Coloring);
    }
}

void StyleMyTileDropDownListController::OpenDropDown() {
    _blockSelectorDropDown = _blockSelector->CreateBlockSelectorDropDown().Add<BlockSelectorDropDown>();
    _blockSelectorDropDown->SetBlocks(*_currentBlockData, _currentBlockButton->HighlightRect().Position(),
                                      _currentBlockButton->ButtonRect().Size());
    _blockSelectorDropDown->BlockClicked.Add(this, &StyleMyTileDropDownListController::OnImageChosen);
    // Begins with the button's own picture, which is used if the chooser closes without a choice.
    // An index left over from another type could lie outside this one's pictures.
    _currentBlockImageIndex = _currentBlockButton->ImageIndex();
}

void StyleMyTileDropDownListController::DestroyDropDown() {
    // The member is emptied before the node is destroyed, so a further call finds null and does
    // nothing.
    if (const auto dropDown = std::exchange(_blockSelectorDropDown, nullptr)) {
        dropDown->Owner().Destroy();
    }
}

Task<> StyleMyTileDropDownListController::RestartEditTimer() {
    // A fresh source is in place before the old one is stopped. The earlier wait then ends with
    // the exception and returns without touching the highlight, while the new wait listens to its
    // own token, so only the latest countdown can end the highlight.
    std::exchange(_stopTokenSource, {}).request_stop();
    try {
        co_await Delay(TimeSpan::FromMilliseconds(EDIT_MODE_TIMER_MS), _stopTokenSource.get_token());
    } catch (const OperationCanceledException&) {
        co_return;
    }
    _tileBuilderBlocksView->StopAllEditHighlight();
}

}  // namespace brim::liveops
