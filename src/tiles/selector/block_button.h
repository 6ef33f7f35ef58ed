#pragma once

#include "engine/anim/tween.h"
#include "engine/kit/kit.h"
#include "tiles/selector/block_selector_contract.h"

namespace brim::tiles {

// One block type in the selector: its picture, its number or a check mark, and for a decoration its price.
class BlockButton final : public Component, public IBlockButtonTutorial {
public:
    static constexpr Vec2 kSize{196, 220};

    // Shows `picture` when it is one of the type's variants, else one at random.
    void InitBlockTile(const BlockData& blockData, int index, const Sprite& picture = nullptr);
    void SetButtonImage(Sprite sprite, int index);
    int ImageIndex() const { return _imageIndex; }

    bool IsCompleted() const override { return _isCompleted; }
    void SetCompleted(bool isCompleted);
    bool IsSelected() const override { return _isSelected; }
    void SetSelected(bool isSelected);
    void SetIsPriceVisible(bool isVisible) { _priceContainer->SetActive(isVisible); }
    void SetPrice(double price);

    // Makes the picture hop, to show that this is the button to press next.
    void SetBeckoning(bool isBeckoning);

    bool IsActiveAndEnabled() const override { return Component::IsActiveAndEnabled(); }
    ui::Node& ButtonRect() const override { return Owner(); }
    ui::Node& HighlightRect() const override { return *_pictureFrame; }

    int Index = 0;                      // Its position in the strip.
    bool ImageIndexWasChanged = false;  // The player has picked another picture for it.

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<ui::Node> _card;
    std::shared_ptr<ui::Box> _selectedFrame;
    std::shared_ptr<ui::Node> _pictureFrame;
    kit::Image _tileImage;
    std::shared_ptr<ui::Node> _numberBadge;
    kit::Label _intexLabel;
    std::shared_ptr<ui::Node> _checkMark;
    std::shared_ptr<ui::Node> _priceContainer;
    kit::Label _priceLabel;
    Tween _hop;

    int _imageIndex = 0;
    bool _isCompleted = false;
    bool _isSelected = false;
};

}  // namespace brim::tiles
