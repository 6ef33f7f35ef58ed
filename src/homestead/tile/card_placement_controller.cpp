/*
 * Turns taps on a mission's tile into coloured ground or placed cards. A card arrives by event and
 * is held in _selectedCard until a tap uses it or lets it go. An empty block goes through
 * BlockClickedHandler and a filled one through Edit, and both end in RecordCard, which stores the
 * placement and settles the free cards. Payment has to come before recording, because the price
 * depends on what is still recorded at that position. Figures gathered during the visit are
 * reported when the controller stops.
 */
#include "homestead/tile/card_placement_controller.h"

#include "homestead/homestead_events.h"
#include "homestead/hud/out_of_tokens_controller.h"
#include "homestead/inventory/inventory_controllers.h"
#include "homestead/inventory/rare_counter_controller.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/card_events.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_play_reporter.h"
#include "hud/widgets/anywhere_click.h"
#include "tiles/selector/block_selector_controller.h"
#include "tiles/views/tile_block_view.h"

namespace brim::homestead {

HomesteadTileBuilderBlocksController::HomesteadTileBuilderBlocksController(
    std::shared_ptr<progress::ICoinsModel> coinsModel, std::shared_ptr<hud::IAudioManager> audioManager,
    std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel, std::shared_ptr<progress::IGameModel> gameModel,
    std::shared_ptr<IHomesteadTileBuilderBlocksView> view, std::shared_ptr<MissionTile> tile,
    std::shared_ptr<IHomesteadInventoryModel> inventory, std::shared_ptr<IHomesteadCurrencyModel> tokens,
    std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards, std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
    std::shared_ptr<IHomesteadService> homesteadService, std::shared_ptr<TilePlayReporter> reporter)
    : TileBuilderBlocksController(std::move(coinsModel), std::move(audioManager), std::move(tileBuilderModel),
                                  std::move(gameModel), std::move(view)),
      _tile(std::move(tile)),
      _inventory(std::move(inventory)),
      _tokens(std::move(tokens)),
      _placedCards(std::move(placedCards)),
      _freeCards(std::move(freeCards)),
      _homesteadService(std::move(homesteadService)),
      _reporter(std::move(reporter)) {
    // The field belongs to the base class, so it can't be set in the initializer list.
    _coloringSound = HomesteadAudioMap::Coloring;
}

void HomesteadTileBuilderBlocksController::OnStart() {
    TileBuilderBlocksController::OnStart();
    // The free cards in use are rebuilt from the stored placements, because the tile screen clears
    // them each time it stops. There is one entry for each placement, so a card placed for free on
    // two blocks is listed twice.
    CardIds placedForFree;
    for (const auto& placed : _placedCards->GetAllUsedCards(_missionId)) {
        if (placed.IsFree) {
            placedForFree.push_back(placed.CardId);
        }
    }
    _freeCards->InitUsedFreeCards(placedForFree);
    _visit = HomesteadPlayedEventParams(TilePlayReporter::Now());
    _reporter->SendStarted(_missionId, _freeCards->FreeCardsAmount());
}

void HomesteadTileBuilderBlocksController::OnStop() {
    _reporter->SendPlayed(_missionId, _visit);
    TileBuilderBlocksController::OnStop();
}

void HomesteadTileBuilderBlocksController::AddEventHandlers() {
    TileBuilderBlocksController::AddEventHandlers();
    _tileBuilderBlocksView->BlockColoredClicked.Add(this, &HomesteadTileBuilderBlocksController::Edit);
    _tileBuilderBlocksView->BlockClicked.Add(this, &HomesteadTileBuilderBlocksController::AfterTap);
}

void HomesteadTileBuilderBlocksController::RemoveEventHandlers() {
    _tileBuilderBlocksView->BlockClicked.Remove(this, &HomesteadTileBuilderBlocksController::AfterTap);
    _tileBuilderBlocksView->BlockColoredClicked.Remove(this, &HomesteadTileBuilderBlocksController::Edit);
    TileBuilderBlocksController::RemoveEventHandlers();
}

bool HomesteadTileBuilderBlocksController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* chosen = event.As<HomesteadCardChosenEvent>()) {
        ChooseCard(chosen->CardData);
    } else if (const auto* category = event.As<HomesteadChangeCategory>()) {
        ChooseCategory(*category);
    } else if (event.Is<HomesteadSubmitButtonClickedEvent>()) {
        ++_visit.SubmitCount;
    } else if (event.Is<hud::AnywhereViewClickEvent>()) {
        // Only the highlights go. The chosen card is kept, so a later tap can still place it.
        _tileBuilderBlocksView->StopHighlight();
        _tileBuilderBlocksView->StopAllEditHighlight();
    } else {
        return TileBuilderBlocksController::HandleEvent(event);
    }
    return true;
}

