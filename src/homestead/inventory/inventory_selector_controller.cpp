/*
 * Fills the inventory with the cards of one category that fit the tile, and keeps their marks in
 * step with the choice, the tile and the free cards. A category change arrives as an event: the
 * old rows are cleared, then the cards are filtered, sorted and cut into rows. The view may hold
 * fewer row views than there are rows, and asks through DoReload for a refill as it scrolls. So
 * _inventoryRows and _selectedCardData are the lasting state, and a refilled row takes its look
 * from them and from the models. A tap travels the other way, as a bubbling event.
 */
#include "homestead/inventory/inventory_selector_controller.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "engine/resources/preload.h"
#include "engine/ui/canvas.h"
#include "homestead/hud/hold_screen.h"
#include "homestead/inventory/inventory_items.h"
#include "homestead/inventory/inventory_tutorials.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_tutorial.h"
#include "hud/widgets/anywhere_click.h"

namespace brim::homestead {

HomesteadInventorySelectorController::HomesteadInventorySelectorController(
    std::shared_ptr<MissionTile> tile, Identified<hud::IAnywhereClickView, "HomesteadTileBuilder"> anywhereClickView,
    std::shared_ptr<IHomesteadInventorySelectorView> selectorView, std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
    std::shared_ptr<lobby::IScreenBlocker> screenBlocker, std::shared_ptr<TileTutorialProgress> tutorial)
    : _tile(std::move(tile)),
      _anywhereClickView(std::move(anywhereClickView.Value)),
      _inventorySelectorView(std::move(selectorView)),
      _homesteadFreeCardsModel(std::move(freeCards)),
      _screenBlocker(std::move(screenBlocker)),
      _tutorial(std::move(tutorial)) {}

// The pictures of every tab's cards are decoded while the first tab is looked at, so that no tab waits for them. Only
// the sizes that a card draws are kept of them: a picture that goes on the tile is read again there.
void HomesteadInventorySelectorController::OnStart() {
    // Grouped by size because one callback serves a whole batch, and it needs the size to make the
    // right versions.
    std::map<tiles::BlockSizeType, std::vector<std::string>> paths;
    for (const auto& category : EntriesOf<HomesteadBlocksCategories>()) {
        for (const auto& card : _tile->CardsThatFit({static_cast<HomesteadBlocksCategories>(category.Value)})) {
            paths[card->Size].push_back(card->PicturePath());
        }
    }
    for (auto& [size, pictures] : paths) {
        // The callback may run after this loop is over, so it holds copies of the size and the
        // scale; the canvas is asked here only.
        resources::PreloadInBackground(std::move(pictures),
                                       [size, scale = ui::Canvas::ScaleFactor()](Texture& picture) {
                                           InventoryCardItem::MakeCardVersions(picture, size, scale);
                                       });
    }
}

void HomesteadInventorySelectorController::AddEventHandlers() {
    _anywhereClickView->Clicked.Add(this, &HomesteadInventorySelectorController::OnClickOutside);
    _homesteadFreeCardsModel->CardStatusChanged.Add(this, &HomesteadInventorySelectorController::OnCardStatusChanged);
}

// The handlers on rows and cards are not removed here: they hang on the row views, which
// ClearSelector has the selector drop.
void HomesteadInventorySelectorController::RemoveEventHandlers() {
    _anywhereClickView->Clicked.RemoveAll(this);
    _homesteadFreeCardsModel->CardStatusChanged.RemoveAll(this);
}

bool HomesteadInventorySelectorController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* change = event.As<HomesteadChangeCategory>()) {
        // Clearing comes first because BuildRows only appends to _inventoryRows. InitSelector is
        // not awaited, so the event counts as handled while rows may still be appearing.
        ClearSelector();
        InitSelector(*change);
    } else if (event.Is<HomesteadAfterApplySelectedBlockEvent>()) {
        ResetCardsSelection();
        MarkCardsOnTile();
    } else if (event.Is<HomesteadCardDroppedEvent>()) {
        ResetCardsSelection();
    } else {
        return false;
    }
    return true;
}

void HomesteadInventorySelectorController::ClearSelector() {
    // A stopped source stays stopped, so a fresh one takes its place; with the old one, the next
    // category would give up after its first row.
    std::exchange(_shownCategory, {}).request_stop();
    _inventorySelectorView->ClearSelector();
    _inventoryRows.clear();
    _selectedCardData = nullptr;
}

Task<> HomesteadInventorySelectorController::InitSelector(CardFilter filter) {
    auto cards = _tile->CardsThatFit(filter);
    // The selector was cleared before this call, so a category without fitting cards leaves it
    // empty.
    if (cards.empty()) {
        Logger.Info(fmt::format("CategoryBlock {0} is not found", NameOf(filter.Category)));
        co_return;
    }
    SortCards(cards);
    BuildRows(cards);

    // Taken before the first wait: the token stays tied to this category even when _shownCategory
    // is replaced meanwhile.
    const auto shown = _shownCategory.get_token();
    const auto appearing = AnimatedAppearInventoryRows(shown);
    co_await (_tutorial->IsInventoryStepDue() ? HoldScreen(_screenBlocker, appearing) : appearing);
    // The selector may have been cleared during the wait, and the tutorial would then point at
    // another category's card.
    if (filter.Category == HomesteadBlocksCategories::Humans && !shown.stop_requested()) {
        co_await ShowTutorial();
    }
}

