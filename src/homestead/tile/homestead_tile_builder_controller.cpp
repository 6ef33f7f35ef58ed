/*
 * Runs the screen of one mission's tile from opening to submission. Coloured blocks bubble up as
 * events and are counted down; at zero the layer is complete, the height moves on, the child
 * controllers are told and the tile is saved. A full tile enables the submit button, and Submit
 * then asks for advice, marks the mission complete and ends the screen. The blocks controller has
 * to be started before the first layout event, or it would miss it.
 */
#include "homestead/tile/homestead_tile_builder_controller.h"

#include "core/save_user_data_event.h"
#include "engine/core/scope_guard.h"
#include "homestead/hud/homestead_top_panel_controller.h"
#include "homestead/inventory/rare_advisory_controller.h"
#include "homestead/tile/card_events.h"
#include "homestead/tile/card_placement_controller.h"
#include "homestead/tile/mission_reward_controllers.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_render_controller.h"
#include "homestead/tile/tile_tutorial.h"
#include "progress/models/game_model.h"
#include "tiles/builder/tile_events.h"

namespace brim::homestead {

HomesteadTileBuilderController::HomesteadTileBuilderController(
    std::shared_ptr<IHomesteadService> homesteadService, std::shared_ptr<IHomesteadTileBuilderView> stage,
    std::shared_ptr<IHomesteadTileSubmitButtonView> submitButton, std::shared_ptr<tiles::ITileBuilderModel> model,
    std::shared_ptr<MissionTile> tile, std::shared_ptr<IHomesteadModel> missions,
    std::shared_ptr<IHomesteadFreeCardsModel> freeCards, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<hud::IAudioManager> audio)
    : HomesteadTileViewBaseController(std::move(homesteadService)),
      _stage(std::move(stage)),
      _submitButton(std::move(submitButton)),
      _model(std::move(model)),
      _tile(std::move(tile)),
      _missions(std::move(missions)),
      _freeCards(std::move(freeCards)),
      _gameModel(std::move(gameModel)),
      _audio(std::move(audio)) {}

void HomesteadTileBuilderController::OnStart() {
    HomesteadTileViewBaseController::OnStart();
    _audio->PlaySound(HomesteadAudioMap::OpenTile);
    _stage->MoveToFirstScreen(false);
    if (_data.IsCompleted) {
        // A finished tile can only be looked at, and left by the panel's back button.
        CreateAndStart<HomesteadTileRenderController>(_data);
        return;
    }
    OpenTile();
    CreateAndStart<HomesteadTopPanelController>();
}

void HomesteadTileBuilderController::OpenTile() {
    _tile->Open(_data.MissionId);
    _model->State()->FeatureTile = true;
    _stage->SetActive(true);
    CreateAndStart<HomesteadTileBuilderBlocksController>(_data);
    // The event dives to the blocks controller just created. For a tile left on its card layer
    // this is what brings up the inventory.
    DispatchDivingEvent(tiles::TileLayoutChangedEvent(_model->CurrentHeight()));
    if (_tile->IsOnCardLayer()) {
        _stage->MoveToSecondScreen(false);
        ShowSubmitButton();
    }
}

// This also runs for a finished tile, for which OpenTile was never called, so each step here has
// to cope with a tile that was not opened.
void HomesteadTileBuilderController::OnStop() {
    _stage->SetActive(false);
    // Forgets only which free cards this tile uses. The blocks controller rebuilds that from the
    // stored placements on the next visit.
    _freeCards->ClearTileUsedCards();
    _submitButton->SetActive(false);
    _model->Clear();
    DispatchBubblingEvent(core::SaveUserDataEvent());
    HomesteadTileViewBaseController::OnStop();
}

void HomesteadTileBuilderController::AddEventHandlers() {
    _submitButton->Clicked.Add(this, &HomesteadTileBuilderController::OnSubmitClicked);
}

void HomesteadTileBuilderController::RemoveEventHandlers() {
    _submitButton->Clicked.Remove(this, &HomesteadTileBuilderController::OnSubmitClicked);
}

bool HomesteadTileBuilderController::HandleEvent(const frame::ControllerEvent& event) {
    if (event.Is<tiles::BlockColoredEvent>()) {
        OnBlockColored();
        return true;
    }
    return HomesteadTileViewBaseController::HandleEvent(event);
}

void HomesteadTileBuilderController::OnBlockColored() {
    // A layer of 3 blocks counts 2, 1, 0, and the third one completes it. The count is refreshed
    // after CompleteLayer, because only then is the height that of the next layer.
    if (--_model->CurHeightBlocksRemain == 0) {
        CompleteLayer();
        _model->RefreshBlocksRemain();
    }
}

void HomesteadTileBuilderController::CompleteLayer() {
    _stage->ResetPos(false);
    // The height is refreshed first, so the checks below speak of the layer just reached and not
    // the one just filled.
    _model->RefreshHeight();
    if (_tile->IsOnCardLayer()) {
        _stage->MoveToSecondScreen(true);
        ShowSubmitButton();
    }
    // A full tile has no next layer to announce.
    if (!_model->IsFullCompleted()) {
        DispatchDivingEvent(tiles::TileLayoutChangedEvent(_model->CurrentHeight()));
    }
    _gameModel->SaveTile(_model->State());
}

// Called on reaching the card layer, when the button appears disabled, and again once the tile is
// full, which enables it and starts its tutorial.
void HomesteadTileBuilderController::ShowSubmitButton() {
    _submitButton->SetActive(true);
    _submitButton->SetIsEnabled(_model->IsFullCompleted());
    if (_model->IsFullCompleted()) {
        FailOnError(CreateAndAddController<HomesteadTileSubmitButtonTutorialController>());
    }
}

Task<> HomesteadTileBuilderController::Submit() {
    // A second submit would complete the next mission too.
    if (std::exchange(_isSubmitting, true)) {
        co_return;
    }
    // Runs on every way out, including an exception. If the advice is declined the flag falls back
    // to false and the player can submit again; after completion it stays true.
    const ScopeGuard answered([this] { _isSubmitting = _isCompleted; });
    // The blocks controller counts this event, so submits that are then called off in the advice
    // are counted too.
    DispatchDivingEvent(HomesteadSubmitButtonClickedEvent());
    const auto advice = co_await CreateAndAddController<HomesteadRareAdvisoryController>(_data);
    if (StopToken().stop_requested() || !advice.IsCompleted() || !advice.Result().Submitted) {
        co_return;
    }
    // Set before the steps below, so that the guard keeps further submits out even if one of them
    // fails.
    _isCompleted = true;
    _submitButton->SetIsEnabled(false);
    _missions->CompleteCurrentMission();
    // The used free cards must be removed now, since OnStop clears the list of them.
    _freeCards->RemoveUsedCards();
    _gameModel->GetTileState(_gameModel->CurrentMapData()->Name, {_data.MissionId, 0})->CompleteTile();
    co_await SubmitAndCompleteTile();
}

Task<> HomesteadTileBuilderController::SubmitAndCompleteTile() {
    co_await CreateAndAddController<HomesteadMissionCompleteController>(_data.MissionId);
    // Comes last, after the completion controller has finished, because the result ends the
    // screen.
    Complete(HomesteadTileViewResult(_data.MissionId, _isCompleted));
}

}  // namespace brim::homestead
