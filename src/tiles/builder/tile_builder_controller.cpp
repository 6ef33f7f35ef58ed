/*
 * Runs the tile screen from opening to leaving. Run loads the tile into the shared model, starts
 * the child controllers and shows the saved progress; a coloured block then arrives as a
 * BlockColoredEvent, is turned into stars, and may end a layer or the whole tile. News for the
 * children goes down as events, so they have to be started before the first one is sent. Star and
 * layer work runs in overlapping tasks that may still be waiting when the screen stops, so they
 * check the stop token before going on.
 */
#include "tiles/builder/tile_builder_controller.h"

#include <set>

#include "core/breadcrumbs.h"
#include "core/panner_contract.h"
#include "core/reward_model.h"
#include "core/save_user_data_event.h"
#include "core/show_map_event.h"
#include "engine/core/console.h"
#include "engine/core/scope_guard.h"
#include "engine/resources/resources.h"
#include "hud/panels/top_panel_controller.h"
#include "hud/rewardflight/atob_controller.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "services/analytics/analytics_service_contract.h"
#include "tiles/builder/tile_builder_analytics_controller.h"
#include "tiles/builder/tile_builder_blocks_controller.h"
#include "tiles/builder/tile_events.h"
#include "tiles/builder/tile_feature_slots.h"
#include "tiles/builder/tile_features_controller.h"
#include "tiles/offers/free_decorations_controller.h"
#include "tiles/sharing/share_tile_controller.h"
#include "tiles/views/game_ui_manager_contract.h"
#include "tiles/views/tile_block_view.h"

namespace brim::tiles {
namespace {

// Lets the counters and the campaign widgets catch up with stars that were credited in silence.
void AnnounceStars(progress::IStarsModel& starsModel, int stars) {
    // The cast gives null for a stars model without that interface, and then only the update below
    // runs.
    if (auto* rewards = dynamic_cast<core::IAtoBRewardModel*>(&starsModel)) {
        rewards->Applied({stars, nullptr, static_cast<int>(progress::BrimfieldRewardTypes::Stars), nullptr});
    }
    starsModel.UpdateStars();
}

}  // namespace

TileBuilderController::TileBuilderController(
    std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<IGeneralTileBuilderView> tileBuilderView,
    std::shared_ptr<ITileProgressView> tileProgressView, std::shared_ptr<ITileBackButtonView> tileBackButtonView,
    std::shared_ptr<core::IPanner> panner, std::shared_ptr<progress::IStarsModel> starsModel,
    std::shared_ptr<hud::IAudioManager> audioManager, std::shared_ptr<IWellDoneEffect> wellDoneEffect,
    std::shared_ptr<IGameUIManager> gameUiManager, std::shared_ptr<ITileBuilderModel> tileBuilderModel,
    std::shared_ptr<services::IAnalyticsService> analyticsService, std::shared_ptr<IBackgroundView> backgroundView,
    std::shared_ptr<const TileFeatureSlots> slots)
    : _gameModel(std::move(gameModel)),
      _tileProgressView(std::move(tileProgressView)),
      _tileBackButtonView(std::move(tileBackButtonView)),
      _tileBuilderModel(std::move(tileBuilderModel)),
      _tileBuilderView(std::move(tileBuilderView)),
      _panner(std::move(panner)),
      _starsModel(std::move(starsModel)),
      _audioManager(std::move(audioManager)),
      _wellDoneEffect(std::move(wellDoneEffect)),
      _gameUiManager(std::move(gameUiManager)),
      _analyticsService(std::move(analyticsService)),
      _backgroundView(std::move(backgroundView)),
      _slots(std::move(slots)) {}

Task<> TileBuilderController::Run() {
    // Each tile has pictures of its own, and many: what the last one alone used goes before this one reads its own,
    // and so does the memory it was in, which the next tile's pictures, of other sizes, would only partly fill.
    resources::UnloadUnused();
    // Comes before the children, which read the model's state and rows as they start.
    _tileBuilderModel->Initialize(_data.LevelPlacement, GenerateBlocksIndexes);
    CreateAndStart<hud::TopPanelController>();
    CreateAndStart<ShareTileController>();
    CreateAndStart<TileBuilderAnalyticsController>(_data);
    CreateAndStart<GeneralTileBuilderBlocksController>();
    // Has to exist before EnableViews, which asks it for a background, and before the first
    // coloured block.
    _features = CreateAndStart<TileFeaturesController>(_data);
    EnableViews();
    ShowSavedProgress();
    Logger.TraceFormat(core::TracelogConstants::TILE_LOADED_FORMAT,
                       fmt::format("({}, {})", _data.LevelPlacement.x, _data.LevelPlacement.y));
    co_await TryShowTileOffers();
}

void TileBuilderController::OnStop() {
    _gameUiManager->ExitGame();
    if (const auto state = _tileBuilderModel->State()) {
        // Has to happen before Clear; the sum is what TryToBuyDecoration gathered during the
        // visit.
        state->CoinsSpent += _tileBuilderModel->CoinsSpendPerSession;
    }
    _tileBuilderModel->Clear();
    DisableViews();
    DispatchBubblingEvent(core::SaveUserDataEvent());
}

void TileBuilderController::AddEventHandlers() {
    _tileBackButtonView->Clicked.Add(this, &TileBuilderController::TileBackButtonViewOnClicked);
}

void TileBuilderController::RemoveEventHandlers() {
    _tileBackButtonView->Clicked.Remove(this, &TileBuilderController::TileBackButtonViewOnClicked);
}

bool TileBuilderController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* colored = event.As<BlockColoredEvent>()) {
        OnBlockColored(colored->BlockView, colored->BlockInfo);
        return true;
    }
    if (const auto* shared = event.As<TileSharedEvent>()) {
        ReportShare(*shared);
        return true;
    }
    if (const auto* showMap = event.As<core::ShowMapEvent>()) {
        // The screen ends here, yet the answer is false, unlike for the two events above.
        Complete(std::make_shared<RedirectToMapTileBuilderResult>(showMap->MapId));
    }
    return false;
}