void HomesteadTileBuilderBlocksController::AddControllers() {
    _blockSelector = CreateAndStart<tiles::BlockSelectorController>();
}

void HomesteadTileBuilderBlocksController::OnLayoutChanged(int height) {
    if (_tile->IsCardLayer(height)) {
        // On the card layer the inventory takes over from the block selector. The exchange empties
        // the field in the same step, so no pointer to the removed controller is kept.
        RemoveController(std::exchange(_blockSelector, nullptr));
        CreateAndStart<HomesteadInventoryController>();
        if (!_homesteadService->IsVotingActive()) {
            CreateAndStart<HomesteadRareCounterController>();
        }
    }
    TileBuilderBlocksController::OnLayoutChanged(height);
}

// Forgetting the previous card first clears its edit highlight. The new card is then marked twice
// on the current layer, once for blocks to fill and once for blocks where it could replace
// another.
void HomesteadTileBuilderBlocksController::ChooseCard(Card card) {
    ForgetCard();
    _selectedCard = std::move(card);
    _tileBuilderBlocksView->HighlightBlocks(_selectedCard->BlockId, _tileBuilderModel->CurrentHeight());
    _tileBuilderBlocksView->HighlightBlocksEdit(_selectedCard->BlockId, _tileBuilderModel->CurrentHeight());
}

// No card stays chosen after a change of category. The block ids are taken card by card, so two
// cards for block 4 and one for block 6 give 4, 4, 6.
void HomesteadTileBuilderBlocksController::ChooseCategory(const CardFilter& filter) {
    ForgetCard();
    std::vector<int> blockIds;
    for (const auto& card : _tile->CardsThatFit(filter)) {
        blockIds.push_back(card->BlockId);
    }
    _tileBuilderBlocksView->HighlightBlocks(blockIds, _tileBuilderModel->CurrentHeight());
}

// For when the card is forgotten without a word from the selector, which must not go on showing it as chosen.
void HomesteadTileBuilderBlocksController::LetGoOfCard() {
    if (_selectedCard) {
        DispatchDivingEvent(HomesteadCardDroppedEvent());
    }
    ForgetCard();
}

void HomesteadTileBuilderBlocksController::ForgetCard() {
    _selectedCard = nullptr;
    _tileBuilderBlocksView->StopAllEditHighlight();
}

// Gives true only when the tap has filled the block. Layers below the cards are left wholly to the
// base class.
Task<bool> HomesteadTileBuilderBlocksController::BlockClickedHandler(BlockView blockView, BlockInfo blockInfo) {
    if (!_tile->IsOnCardLayer()) {
        co_return co_await TileBuilderBlocksController::BlockClickedHandler(blockView, blockInfo);
    }
    // The local copy keeps the card alive across the wait below, during which AfterTap or a new
    // choice may change _selectedCard.
    const auto card = _selectedCard;
    if (!card || card->BlockId != blockView->Id) {
        co_return false;
    }
    // The card is recorded and announced only if the base handler succeeds and the controller has
    // not been stopped meanwhile.
    if (!co_await TileBuilderBlocksController::BlockClickedHandler(blockView, blockInfo) ||
        StopToken().stop_requested()) {
        co_return false;
    }
    blockView->UpdateSprite(blockInfo->Data->GetSpriteAt(card->ImageIndex));
    RecordCard(blockInfo->Position, *card);
    DispatchDivingEvent(HomesteadAfterApplySelectedBlockEvent(blockView->Owner().Position(), card, false));
    co_return true;
}

// A slide does not come here, so it can place one card on several blocks.
void HomesteadTileBuilderBlocksController::AfterTap(const BlockView& blockView, const BlockInfo& blockInfo) {
    // This asks about the tapped block's own layer, not the current one, since the tap that
    // finishes the ground may already have moved the tile up to the cards.
    if (!_tile->IsCardLayer(blockView->Coord.y)) {
        return;
    }
    // The menu is sent to the block's category and size if no card is chosen, or if the card is
    // for another block and this one is still empty. With a card for block 3, a tap on empty block
    // 5 switches the menu, while a tap on filled block 5 only drops the card.
    if (!_selectedCard || (_selectedCard->BlockId != blockView->Id && !blockView->IsColored)) {
        DispatchDivingEvent(HomesteadForceChangedCategoryEvent(
            {_inventory->GetBlocksCategoryByBlockId(blockView->Id), blockInfo->Data->Size}));
    }
    LetGoOfCard();
}

