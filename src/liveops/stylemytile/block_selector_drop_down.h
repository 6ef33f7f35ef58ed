#pragma once

#include "engine/kit/kit.h"
#include "tiles/data/blocks_lib.h"

namespace brim::liveops {

// One picture to choose. It answers to the press, since that same press puts the list away a frame later.
class BlockSelectorDropDownItem final : public Component {
public:
    static constexpr Vec2 kSize{156, 140};

    void SetImageSprite(Sprite sprite) { _image->Picture = std::move(sprite); }
    void SetIndex(int index) { _index = index; }

    Event<int> Clicked;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _image;
    int _index = 0;
};

// The pictures of one block type, stacked above its button with the first lowest.
class BlockSelectorDropDown final : public Component {
public:
    void SetBlocks(const tiles::BlockData& blockData, Vec3 positionToAppear, Vec2 positionOffset);
    // Hides it, unless it has only just opened: a quick tap is reported as a press after it has opened the list.
    void Dismiss();

    Event<int> BlockClicked;

private:
    bool _hasJustOpened = true;
};

}  // namespace brim::liveops
