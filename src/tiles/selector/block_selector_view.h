/*
 * Declares the view behind the block strip, which the selector's controller and the tutorial reach
 * through separate interfaces. Each button is held twice, as a node in the scroll content and in
 * the id map, and the two must be filled and emptied together.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/ui/scroll_view.h"
#include "hud/widgets/ui_appearance.h"
#include "tiles/selector/block_button.h"

namespace brim::tiles {

// The strip of block buttons along the bottom of a tile screen. It slides in, and goes at once.
class BlockSelectorView final : public Component, public IBlockSelector, public IBlockSelectorTutorial {
public:
    void SetActive(bool isActive) override { Show(isActive, false); }
    // isActive is passed twice, so only showing is animated: false becomes Show(false, false),
    // which switches the object off at once.
    void SetActiveAnimated(bool isActive) override { Show(isActive, isActive); }
    void Show(bool isActive, bool isAnimated);

    ui::Node& CreateBlockSelectorDropDown() override;
    void SetButtons(const std::vector<BlockButtonInfo>& buttons) override;
    void SelectButton(int blockId) override;
    void MarkCompleted(int blockId) override;
    void Clean() override { ClearButtons(); }
    void SnapToNextUncompletedBlock(bool isLayerInit) override;

    void PressBlockWithId(int blockId) override;
    std::vector<std::shared_ptr<IBlockButtonTutorial>> GetTileButtons() const override;

protected:
    void Build(ui::Node& root) override;

private:
    void AddButton(const BlockButtonInfo& info, int index);
    void ClearButtons();
    void CenterShortRow();
    void BeckonToNextButton();
    // Null when the row is empty or wholly completed. The pointer is borrowed from the map, so it
    // should not be kept past the next SetButtons or Clean.
    BlockButton* FirstUncompleted() const;
    bool CheckIsAvailableScrollSnapping() const;

    // Set in Build, as is the scroll view, and used by the other methods without a check.
    std::shared_ptr<hud::UIAppearance> _appearance;
    std::shared_ptr<ui::ScrollView> _scrollRect;
    OrderedMap<int, std::shared_ptr<BlockButton>> _blockButtons;  // By block id, from left to right.
};

}  // namespace brim::tiles