void TileBuilderController::GenerateBlocksIndexes(const TileBlocks& blocks, int /*height*/) {
    // A sorted set of distinct types. False sorts before true, which puts decorations last: blocks
    // with ids 7 and 3 and a decoration with id 2 get the indexes 1, 0 and 2.
    std::set<std::pair<bool, int>> types;
    for (const auto& block : blocks) {
        types.emplace(block->Data->IsDecoration, block->Data->Id);
    }
    for (const auto& block : blocks) {
        block->Index =
            static_cast<int>(std::distance(types.begin(), types.find({block->Data->IsDecoration, block->Data->Id})));
    }
}

void TileBuilderController::EnableViews() {
    _tileBuilderView->SetActive(true);
    _tileBuilderView->ResetPos(true);
    _tileProgressView->SetActive(true);
    _tileProgressView->SetIsWellDone(false);
    SetupBackground();
    _tileBackButtonView->SetActiveAnimated(true);
    _panner->EnteredGameMode();
}

void TileBuilderController::DisableViews() {
    _tileProgressView->SetActive(false);
    _tileBackButtonView->SetIsTooltipVisible(false);
    _tileBackButtonView->SetActiveAnimated(false);
    _tileBuilderView->ResetPos(true);
    _tileBuilderView->SetActive(false);
    _wellDoneEffect->SetActive(false);
}

void TileBuilderController::SetupBackground() {
    // The background view may be absent. An empty id means that no active feature brings a
    // background of its own.
    if (_backgroundView) {
        const auto feature = _features->GetActiveFeatureWithSpecialBackgroundId();
        feature.empty() ? _backgroundView->SetDefaultBackground() : _backgroundView->SetBackground(feature);
    }
}

