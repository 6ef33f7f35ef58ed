/*
 * Opens the device's share sheet with a fresh picture of the screen when the share button is
 * pressed, then raises a TileSharedEvent. The base class runs the press and leaves to OnShared
 * what a share pays and what the event says. The main game's controller adds coins for a tile's
 * first share and saves that it was made; the lite one pays nothing and passes on the text it was
 * given. Opening the sheet is what counts as sharing.
 */
#include "tiles/sharing/share_tile_controller.h"

#include "engine/core/scope_guard.h"
#include "hud/panels/coins_view_contract.h"
#include "hud/rewardflight/rewards_in_flight.h"
#include "platform/share_sheet.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/brimfield_reward.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/builder/tile_events.h"

namespace brim::tiles {

// The sheet belongs to the screen that opened it, and does not follow the player to the next.
void ShareControllerBase::OnStop() {
    _shareTileButton->SetActive(false);
    platform::CloseShareSheet();
}

void ShareControllerBase::AddEventHandlers() {
    _shareTileButton->Clicked.Add(this, &ShareControllerBase::ShareTileButtonOnClicked);
}

void ShareControllerBase::RemoveEventHandlers() {
    _shareTileButton->Clicked.Remove(this, &ShareControllerBase::ShareTileButtonOnClicked);
}

void ShareControllerBase::ShowShare(std::int64_t prize) {
    // Set before the button comes in, so that it already wears the right face, prize or caption,
    // as it appears.
    _shareTileButton->SetShareReward(prize);
    _shareTileButton->SetActiveAnimated(true);
}

void ShareControllerBase::ShareTileButtonOnClicked() {
    // A picture that cannot be written must not leave the button dead.
    _shareTileButton->SetIsInteractable(false);
    // Held until the method ends, so the button also stays unusable while the prize is paid and
    // the event handled.
    const ScopeGuard usableAgain([this] { _shareTileButton->SetIsInteractable(true); });

    // The picture is written while the arguments are made, before the sheet opens. If that throws,
    // there is no sheet, no prize and no event.
    platform::OpenShareSheet({platform::kProductName, ShareTitle, ShareText, _photoshootHelper->SavePhotoForSharing()});
    Logger.Info("Sharing");
    // OnShared finishes before the dispatch starts, so handlers of the event find the coins added
    // and the tile saved.
    DispatchBubblingEvent(OnShared());
}

ShareTileController::ShareTileController(std::shared_ptr<IShareTileButton> shareTileButton,
                                         std::shared_ptr<IPhotoshootHelper> photoshootHelper,
                                         std::shared_ptr<progress::ICoinsModel> coinsModel,
                                         std::shared_ptr<hud::ICoinsView> coinsView,
                                         std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                                         std::shared_ptr<progress::IGameModel> gameModel,
                                         std::shared_ptr<const progress::GameResourcesConfig> gameResourcesConfig)
    : ShareControllerBase(std::move(shareTileButton), std::move(photoshootHelper)),
      _coinsModel(std::move(coinsModel)),
      _coinsView(std::move(coinsView)),
      _tileBuilderModel(std::move(tileBuilderModel)),
      _gameModel(std::move(gameModel)),
      _gameResourcesConfig(std::move(gameResourcesConfig)) {}

bool ShareTileController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* layout = event.As<TileLayoutChangedEvent>();
    // The flag keeps later layout changes from bringing the button in again. A tutorial holds the
    // button back without setting it, so a decoration layout that comes after the tutorial can
    // still show it.
    if (layout && IsDecorationLayer(layout->LayoutHeight) && !_isShown && !_gameModel->IsTutorialActive()) {
        _isShown = true;
        ShowShare(Prize());
    }
    return false;
}

std::int64_t ShareTileController::Prize() const {
    return _tileBuilderModel->State()->DidShare ? 0 : _gameResourcesConfig->SharePrizeAmount;
}

TileSharedEvent ShareTileController::OnShared() {
    // Read before DidShare is set below: afterwards Prize answers 0, and the event would report no
    // coins.
    const auto prize = Prize();
    _coinsModel->AddCoins(static_cast<double>(prize), true);
    _coinsView->SetCoinAmount(
        hud::RewardsInFlight::Current().Shown(progress::BrimfieldRewardTypes::Coins, _coinsModel->CoinsCollected()));
    // A further press pays nothing, so the button goes back to its caption.
    _shareTileButton->SetShareReward(0);

    const auto state = _tileBuilderModel->State();
    // Set before the save, so that the stored tile remembers its share and does not pay a second
    // time.
    state->DidShare = true;
    _gameModel->SaveTile(state);
    return {prize, ""};
}

void ShareTileLiteController::SetArg(ShareTileData data) {
    // The base was constructed with a null button, so this has to run before the controller starts
    // or adds its handlers, both of which use the button unchecked.
    _shareTileButton = std::move(data.Button);
    _triggeredBy = std::move(data.TriggeredBy);
}

TileSharedEvent ShareTileLiteController::OnShared() {
    return {0, _triggeredBy};
}

}  // namespace brim::tiles
