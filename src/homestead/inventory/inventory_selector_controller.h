/*
 * Declares the controller between the inventory's selector view and the tile. Its rows, chosen
 * card and stop source belong to one shown category: ClearSelector resets them together, and
 * InitSelector then fills the rows anew. The tile, views and models are shared and stay the same
 * for the controller's life.
 */
#pragma once

#include "engine/di/container.h"
#include "frame/controllers/controller.h"
#include "homestead/inventory/inventory_views_contract.h"
#include "homestead/tile/card_events.h"

namespace brim::hud {
class IAnywhereClickView;
}
namespace brim::lobby {
class IScreenBlocker;
}

namespace brim::homestead {

class IHomesteadFreeCardsModel;
class MissionTile;
class TileTutorialProgress;

// Offers the cards of one category that fit the tile, and tells the blocks which of them the player picks.
class HomesteadInventorySelectorController final : public frame::ControllerBase {
public:
    HomesteadInventorySelectorController(std::shared_ptr<MissionTile> tile,
                                         Identified<hud::IAnywhereClickView, "HomesteadTileBuilder"> anywhereClickView,
                                         std::shared_ptr<IHomesteadInventorySelectorView> selectorView,
                                         std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                                         std::shared_ptr<lobby::IScreenBlocker> screenBlocker,
                                         std::shared_ptr<TileTutorialProgress> tutorial);

private:
    void OnStart() override;
    // Also ends a running appearance, so that InitSelector does not go on to the tutorial.
    void OnStop() override { ClearSelector(); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    Task<> InitSelector(CardFilter filter);
    void ClearSelector();
    void SortCards(Cards& cards) const;
    void BuildRows(const Cards& cards);
    // The row indexes _inventoryRows; it is not the view's place in the list.
    void FillRow(InventoryItemView& view, int row, bool isVisible);
    Task<> AnimatedAppearInventoryRows(std::stop_token token);
    Task<> ShowTutorial();

    void OnCardClick(Card card);
    void OnClickOutside();
    void OnCardStatusChanged(std::int64_t cardId, bool isFree);
    void DeselectCards(const Card& exceptCard);
    void ResetCardsSelection();
    void MarkCardsOnTile();

    const std::shared_ptr<MissionTile> _tile;
    const std::shared_ptr<hud::IAnywhereClickView> _anywhereClickView;
    const std::shared_ptr<IHomesteadInventorySelectorView> _inventorySelectorView;
    const std::shared_ptr<IHomesteadFreeCardsModel> _homesteadFreeCardsModel;
    const std::shared_ptr<lobby::IScreenBlocker> _screenBlocker;
    const std::shared_ptr<TileTutorialProgress> _tutorial;
    // All rows of the category, in view or not, each with one to MaxRowItem cards of a single
    // size.
    std::vector<Cards> _inventoryRows;
    std::stop_source _shownCategory;  // Stops when the selector is cleared.
    // Null while nothing is chosen. Kept apart from the card views, since these are refilled with
    // other cards.
    Card _selectedCardData;
};

}  // namespace brim::homestead
