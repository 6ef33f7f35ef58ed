/*
 * Runs the inventory from its opening to its closing: prices, tabs, messages and the first-time
 * tutorials. The inventory controller prices the cards and starts the menu controller, which
 * starts the selector. A tab click or a forced change ends in ChangeCategory, which updates the
 * tabs and sends the filter both down and up the controller tree. On its way up it reaches the
 * inventory controller, which swaps the card list for a message if no card fits.
 */
#include "homestead/inventory/inventory_controllers.h"

#include <fmt/format.h>

#include "engine/time/timer.h"
#include "homestead/hud/hold_screen.h"
#include "homestead/hud/tokens_intro_controller.h"
#include "homestead/inventory/inventory_items.h"
#include "homestead/inventory/inventory_selector_controller.h"
#include "homestead/inventory/inventory_tutorials.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/card_events.h"
#include "homestead/tile/mission_tile.h"
#include "homestead/tile/tile_tutorial.h"
#include "lobby/tutorial/screen_blocker_contract.h"

namespace brim::homestead {
namespace {

constexpr auto kOpeningHold = TimeSpan::FromSeconds(2);

}  // namespace

void HomesteadInventoryController::OnStart() {
    // Comes before the menu, which starts the selector, so cards have this mission's prices before
    // they are listed.
    PriceCards();
    CreateAndStart<HomesteadInventoryMenuController>();
    _inventoryView->SetActive(true);

    // In the tutorial, the step that points at a tab tells the story. Once that step is done, the panel tells it,
    // even before the rest of the tutorial is.
    if (!_tutorial->IsInventoryStepDue()) {
        _inventoryView->ShowMessageInfo(_homesteadService->GetCurrentMissionStoryLine().value_or(""));
        _inventoryView->HideSelector();
    }
}

// Writes prices into the model's shared cards, so the values hold for this tile's mission until
// the next call. Rares all cost the same within a mission; a common card's cost follows from its
// size and its price class, which must already be set.
void HomesteadInventoryController::PriceCards() {
    const auto rareCost =
        static_cast<std::int64_t>(_homesteadService->GetMissionDecorationCost(_tile->MissionId()).first);
    for (const auto category : _inventoryModel->GetBlocksCategories()) {
        for (const auto& card : _inventoryModel->GetInventoryBlocksByCategory(category)) {
            card->Price.Value = card->IsRare
                                    ? rareCost
                                    : _homesteadService->GetMissionRegularDecorationCost(card->Size, card->Price.Type);
        }
    }
}

// A tab with nothing for this tile says so, in place of an empty list.
bool HomesteadInventoryController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* change = event.As<HomesteadChangeCategory>();
    if (change && _tile->CardsThatFit(*change).empty()) {
        _inventoryView->ShowMessageInfo(
            fmt::format("Nothing in {0} fits this tile. Try another tab!", TabName(change->Category)));
        _inventoryView->HideSelector();
    } else if (change && _inventoryView->IsActiveShowMessageInfo()) {
        _inventoryView->HideMessageInfo();
        _inventoryView->ShowSelector();
    }
    // False even after a change was acted on.
    return false;
}

void HomesteadInventoryMenuController::OnStart() {
    _inventoryMenuView->SetActive(true);
    _inventoryMenuView->Initialize(_homesteadInventoryModel->GetBlocksCategories());
    // Not awaited, so the tabs are wired and the selector started without waiting for the
    // tutorials to finish.
    ShowTutorial();
    for (const auto& tab : _inventoryMenuView->TabButtons()) {
        tab->TabClicked.Add(this, [this](HomesteadTabButton& clicked) { ChangeCategory({clicked.Category()}); });
    }
    CreateAndStart<HomesteadInventorySelectorController>();
}

void HomesteadInventoryMenuController::OnStop() {
    // The handlers capture this controller, so they are taken off while the tabs are still there,
    // before CleanMenu.
    for (const auto& tab : _inventoryMenuView->TabButtons()) {
        tab->TabClicked.RemoveAll(this);
    }
    _inventoryMenuView->CleanMenu();
    _inventoryMenuView->SetActive(false);
}

bool HomesteadInventoryMenuController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* forced = event.As<HomesteadForceChangedCategoryEvent>();
    if (forced) {
        ChangeCategory(*forced);
    }
    return forced != nullptr;
}

void HomesteadInventoryMenuController::ChangeCategory(const CardFilter& filter) {
    for (const auto& tab : _inventoryMenuView->TabButtons()) {
        // Visits each tab, so the one pressed before is released. A clicked tab has pressed itself
        // already, but a forced change relies on this.
        tab->Category() == filter.Category ? tab->Press() : tab->Unpress();
    }
    DispatchDivingEvent(HomesteadChangeCategory(filter));
    DispatchBubblingEvent(HomesteadChangeCategory(filter));
}

Task<> HomesteadInventoryMenuController::ShowTutorial() {
    // The gift comes first. For a player who isn't due one this completes at once, and the
    // tutorial follows after the hold.
    co_await CreateAndAddController<HomesteadTokensIntroController>();
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Holds the screen for two seconds before the tutorial. The stop token goes to the delay as
    // well, and is checked again after it, so that no tutorial opens on a closed inventory.
    co_await HoldScreen(_screenBlocker, Delay(kOpeningHold, StopToken()));
    if (!StopToken().stop_requested()) {
        co_await CreateAndAddController<HomesteadInventoryTutorialController>();
    }
}

}  // namespace brim::homestead