void TileBuilderController::ShowSavedProgress() {
    _tileProgressView->SetStarsAmount(_tileBuilderModel->State()->EarnedStars, false);
    _tileProgressView->SetStarsProgress(_tileBuilderModel->CalculateStarsProgress());
    // A tile finished on an earlier visit gets its finished look at once, but neither the effect
    // nor the TileCompletedEvent.
    if (_tileBuilderModel->IsFullCompleted()) {
        ShowWellDone();
    }
    if (_data.SpendEnergy) {
        _audioManager->PlaySound(hud::AudioMap::NewTileSelectPopup);
    }
    // Comes after the children have started, as it makes the blocks controller show the current
    // layer.
    DispatchDivingEvent(TileLayoutChangedEvent(_tileBuilderModel->CurrentHeight()));
}

void TileBuilderController::ShowWellDone() {
    _tileProgressView->SetIsWellDone(true);
    _tileBackButtonView->SetIsTooltipVisible(true);
}

// Runs overlap while stars fly. Each counts its block off before it first waits, so exactly one sees a layer end.
Task<> TileBuilderController::OnBlockColored(std::shared_ptr<TileBlockView> blockView,
                                             std::shared_ptr<TileBlockInfo> blockInfo) {
    DispatchDivingEvent(BlockClickedEvent(blockView, blockInfo));
    _tileProgressView->SetStarsProgress(_tileBuilderModel->CalculateStarsProgress());
    // Kept in a local, because other blocks may change the counter while this run waits. The run
    // that takes it from 1 to 0 ends the layer.
    const int remain = --_tileBuilderModel->CurHeightBlocksRemain;
    // Brought up to date before any wait, since LayerCompleted and the offers go by the layer
    // reached.
    _tileBuilderModel->RefreshHeight();
    // From the last block on, the tile is finished even if the player presses back before its stars have landed.
    _isCompleting = _isCompleting || _tileBuilderModel->IsFullCompleted();

    // Started here and awaited later, so the stars fly while the features do their work. Both must
    // be done before the layer may end.
    const auto stars = TryAddStars(blockView);
    co_await _features->OnBlockColored(blockView);
    co_await stars;
    // After a stop the model is cleared and the views are off, so the layer is left alone.
    if (remain == 0 && !StopToken().stop_requested()) {
        DispatchDivingEvent(LevelCompletedEvent());
        co_await LayerCompleted();
    }
}

Task<> TileBuilderController::TryAddStars(std::shared_ptr<TileBlockView> blockView) {
    const auto state = _tileBuilderModel->State();
    // What the colouring is worth less what is already credited: a count of 3 with 2 in the state
    // gives 1 new star.
    const int newStars = _tileBuilderModel->CalculateStarsCount() - state->EarnedStars;
    if (newStars > 0) {
        // Raised before the first wait; otherwise an overlapping run would credit the same stars
        // again.
        state->EarnedStars += newStars;
        _tileBuilderModel->EarnedStarsPerSession += newStars;
        co_await WhenAll(
            {AddStarsAnimated(newStars, Shared(&blockView->Owner())), RewardPlayerForStarsEarn(state->EarnedStars)});
    }
}

// The rewards run one after another in slot order, each told the tile's total of stars and not the
// number newly won.
Task<> TileBuilderController::RewardPlayerForStarsEarn(int starsCount) {
    for (const auto& reward : _slots->StarsEarned.InOrder()) {
        co_await reward(*this, starsCount);
    }
}

