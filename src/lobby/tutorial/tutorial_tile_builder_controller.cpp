/*
 * Plays tutorial positions 0 to 3 as routines over the ordinary tile screen. A press, the pointer
 * entering a block, the first stars or a full tile completes a step, which is saved before the
 * next one is looked up from the new position. During steps three and four a separate lookup
 * routine points the hand at an unfinished block button. Once the tile is full, the hand moves to
 * the back button and the routines stop; on later tiles that last part is all that is played while
 * the tutorial is active.
 */
#include "lobby/tutorial/tutorial_tile_builder_controller.h"

#include <algorithm>

#include "hud/panels/top_panel_contract.h"
#include "libs/core/task_utils.h"
#include "progress/models/game_model.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::lobby {

using namespace TutorialStepId;
using Self = TutorialTileBuilderController;

void TutorialTileBuilderController::OnStart() {
    // Comes first because Play and StopRoutines find their context by this name.
    _stage->Open(ControllerName());
    TileBuilderController::OnStart();
    InitTutorialState();
    // The game may have been left between the tile's last block and the end of its stars' flight.
    if (LastStepOnFirstTile() && _tileBuilderModel->IsFullCompleted()) {
        // This undoes the hiding that InitTutorialState has just done for position 3.
        ShowBackButtonWithHand();
        _stage->CompleteStep();
    }
    // After the completion above the position is 4, a lobby step, so nothing is played and the
    // back button remains the one thing to press.
    TryToStartTutorialStep();
}

void TutorialTileBuilderController::OnStop() {
    // Position 5 has no routine on this screen. Leaving the tile is what moves it to 6.
    if (_stage->Position() == LOBBY_WHAIT_FOR_COMPLETE_SECOND_TILE) {
        _stage->CompleteStep();
    }
    _stage->Close();
    TileBuilderController::OnStop();
}

void TutorialTileBuilderController::AddEventHandlers() {
    TileBuilderController::AddEventHandlers();
    _tileBuilderBlocksView->BlockPointerEnter.Add(this, &Self::BlockOnPointerEnter);
}

void TutorialTileBuilderController::RemoveEventHandlers() {
    // RemoveAll also drops OnFirstBlockPointerEnter, which the second step may have left waiting
    // on the same event.
    _tileBuilderBlocksView->BlockPointerEnter.RemoveAll(this);
    TileBuilderController::RemoveEventHandlers();
}

Task<> TutorialTileBuilderController::AddStarsAnimated(int stars, std::shared_ptr<SceneObject> lastBlockView) {
    // The step changes ahead of the base animation, so that the fourth step, which shows the coins
    // and stars counters, is started before the stars are added.
    if (_stage->Position() == BUILDER_RECURSIVE_PAINT_TWO_TILELAYERS) {
        OnFirstStarsReached();
    }
    co_await TileBuilderController::AddStarsAnimated(stars, std::move(lastBlockView));
    // The controller may have stopped during the await, so the token is checked before the tile is
    // touched again.
    if (!StopToken().stop_requested() && _tileBuilderModel->IsFullCompleted()) {
        StarWasMoved();  // Not awaited: the animation that it waits for starts when we return.
    }
}

bool TutorialTileBuilderController::LastStepOnFirstTile() const {
    return _stage->Position() == BUILDER_RECURSIVE_PAINT_LAST_TILELAYER;
}

// A restart loads the scene anew, with every counter and the back button showing. Energy waits for the lobby, and the
// back button for a full tile.
void TutorialTileBuilderController::InitTutorialState() {
    const int position = _stage->Position();
    // Positions 0 to 2 hide the whole panel, position 3 only the energy, and from 4 on nothing is
    // hidden.
    if (position <= BUILDER_RECURSIVE_PAINT_TWO_TILELAYERS) {
        _stage->TopPanel->HideAllComponents();
    } else if (position == BUILDER_RECURSIVE_PAINT_LAST_TILELAYER) {
        _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::ENERGY, false);
    }
    if (position <= BUILDER_RECURSIVE_PAINT_LAST_TILELAYER) {
        _tileBackButtonTutorial->SetActive(false);
    }
}

void TutorialTileBuilderController::TryToStartTutorialStep() {
    // The order must match TutorialStepId, as the step's index picks the entry directly. Positions
    // of 4 and above come back as no step for this type, so they never reach the array.
    constexpr std::array kSteps = {&Self::Step1_ChooseBlock, &Self::Step2_PaintFirstExperience,
                                   &Self::Step3_RecursivePaintTwoTileLayers, &Self::Step4_RecursivePaintLastTileLayer};
    if (const auto step = _stage->Model->GetNextStepByType(TutorialStepType::TileBuilder)) {
        _stage->Play((this->*kSteps.at(step->Index))());
    }
}

void TutorialTileBuilderController::GoOnToNextStep() {
    // Completing comes first, because the lookup reads the position that it advances.
    _stage->CompleteStep();
    TryToStartTutorialStep();
}

Routine TutorialTileBuilderController::Step1_ChooseBlock() {
    _stage->Blocker->BlockEverything();
    co_yield WaitForSeconds(0.5f);
    // The press lands on the fake button, not on the block button, so the block isn't selected
    // here. The next step does that with PressBlockWithId.
    _stage->AskForPress(_gameTileSelectorTutorial->GetTileButtons().at(0)->HighlightRect(), TutorialStage::kFromAbove,
                        [this] { GoOnToNextStep(); });
}

