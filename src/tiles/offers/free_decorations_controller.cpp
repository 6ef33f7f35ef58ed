/*
 * Offers a video in return for free decorations on a tile paid for in this visit, and settles a
 * reward that is still owed from an earlier video. Run loads the day's counters, MakeOffer tests
 * them and shows the popup, and a rewarded video sets the tile's SumDecorationsCost to 0. The
 * counters change in memory and are stored in OnStop. UnrewardedFreeDecorationsWatchController
 * finds its tile by the stored key and updates the same stored counters directly.
 */
#include "tiles/offers/free_decorations_controller.h"

#include "frame/local_storage.h"
#include "hud/ads/ad_controllers.h"
#include "hud/popups/popup_turns.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "services/ads/video_reward_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/offers/free_decorations_popup_controllers.h"

namespace brim::tiles {
namespace {

constexpr auto kStateKey = "FreeDecorationsController__stateKey";
// The tile whose video plays, or played last: the one that a video still owed makes free.
constexpr auto kVideoTileKey = "FreeDecorationsController__videoTileKey";

}  // namespace

void FreeDecorationSettings::Fields(FieldList& fields) {
    fields("OffersPerDay", OffersPerDay);
    fields("TileUnlocks", TileUnlocks);
    fields("HoursBetweenOffers", HoursBetweenOffers);
    fields("OffersWithoutApply", OffersWithoutApply);
    fields("MinStarsCount", MinStarsCount);
}

void FreeDecorationsController::OfferState::Fields(FieldList& fields) {
    fields("StateDate", StateDate);
    fields("LastAppliedOfferDate", LastAppliedOfferDate);
    fields("AppliedTodayOffers", AppliedTodayOffers);
    fields("UnlockedTodayAfterFirstOfferTiles", UnlockedTodayAfterFirstOfferTiles);
    fields("OffersTodayWithoutApply", OffersTodayWithoutApply);
    fields("LastWatchedOfferDate", LastWatchedOfferDate);
}

FreeDecorationsController::FreeDecorationsController(
    Identified<services::IVideoReward, "FreeDecorations"> freeDecorationsReward,
    std::shared_ptr<frame::ILocalStorage> localStorage, std::shared_ptr<ITileBuilderModel> tileBuilderModel,
    std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<progress::IStarsModel> starsModel,
    std::shared_ptr<const FreeDecorationSettings> settings)
    : _freeDecorationsReward(std::move(freeDecorationsReward.Value)),
      _localStorage(std::move(localStorage)),
      _tileBuilderModel(std::move(tileBuilderModel)),
      _gameModel(std::move(gameModel)),
      _starsModel(std::move(starsModel)),
      _settings(std::move(settings)) {}

Task<> FreeDecorationsController::Run() {
    InitializeState();
    Complete(frame::BoolControllerResult(co_await MakeOffer()));
}

void FreeDecorationsController::OnStop() {
    _localStorage->SetData(kStateKey, _state);
}

Task<bool> FreeDecorationsController::MakeOffer() {
    if (!_data.SpendEnergy || _starsModel->StarsCollected() < _settings->MinStarsCount) {
        co_return false;
    }
    // Counted before the checks, so the tile just opened already takes part in the TileUnlocks
    // test of IsSecondReward.
    UpdateUnlockedTilesCount();
    if (!CanShowOffer() || !CanGiveReward()) {
        co_return false;
    }
    // The offer comes by itself as the layer begins, so it waits for whatever else the tile screen shows, and a prize
    // that falls due meanwhile waits for it and for its video and claim.
    const hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    // The controller may have been stopped during the wait, so the token is tested before another
    // controller is created.
    if (StopToken().stop_requested()) {
        co_return false;
    }
    // Set before the popup opens, so the offer counts as watched however it ends.
    _state.LastWatchedOfferDate = DateTime::Now();
    const auto answer = co_await CreateAndAddController<FreeDecorationsPopupController>();
    if (StopToken().stop_requested()) {
        co_return false;
    }
    // A popup that ends without a result is counted as a refusal, just like one that is closed.
    if (answer.IsCompleted() && answer.Result().Submitted) {
        co_return co_await PopupOnSubmitButtonClicked();
    }
    PopupOnCloseButtonClicked();
    co_return false;
}

Task<bool> FreeDecorationsController::PopupOnSubmitButtonClicked() {
    // Stored before the video marks itself, so that the file never holds the mark without the tile.
    _localStorage->SetData(kVideoTileKey, _tileBuilderModel->State()->GetTileStateKey());
    const auto video = co_await CreateAndAddController<hud::AdRewardShowController>(hud::AdRewardShowArgs{
        hud::AdRewardTrigger::FreeDecorations, hud::AdRewardType::FreeDecorations, 0, _freeDecorationsReward});
    // Returns before any counter changes, so a video that brings no reward counts neither as an
    // applied offer nor as a refused one.
    if (StopToken().stop_requested() || !video.IsCompleted() || !video.Result().Value) {
        co_return false;
    }
    _state.StateDate = _state.LastAppliedOfferDate = DateTime::Now();
    ++_state.AppliedTodayOffers;
    _state.OffersTodayWithoutApply = 0;

    const auto tile = _tileBuilderModel->State();
    tile->SumDecorationsCost = 0;
    _gameModel->SaveTile(tile);
    // Comes after the save: the other way round, a quit between the two could settle the reward
    // while the decorations still had their price.
    _freeDecorationsReward->Paid();

    co_await CreateAndAddController<FreeDecorationsClaimPopupController>();
    co_return !StopToken().stop_requested();
}

void FreeDecorationsController::PopupOnCloseButtonClicked() {
    ++_state.OffersTodayWithoutApply;
    _state.StateDate = DateTime::Now();
}

void FreeDecorationsController::InitializeState() {
    _state = _localStorage->GetData<OfferState>(kStateKey);
    // A state from another day is dropped whole, its dates included. An offer applied at 23:50 no
    // longer counts at 00:10, so a first offer is possible again without the wait in hours.
    if (_state.StateDate.Date() != DateTime::Now().Date()) {
        _state = {};
    }
}

void FreeDecorationsController::UpdateUnlockedTilesCount() {
    // Counts only the tiles opened after the first applied offer and before the second. With
    // TileUnlocks at 3, the third such tile allows the second offer.
    if (_state.AppliedTodayOffers == 1) {
        ++_state.UnlockedTodayAfterFirstOfferTiles;
        _state.StateDate = DateTime::Now();
    }
}

// Limits the refusals in a row. With OffersWithoutApply at 2, two refusals stop the offers until
// more than HoursBetweenOffers have passed since the last one shown, or the day changes.
bool FreeDecorationsController::CanShowOffer() {
    if (IsLongAgo(_state.LastWatchedOfferDate)) {
        _state.OffersTodayWithoutApply = 0;
    }
    return _state.OffersTodayWithoutApply < _settings->OffersWithoutApply;
}

// Allows at most two applied offers a day, even if OffersPerDay is higher: at 0 the first is open,
// at 1 IsSecondReward decides, and at 2 neither test holds.
bool FreeDecorationsController::CanGiveReward() {
    _freeDecorationsReward->SetPlayCountPerDate(_settings->OffersPerDay);
    return (_state.AppliedTodayOffers == 0 || IsSecondReward()) && _freeDecorationsReward->CanPlayVideo();
}

bool FreeDecorationsController::IsSecondReward() const {
    return _state.AppliedTodayOffers == 1 && (IsLongAgo(_state.LastAppliedOfferDate) ||
                                              _state.UnlockedTodayAfterFirstOfferTiles == _settings->TileUnlocks);
}

bool FreeDecorationsController::IsLongAgo(DateTime date) const {
    return (DateTime::Now() - date).TotalHours() > _settings->HoursBetweenOffers;
}

void UnrewardedFreeDecorationsWatchController::OnStart() {
    if (_freeDecorationsReward->IsRewardOwed()) {
        const auto key = _localStorage->GetData<std::string>(kVideoTileKey);
        if (const auto tile = _gameModel->UserProgression()->TilesPersistency.GetTileState(key)) {
            tile->SumDecorationsCost = 0;
            _gameModel->SaveTile(tile);
        }
        _freeDecorationsReward->UnrewardedWatchPaid();
        // The day's offers count it as applied, as they would have had it been paid at once.
        auto state = _localStorage->GetData<FreeDecorationsController::OfferState>(kStateKey);
        // The same day check as in InitializeState, needed because this controller loads the
        // stored state itself. A video from yesterday that is settled today leaves
        // AppliedTodayOffers at 1 if no offer was applied today.
        if (state.StateDate.Date() != DateTime::Now().Date()) {
            state = {};
        }
        state.StateDate = state.LastAppliedOfferDate = DateTime::Now();
        ++state.AppliedTodayOffers;
        state.OffersTodayWithoutApply = 0;
        _localStorage->SetData(kStateKey, state);
    }
    Complete();
}

}  // namespace brim::tiles