Task<> TileBuilderController::AddStarsAnimated(int stars, std::shared_ptr<SceneObject> lastBlockView) {
    _audioManager->PlaySound(hud::AudioMap::FlyingStar);
    // Credited before the flight, so closing the screen cuts the show short but does not lose the
    // stars.
    _starsModel->AddStars(stars, false);

    // The counter must come right even if the screen closes in mid-flight.
    const ScopeGuard announce([&] { console::Guarded([&] { AnnounceStars(*_starsModel, stars); }); });

    const int earned = _tileBuilderModel->State()->EarnedStars;
    std::vector<AnyTask> flights;
    // The state already includes the new stars: with 3 earned and 2 of them new, the flights go to
    // slots 1 and 2, counted from 0.
    for (int slot = earned - stars; slot < earned; ++slot) {
        flights.push_back(OnAnimateStar(_tileProgressView->PrepareDataToAnimate(slot, *lastBlockView)));
    }
    _audioManager->PlaySound(hud::AudioMap::FlyingStar);
    co_await WhenAll(std::move(flights));
}

Task<> TileBuilderController::OnAnimateStar(hud::AtoBDataExtended data) {
    co_await CreateAndAddController<hud::AtoBController>(std::move(data));
    // The screen may have stopped during the flight and cleared the model. The full total is shown
    // at the first landing, even with more stars in the air.
    if (!StopToken().stop_requested()) {
        _tileProgressView->SetStarsAmount(_tileBuilderModel->State()->EarnedStars, true);
    }
}

Task<> TileBuilderController::LayerCompleted() {
    _tileBuilderView->ResetPos(false);
    if (_tileBuilderModel->IsFullCompleted()) {
        TileCompleted();
        co_return;
    }
    // The height is already that of the next layer, so this holds when the decorations are about
    // to begin.
    if (_tileBuilderModel->CurrentHeight() == TileBuilderConstants::DecorationLayer) {
        _gameUiManager->ShowLevelCompleteAnimation(StopToken());
    }
    // Comes before the event, so that the new layer's blocks are counted before they can be
    // coloured and counted off.
    _tileBuilderModel->RefreshBlocksRemain();
    DispatchDivingEvent(TileLayoutChangedEvent(_tileBuilderModel->CurrentHeight()));
    co_await TryShowTileOffers();
}

void TileBuilderController::TileCompleted() {
    _audioManager->PlaySound(hud::AudioMap::TileCompleted);
    _gameUiManager->TriggerDecorationsComplete();
    ShowWellDone();
    _wellDoneEffect->SetActive(true, _features->GetActiveFeatureWithSpecialBackgroundId());
    // Lowered before the event, so the back button works again by the time the children react to
    // the completion.
    _isCompleting = false;
    DispatchDivingEvent(TileCompletedEvent());
}

Task<> TileBuilderController::TryShowTileOffers() {
    // Reached on opening and after a finished layer, so the check lets through the decoration
    // layer alone, and not in the tutorial.
    if (_gameModel->IsTutorialActive() || _tileBuilderModel->CurrentHeight() != TileBuilderConstants::DecorationLayer) {
        co_return;
    }
    const auto offer = co_await CreateAndAddController<FreeDecorationsController>(_data);
    // The order matters: the result is read only from an offer that completed, and only while the
    // screen still runs.
    if (!StopToken().stop_requested() && offer.IsCompleted() && offer.Result().Value) {
        DispatchDivingEvent(BlocksPricesRefreshedEvent());
    }
}

void TileBuilderController::ReportShare(const TileSharedEvent& shared) {
    services::TileSharedEventData report;
    report.SetTileType(_data.TileType);
    report.ExtraRewards["Coins"] = shared.ExtraReward;
    report.TileId = _tileBuilderModel->State()->GetTileStateKey();
    report.TriggeredBy = services::TileSharedTriggeredByConstants::TriggeredByTilePlayed;
    _analyticsService->SendTileSharedEvent(report);
}

void TileBuilderController::TileBackButtonViewOnClicked() {
    Logger.Trace(core::TracelogConstants::TILE_BACK_BUTTON_CLICKED);
    _audioManager->PlaySound(hud::AudioMap::ButtonClicked);
    // While the last block's stars are landing, the press is logged and heard but does not leave,
    // or the completion would be skipped.
    if (!_isCompleting) {
        Complete(std::make_shared<TileBuilderResult>());
    }
}

}  // namespace brim::tiles