// Replaces the card on a filled block. Payment comes before RecordCard: once the new card was
// recorded, PaidFor would count its own price as already paid and the change would cost nothing.
Task<> HomesteadTileBuilderBlocksController::Edit(BlockView blockView, BlockInfo blockInfo) {
    const auto card = _selectedCard;
    if (!card || !blockView->IsEditMode()) {
        co_return;
    }
    if (!TryToBuyDecoration(*blockInfo)) {
        co_await ShowOutOfCoinsPopup();
        co_return;
    }
    ++_visit.EditCount;
    // Sent while the old card is still recorded and shown, so that listeners can still find out
    // what is being replaced.
    DispatchDivingEvent(HomesteadBeforeApplySelectedBlockEvent(blockInfo, card));
    blockView->EditSprite(blockInfo->Data->GetSpriteAt(card->ImageIndex));
    PlayColoringSound();
    RecordCard(blockInfo->Position, *card);
    DispatchDivingEvent(HomesteadAfterApplySelectedBlockEvent(blockView->Owner().Position(), card, true));
    ForgetCard();
}

void HomesteadTileBuilderBlocksController::RecordCard(Vec2i position, const HomesteadInventoryData& card) {
    _visit.IsColored = true;
    // The old placement must be read before the next call overwrites it.
    const auto replaced = _placedCards->GetUsedCardData(_missionId, position);
    // Whether a free card was used is stored with the placement. PaidFor relies on it later, so
    // that a card placed for free is never refunded in tokens.
    _placedCards->SetUsedCardId(_missionId, position, card.CardId, _freeCards->TryUseFreeCard(card.CardId));
    // The old free card goes back only after the new one is taken, so that the taking sees the
    // same stock as the price check did. In the other order a card just paid for could be recorded
    // as free.
    if (replaced && replaced->IsFree) {
        _freeCards->TryReturnFreeCard(replaced->CardId);
    }
}

// Checks the price and takes the tokens in one step; on false nothing has changed. On the card
// layer a card must be chosen. With 100 tokens, replacing a paid card of 50 by one of 80 has a net
// price of 30 and leaves 70. The reverse has a net of -30, leaves 130 and lowers CoinsSpend by 30.
// Ending at exactly 0 is allowed.
bool HomesteadTileBuilderBlocksController::TryToBuyDecoration(const tiles::TileBlockInfo& blockInfo) {
    if (!_tile->IsOnCardLayer()) {
        return true;
    }
    const std::int64_t price = _freeCards->IsInventoryCardFree(_selectedCard->CardId) ? 0 : _selectedCard->Price.Value;
    const std::int64_t net = price - PaidFor(blockInfo.Position);
    const double left = _tokens->Amount() - static_cast<double>(net);
    if (left < 0) {
        return false;
    }
    _visit.CoinsSpend += net;
    _tokens->UpdateAmount(left, true);
    return true;
}

// Gives 0 for an empty position, for a card placed for free, and for a card the inventory doesn't
// find. Otherwise it is the price the inventory gives for the placed card.
std::int64_t HomesteadTileBuilderBlocksController::PaidFor(Vec2i position) const {
    const auto placed = _placedCards->GetUsedCardData(_missionId, position);
    const auto card = placed && !placed->IsFree ? _inventory->GetCard(placed->CardId) : nullptr;
    return card ? card->Price.Value : 0;
}

Task<> HomesteadTileBuilderBlocksController::ShowOutOfCoinsPopup() {
    // The card is let go before the popup opens, so it doesn't look chosen during the wait or
    // after it.
    LetGoOfCard();
    const auto answer = co_await CreateAndAddController<HomesteadOutOfTokensPopupController>(
        HomesteadConstants::TriggeredByOutOfTokens);
    // The result is read only if the popup completed and this controller still runs. Any answer
    // but BackToMap leaves the player on the tile.
    if (!StopToken().stop_requested() && answer.IsCompleted() &&
        answer.Result().Action == HomesteadOutOfTokensAction::BackToMap) {
        DispatchBubblingEvent(HomesteadCloseEvent());
    }
}

}  // namespace brim::homestead
