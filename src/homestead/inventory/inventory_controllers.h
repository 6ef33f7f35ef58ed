/*
 * Declares the two controllers that run the inventory. The outer one owns prices and messages, and
 * the inner one owns the tabs, the opening tutorials and the start of the card selector. They talk
 * through category events rather than direct calls.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/inventory/inventory_views_contract.h"

namespace brim::lobby {
// Declared by name alone, as this header just holds shared pointers to it.
class IScreenBlocker;
}

namespace brim::homestead {

struct CardFilter;
class IHomesteadInventoryModel;
class IHomesteadService;
class MissionTile;
class TileTutorialProgress;

// The inventory under a tile's top layer. It prices the cards for this mission, and opens on the mission's story.
class HomesteadInventoryController final : public frame::ControllerBase {
public:
    HomesteadInventoryController(std::shared_ptr<IHomesteadInventoryModel> inventoryModel,
                                 std::shared_ptr<IHomesteadService> homesteadService,
                                 std::shared_ptr<IHomesteadInventoryView> inventoryView,
                                 std::shared_ptr<MissionTile> tile, std::shared_ptr<TileTutorialProgress> tutorial)
        : _inventoryModel(std::move(inventoryModel)),
          _homesteadService(std::move(homesteadService)),
          _inventoryView(std::move(inventoryView)),
          _tile(std::move(tile)),
          _tutorial(std::move(tutorial)) {}

private:
    void OnStart() override;
    // Hides the view and leaves its message and selector as they are; the next OnStart sets them
    // up again when no tutorial step is due.
    void OnStop() override { _inventoryView->SetActive(false); }
    bool HandleEvent(const frame::ControllerEvent& event) override;
    // Needs to run before the menu controller starts.
    void PriceCards();

    // Its cards are priced in place, so whoever holds the same cards sees the new values.
    const std::shared_ptr<IHomesteadInventoryModel> _inventoryModel;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    const std::shared_ptr<IHomesteadInventoryView> _inventoryView;
    // Gives the mission whose prices apply, and tells which cards fit for a given filter.
    const std::shared_ptr<MissionTile> _tile;
    // Asked once, at the start, whether a tutorial step will introduce the inventory in place of
    // the story.
    const std::shared_ptr<TileTutorialProgress> _tutorial;
};

// The tabs. A change of category, by a tab or by a tapped block, goes down to the selector and up to the blocks.
class HomesteadInventoryMenuController final : public frame::ControllerBase {
public:
    HomesteadInventoryMenuController(std::shared_ptr<IHomesteadInventoryModel> inventoryModel,
                                     std::shared_ptr<IHomesteadInventoryMenuView> menuView,
                                     std::shared_ptr<lobby::IScreenBlocker> screenBlocker)
        : _homesteadInventoryModel(std::move(inventoryModel)),
          _inventoryMenuView(std::move(menuView)),
          _screenBlocker(std::move(screenBlocker)) {}

private:
    void OnStart() override;
    void OnStop() override;
    // Answers forced category changes; clicks on tabs come through their own handlers.
    bool HandleEvent(const frame::ControllerEvent& event) override;

    Task<> ShowTutorial();
    // The single way to switch category, so the look of the tabs and the events sent can't drift
    // apart.
    void ChangeCategory(const CardFilter& filter);

    const std::shared_ptr<IHomesteadInventoryModel> _homesteadInventoryModel;
    const std::shared_ptr<IHomesteadInventoryMenuView> _inventoryMenuView;
    const std::shared_ptr<lobby::IScreenBlocker> _screenBlocker;
};

}  // namespace brim::homestead
