/*
 * Reports a tile visit as one started event and at most one played event, both filled from the
 * tile model and the arguments in _data. The start stamps the real time that the end subtracts to
 * get the length of play. The model must still hold the tile's state when the controller stops,
 * because the played event is read from it then.
 */
#include "tiles/builder/tile_builder_analytics_controller.h"

#include "engine/time/clock.h"
#include "progress/record/tile_state.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::tiles {
namespace {

progress::MissingBlocks GetMissingBlocks(const TileBlocks& remaining) {
    progress::MissingBlocks missing;
    for (const auto& block : remaining) {
        missing.AddMapTile(block->Data->Name);
    }
    return missing;
}

}  // namespace

TileBuilderAnalyticsController::TileBuilderAnalyticsController(
    std::shared_ptr<services::IAnalyticsService> analyticsService,
    std::shared_ptr<services::ISmtAnalyticsModel> smtAnalyticsModel,
    std::shared_ptr<ITileBuilderModel> tileBuilderModel)
    : _analyticsService(std::move(analyticsService)),
      _smtAnalyticsModel(std::move(smtAnalyticsModel)),
      _tileBuilderModel(std::move(tileBuilderModel)) {}

void TileBuilderAnalyticsController::OnStart() {
    // Its data goes into the played event, so it is set up for this tile type before the visit
    // begins.
    _smtAnalyticsModel->InitModel(_data.TileType);
    _startPlayTime = game_clock::RealTime();
    SendStartTileAnalytic();
}

void TileBuilderAnalyticsController::OnStop() {
    // A visit that coloured nothing sends no played event, except on a StyleMyTyle tile, which is
    // reported either way.
    if (_tileBuilderModel->WasColored || _data.TileType == core::TileType::StyleMyTyle) {
        SendTilePlayedAnalytics();
    }
}

void TileBuilderAnalyticsController::SendStartTileAnalytic() {
    const auto state = _tileBuilderModel->State();
    _analyticsService->SendTileStartedEvent({
        .TriggeredBy = _data.TriggeredBy,
        .MapId = state->MapId,
        .TileCost = _data.SpendEnergy ? _tileBuilderModel->Data()->EnergyCost : 0.0,
        .TileId = state->GetTileStateKey(),
        .TileType = _data.TileType,
    });
}

void TileBuilderAnalyticsController::SendTilePlayedAnalytics() {
    const auto state = _tileBuilderModel->State();
    // Read once, so that the amount and the names below describe the same blocks.
    const auto remaining = _tileBuilderModel->GetAllRemainBlocks();
    _analyticsService->SendTilePlayedEvent({
        .TriggeredBy = _data.TriggeredBy,
        .StarsWon = _tileBuilderModel->EarnedStarsPerSession,
        .MapId = state->MapId,
        .TotalStarsWon = state->EarnedStars,
        .MissingBlockAmount = static_cast<int>(remaining.size()),
        .PlayLength = static_cast<float>((game_clock::RealTime() - _startPlayTime).TotalSeconds()),
        .MissingBlocks = GetMissingBlocks(remaining),
        .TileId = state->GetTileStateKey(),
        .CoinsSpend = _tileBuilderModel->CoinsSpendPerSession,
        .IsFinished = _tileBuilderModel->IsFullCompleted(),
        .TileType = _data.TileType,
        .ExtraRewards = GetExtraRewards(),
        .SmtPlayedData = _smtAnalyticsModel->Data(),
    });
    // Has to follow the event, which takes its SmtPlayedData from here.
    _smtAnalyticsModel->ClearData();
}

// They belong to the one visit that completes the tile.
services::RewardAmounts TileBuilderAnalyticsController::GetExtraRewards() const {
    services::RewardAmounts amounts;
    if (_data.AnalyticRewards && _tileBuilderModel->WasColored && _tileBuilderModel->State()->IsTileCompleted()) {
        for (const auto& reward : _data.AnalyticRewards->SmtTileRewards) {
            // Rewards of one type add up: 5 and 10 of the same type are reported as 15.
            amounts[NameOf(reward.type)] += reward.amount;
        }
    }
    return amounts;
}

}  // namespace brim::tiles