Routine TutorialTileBuilderController::Step2_PaintFirstExperience() {
    _stage->Blocker->BlockEverything();
    co_yield WaitForSeconds(0.6f);
    _gameTileSelectorTutorial->PressBlockWithId(1);
    // Frees the tile for painting, which BlockEverything had covered.
    _stage->Blocker->BlockTopBar();
    // Without that block there is no hand to show, but the step can still be completed by entering
    // any block that raises the event.
    if (auto* block = _tileBuilderBlocksView->GetBlockTransform({7, 0, 1})) {
        _stage->Hand().SetTipOn(block->Position(), -45, {}, HandTipType::Swipe);
    }
    _tileBuilderBlocksView->BlockPointerEnter.Add(this, &Self::OnFirstBlockPointerEnter);
}

Routine TutorialTileBuilderController::Step3_RecursivePaintTwoTileLayers() {
    _stage->Blocker->BlockTopBar();  // After a restart the overlay is off, and the hand with it.
    co_yield WaitForSeconds(0.1f);
    // The lookup runs as a routine of its own, so that it can be stopped and restarted without
    // replaying the step.
    RetriggerUncompletedHint();
}

Routine TutorialTileBuilderController::Step4_RecursivePaintLastTileLayer() {
    _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::COINS, true);
    _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::STARS, true);
    co_yield Step3_RecursivePaintTwoTileLayers();
}

// Looks again and again until there is a button to point at, and then waits for that to be pressed.
Routine TutorialTileBuilderController::LookForUncompletedTiles() {
    while (true) {
        co_yield WaitForSecondsRealTime(2);
        if (const auto button = ButtonToHint()) {
            co_yield WaitForSecondsRealTime(0.5f);
            // A hint needs the same button twice, half a second apart, so it appears after 2.5
            // seconds at the earliest. If the player picks that button in between, the hand is
            // hidden and the wait starts over.
            if (button == ButtonToHint()) {
                _stage->Hand().SetTipOn(button->HighlightRect(), TutorialStage::kFromAbove);
                // The handler holds a raw pointer, since a shared one inside the button's own
                // event would keep the button alive.
                button->Clicked.Add(this, [this, hinted = button.get()] {
                    hinted->Clicked.RemoveAll(this);
                    OnHintedButtonClicked();
                });
                co_return;
            }
        }
        _stage->Hand().SetTipOff();
    }
}

// The first unfinished one, unless the player has it already.
std::shared_ptr<tiles::IBlockButtonTutorial> TutorialTileBuilderController::ButtonToHint() const {
    const auto buttons = _gameTileSelectorTutorial->GetTileButtons();
    // Later buttons are not tried: with completed, unfinished, unfinished the second is the
    // candidate, and if it is selected the result is null, not the third.
    const auto first = std::ranges::find(buttons, false, &tiles::IBlockButtonTutorial::IsCompleted);
    return first != buttons.end() && (*first)->IsActiveAndEnabled() && !(*first)->IsSelected() ? *first : nullptr;
}

void TutorialTileBuilderController::RetriggerUncompletedHint() {
    // Stopping the old lookup keeps two of them from moving the hand in turn.
    _lookForNextTipRoutine.Stop();
    _lookForNextTipRoutine = _stage->Play(LookForUncompletedTiles());
}

void TutorialTileBuilderController::OnFirstBlockPointerEnter() {
    // One-shot: left in place, the next block entered would complete the third step as well.
    _tileBuilderBlocksView->BlockPointerEnter.Remove(this, &Self::OnFirstBlockPointerEnter);
    GoOnToNextStep();
}

void TutorialTileBuilderController::OnHintedButtonClicked() {
    _stage->Hand().SetTipOff();
    RetriggerUncompletedHint();
}

void TutorialTileBuilderController::OnFirstStarsReached() {
    // The fourth step starts a lookup of its own, so the third step's must end first.
    _lookForNextTipRoutine.Stop();
    GoOnToNextStep();
}

Task<> TutorialTileBuilderController::StarWasMoved() {
    if (LastStepOnFirstTile()) {
        co_await libs::TaskUtils::WrapAnimationWithTimer([this] { return _tileProgressView->AnimationResult(); },
                                                         TimeSpan::FromSeconds(1));
        // The wait may outlast the screen, and a stopped controller must not save a step.
        if (StopToken().stop_requested()) {
            co_return;
        }
        // Asked again: two stars may have been in flight when the tile became full.
        if (LastStepOnFirstTile()) {
            _stage->CompleteStep();
        }
    }
    // The first tile arrives here at position 4. Later tiles skip the wait above and come straight
    // to this check.
    if (_gameModel->IsTutorialActive()) {
        ShowBackButtonWithHand();
    }
}

void TutorialTileBuilderController::ShowBackButtonWithHand() {
    _tileBackButtonTutorial->SetActive(true);
    _tileBackButtonView->SetIsTooltipVisible(true);
    // The fake button takes the press, so the back button's handler is called directly.
    _stage->AskForPress(_tileBackButtonTutorial->Transform(), TutorialStage::kFromBelow,
                        [this] { TileBackButtonViewOnClicked(); });
    // A lookup still running would pull the hand away from the back button.
    _stage->StopRoutines();
}

}  // namespace brim::lobby