// Small before large; within each the rares, then the free ones, then from the dearest down.
void HomesteadInventorySelectorController::SortCards(Cards& cards) const {
    // Tuples compare from the left and false comes before true, hence the negations. Of two common
    // cards of one size, a free one at 50 precedes a paid one at 200, as the price counts only
    // between equals in all else. Full ties keep the order of CardsThatFit.
    std::ranges::stable_sort(cards, {}, [this](const Card& card) {
        return std::tuple(card->Size, !card->IsRare, !_homesteadFreeCardsModel->IsInventoryCardFree(card->CardId),
                          -card->Price.Value);
    });
}

// Needs cards sorted by size, or one size would open several groups. Five small and two large
// cards give rows of 4, 1 and 2, and groupStarts {0, 2}.
void HomesteadInventorySelectorController::BuildRows(const Cards& cards) {
    std::vector<int> groupStarts;
    for (const auto& card : cards) {
        const bool startsGroup = _inventoryRows.empty() || _inventoryRows.back().front()->Size != card->Size;
        if (startsGroup) {
            // Read before the row is added, so the count of rows is the index of the one about to
            // open.
            groupStarts.push_back(static_cast<int>(_inventoryRows.size()));
        }
        // A new size opens a row even when the last one has room; no row mixes sizes, so its front
        // card tells the size of all.
        if (startsGroup || _inventoryRows.back().size() == InventoryItemView::MaxRowItem) {
            _inventoryRows.emplace_back();
        }
        _inventoryRows.back().push_back(card);
    }
    // This call makes the row views, so they can be filled and hooked up only after it.
    _inventorySelectorView->SetupSelector(static_cast<int>(_inventoryRows.size()), std::move(groupStarts));
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        // Passed as not visible because AnimatedAppear brings these rows in; a row refilled by
        // scrolling is shown at once.
        FillRow(*view, view->Row, false);
        view->DoReload.Add(this, [this](InventoryItemView& reused, int row) { FillRow(reused, row, true); });

        // The empty slots too: they are filled when the view comes to stand for a longer row.
        for (const auto& slot : view->Slots()) {
            slot->CardClick.Add(this, &HomesteadInventorySelectorController::OnCardClick);
        }
    }
}

void HomesteadInventorySelectorController::FillRow(InventoryItemView& view, int row, bool isVisible) {
    if (row >= std::ssize(_inventoryRows)) {
        Logger.Error(fmt::format("Inventory Rows {0} block is not found", row));
        return;
    }
    view.PopulateItem(_inventoryRows[row], isVisible);
    // The view now holds other cards, so the states are set again. A chosen card that was scrolled
    // away and comes back is marked as selected once more.
    DeselectCards(_selectedCardData);
    for (const auto& item : view.RowCardItems()) {
        item->SetFree(_homesteadFreeCardsModel->IsInventoryCardFree(item->CardData()->CardId));
        item->SetUsed(_tile->IsOnTile(item->CardData()->CardId));
    }
}

// Rows out of sight need nothing here: FillRow asks the tile when they scroll in.
void HomesteadInventorySelectorController::MarkCardsOnTile() {
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        for (const auto& item : view->RowCardItems()) {
            item->SetUsed(_tile->IsOnTile(item->CardData()->CardId));
        }
    }
}

Task<> HomesteadInventorySelectorController::AnimatedAppearInventoryRows(std::stop_token token) {
    // The loop walks its own copy of the list, so it outlives a ClearSelector that empties the
    // selector's list during a wait.
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        co_await view->AnimatedAppear(token);
        if (token.stop_requested()) {
            co_return;
        }
        // A card may have been tapped while the row came in; with none chosen this changes
        // nothing.
        DeselectCards(_selectedCardData);
    }
}

Task<> HomesteadInventorySelectorController::ShowTutorial() {
    const auto chosen = co_await CreateAndAddController<HomesteadInventorySelectorTutorialController>();
    if (!StopToken().stop_requested() && chosen.IsCompleted()) {
        // A skipped first step completes as well, and then hands on a BlockId of 0.
        co_await CreateAndAddController<HomesteadTileBuilderBlocksTutorialController>(chosen.Result().BlockId);
    }
}

void HomesteadInventorySelectorController::OnCardClick(Card card) {
    // The choice is stored and shown before the event goes up, so a handler that resets the
    // selection has the last word.
    _selectedCardData = card;
    DeselectCards(card);
    DispatchBubblingEvent(HomesteadCardChosenEvent(card));
    Logger.Info(fmt::format("Card {0} : {1} Clicked", card->BlockId, card->BlockName));
}

void HomesteadInventorySelectorController::OnClickOutside() {
    ResetCardsSelection();
    DispatchBubblingEvent(hud::AnywhereViewClickEvent());
}

// Changes only the mark on cards in view. The cards are not sorted again, so one that becomes free
// keeps its place until the category is next built.
void HomesteadInventorySelectorController::OnCardStatusChanged(std::int64_t cardId, bool isFree) {
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        for (const auto& item : view->RowCardItems()) {
            if (item->CardData()->CardId == cardId) {
                item->SetFree(isFree);
            }
        }
    }
}

void HomesteadInventorySelectorController::DeselectCards(const Card& exceptCard) {
    // No choice means that no card stands back; without this return, every card in view would be
    // marked as deselected.
    if (!exceptCard) {
        return;
    }
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        for (const auto& item : view->RowCardItems()) {
            item->SetState(item->CardData() == exceptCard ? InventoryCardState::Selected
                                                          : InventoryCardState::Deselected);
        }
    }
}

void HomesteadInventorySelectorController::ResetCardsSelection() {
    // Forgotten along with the look, or the next row to be refilled would deselect the other cards
    // again.
    _selectedCardData = nullptr;
    for (const auto& view : _inventorySelectorView->GetListItems()) {
        view->ResetCardsState();
    }
}

}  // namespace brim::homestead
