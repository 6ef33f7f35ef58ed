#pragma once

#include "frame/view.h"
#include "homestead/model/homestead_inventory_data.h"

namespace brim::homestead {

class HomesteadTabButton;
class InventoryItemView;

// The panel under the tile. It holds either the mission's story or the selector.
class IHomesteadInventoryView : public virtual frame::IView {
public:
    virtual bool IsActiveShowMessageInfo() const = 0;
    virtual void ShowSelector() = 0;
    virtual void HideSelector() = 0;
    virtual void ShowMessageInfo(std::string text) = 0;
    virtual void HideMessageInfo() = 0;
};

class IHomesteadInventoryMenuView : public virtual frame::IView {
public:
    using Tabs = std::vector<std::shared_ptr<HomesteadTabButton>>;

    virtual const Tabs& TabButtons() const = 0;
    virtual void Initialize(const std::vector<HomesteadBlocksCategories>& blocksCategories) = 0;
    virtual void CleanMenu() = 0;
};

// A scrolling list of any number of rows, shown by a few row views.
class IHomesteadInventorySelectorView {
public:
    using RowViews = std::vector<std::shared_ptr<InventoryItemView>>;

    virtual ~IHomesteadInventorySelectorView() = default;

    // The indexes are the rows on which the groups begin: small cards, then large. A lone group has no title.
    virtual void SetupSelector(int totalRows, std::vector<int> separatorIndexes) = 0;
    virtual void ClearSelector() = 0;
    virtual RowViews GetListItems() const = 0;
    virtual void SetScrollable(bool isScrollable) = 0;
};

}  // namespace brim::homestead
