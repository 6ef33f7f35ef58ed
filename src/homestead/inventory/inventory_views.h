/*
 * Declares the inventory's view and its two parts, the tab menu and the card selector. The
 * selector knows only row numbers and positions: whoever fills it listens to DoReload on the row
 * views. Build creates the parts, so the methods that reach into them need it to have run.
 */
#pragma once

#include "engine/kit/kit.h"
#include "engine/ui/scroll_view.h"
#include "frame/view_component.h"
#include "homestead/inventory/inventory_views_contract.h"

namespace brim::homestead {

class HomesteadInventoryMenuView final : public frame::ViewComponent, public IHomesteadInventoryMenuView {
public:
    const Tabs& TabButtons() const override { return _tabs; }
    // Replaces the earlier tabs, so buttons and handlers got before this call no longer belong to
    // the menu.
    void Initialize(const std::vector<HomesteadBlocksCategories>& blocksCategories) override;
    void CleanMenu() override;

private:
    Tabs _tabs;
};

// Row r is always shown by view r modulo their number, so scrolling by a row refills one view.
class HomesteadInventorySelector final : public Component, public IHomesteadInventorySelectorView {
public:
    // Added to the number of groups to get the number of row views, unless there are fewer rows.
    static constexpr int MaxItemInScreen = 3;

    void SetupSelector(int totalRows, std::vector<int> separatorIndexes) override;
    void ClearSelector() override;
    RowViews GetListItems() const override { return _rowViews; }
    void SetScrollable(bool isScrollable) override { _scroll->Interactable = isScrollable; }

protected:
    void Build(ui::Node& root) override;

private:
    float TopOf(int row) const;
    void PlaceRow(InventoryItemView& view, int row) const;
    void Recycle();

    std::shared_ptr<ui::ScrollView> _scroll;
    // The place in this list decides which rows a view shows, so the order must not change while
    // rows are up.
    RowViews _rowViews;
    // First row of each group, ascending; empty when there is only one group.
    std::vector<int> _separatorRows;
    int _totalRows = 0;
};

class HomesteadInventoryView final : public frame::ViewComponent, public IHomesteadInventoryView {
public:
    // False as well when the message is on but a parent of it is hidden.
    bool IsActiveShowMessageInfo() const override { return _message->Owner().ActiveInHierarchy(); }
    void ShowSelector() override { _selector->Owner().SetActive(true); }
    void HideSelector() override { _selector->Owner().SetActive(false); }
    void ShowMessageInfo(std::string text) override;
    void HideMessageInfo() override { _message->Owner().SetActive(false); }

    const std::shared_ptr<HomesteadInventoryMenuView>& Menu() const { return _menu; }
    const std::shared_ptr<HomesteadInventorySelector>& Selector() const { return _selector; }

protected:
    void Build(ui::Node& root) override;
    void OnEnable() override;

private:
    std::shared_ptr<ui::Node> _panel;
    kit::Label _message;
    std::shared_ptr<HomesteadInventoryMenuView> _menu;
    std::shared_ptr<HomesteadInventorySelector> _selector;
};

}  // namespace brim::homestead
