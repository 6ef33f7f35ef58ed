/*
 * Declares the two inventory steps of the tutorial as controllers that end with a result. The
 * tab's step reports only that it is over, while the card's step hands back the block of the
 * tapped card for whoever awaits it. Both ask the same TileTutorialProgress whether they are due.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/inventory/inventory_views_contract.h"

namespace brim::lobby {
class IHighlightingAreaView;
}

namespace brim::homestead {

class IHomesteadService;
class InventoryCardItem;
class TileTutorialProgress;

// Tells the mission's story, and points at the tab of the people.
class HomesteadInventoryTutorialController final : public frame::ControllerWithUnitResult {
public:
    // Counts from 0, in the order in which the menu was given its categories.
    static constexpr int TutorialTabButtonIndex = 2;

    // The tab is fetched with at(), which throws when the menu has fewer than three tabs, so the
    // menu must be initialized before this controller is made.
    HomesteadInventoryTutorialController(std::shared_ptr<TileTutorialProgress> progress,
                                         std::shared_ptr<IHomesteadService> homesteadService,
                                         std::shared_ptr<IHomesteadInventoryMenuView> menuView,
                                         std::shared_ptr<lobby::IHighlightingAreaView> highlightingAreaView)
        : _progress(std::move(progress)),
          _homesteadService(std::move(homesteadService)),
          _highlightingAreaView(std::move(highlightingAreaView)),
          _tutorialTabButton(menuView->TabButtons().at(TutorialTabButtonIndex)) {}

private:
    void OnStart() override;
    void OnStop() override;

    const std::shared_ptr<TileTutorialProgress> _progress;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    const std::shared_ptr<lobby::IHighlightingAreaView> _highlightingAreaView;
    // Fixed at construction: if the menu is initialized again it makes new buttons, and this one
    // is no longer among them.
    const std::shared_ptr<HomesteadTabButton> _tutorialTabButton;
};

struct HomesteadInventorySelectorTutorialControllerResult : frame::IControllerResult {
    // The default lets an empty result stand for a skipped step.
    explicit HomesteadInventorySelectorTutorialControllerResult(int blockId = 0) : BlockId(blockId) {}

    int BlockId;  // Of the tapped card; 0 when the step was skipped.
};

// Points at the third card, if there is one.
class HomesteadInventorySelectorTutorialController final
    : public frame::ControllerWithResultBase<HomesteadInventorySelectorTutorialControllerResult> {
public:
    // Counts from 0 within the first row alone; later rows are not looked at.
    static constexpr int TutorialCardItemIndex = 2;

    HomesteadInventorySelectorTutorialController(std::shared_ptr<TileTutorialProgress> progress,
                                                 std::shared_ptr<IHomesteadInventorySelectorView> selectorView)
        : _progress(std::move(progress)), _inventorySelectorView(std::move(selectorView)) {}

private:
    void OnStart() override;
    void OnStop() override;

    const std::shared_ptr<TileTutorialProgress> _progress;
    const std::shared_ptr<IHomesteadInventorySelectorView> _inventorySelectorView;
    // Set only once the step is shown; OnStop reads it to know whether there is something to undo.
    std::shared_ptr<InventoryCardItem> _tutorialInventoryCardItem;
};

}  // namespace brim::homestead
