/*
 * Runs two tutorial steps, one for a tab and one for a card, each completing when the item it
 * points at is tapped. A step that is not due or has nothing left to show completes at once in
 * OnStart, and OnStop takes back what a shown step set up.
 */
#include "homestead/inventory/inventory_tutorials.h"

#include "homestead/inventory/inventory_items.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/tile_tutorial.h"
#include "lobby/tutorial/tutorial_masking_area.h"
#include "voting/common/tutorial_pointing.h"

namespace brim::homestead {

void HomesteadInventoryTutorialController::OnStart() {
    // A pressed tab already shows its category, so there is no tap to wait for.
    if (!_progress->IsInventoryStepDue() || _tutorialTabButton->IsPressed()) {
        Complete();
        return;
    }
    _highlightingAreaView->SetActive(true);
    // A mission without a story line leaves the text empty, and the pointing goes on.
    _highlightingAreaView->SetTextContent(_homesteadService->GetCurrentMissionStoryLine().value_or(""));
    _tutorialTabButton->SetActiveTutorialBackground(true);
    _tutorialTabButton->TabClicked.Add(this, [this](HomesteadTabButton&) { Complete(); });
    voting::PointAt(*this, _tutorialTabButton->Owner(), _tutorialTabButton->TutorialPlaceholder());
}

void HomesteadInventoryTutorialController::OnStop() {
    _tutorialTabButton->TabClicked.RemoveAll(this);
    _tutorialTabButton->SetActiveTutorialBackground(false);
    _highlightingAreaView->SetActive(false);
}

void HomesteadInventorySelectorTutorialController::OnStart() {
    const auto rows = _inventorySelectorView->GetListItems();
    // The index counts from 0, so a first row of two cards is too short and three are enough.
    if (!_progress->IsInventoryStepDue() || rows.empty() ||
        rows.front()->RowCardItems().size() <= TutorialCardItemIndex) {
        Complete(ResultType());
        return;
    }
    // Dragged out of sight, the only card that can be tapped could not be brought back.
    _inventorySelectorView->SetScrollable(false);
    _tutorialInventoryCardItem = rows.front()->RowCardItems()[TutorialCardItemIndex];
    _tutorialInventoryCardItem->CardClick.Add(this, [this](const Card& card) { Complete(ResultType(card->BlockId)); });
    voting::PointAt(*this, _tutorialInventoryCardItem->Owner(), _tutorialInventoryCardItem->TutorialPlaceholder());
}

void HomesteadInventorySelectorTutorialController::OnStop() {
    // Null means that the step was skipped, so neither the click handler nor the scrolling was
    // touched.
    if (_tutorialInventoryCardItem) {
        _tutorialInventoryCardItem->CardClick.RemoveAll(this);
        _inventorySelectorView->SetScrollable(true);
    }
}

}  // namespace brim::homestead
