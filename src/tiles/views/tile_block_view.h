#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "engine/kit/kit.h"
#include "progress/record/coords.h"
#include "tiles/data/blocks_lib.h"

namespace brim::tiles {

// How the blocks of a layer look until they are coloured.
struct TileBlockTemplate {
    static TileBlockTemplate Solid();  // For the ground, which has nothing behind it.
    static TileBlockTemplate Ghost();  // Lets the layers below show through.

    Sprite EmptyBlockSprite;
    Sprite EmptyBigBlockSprite;
    std::vector<Sprite> IndexSymbols;  // When there are any, they stand in for the numbers.
    Color HintColor = Color::Hex(0xFFD23C);
    Color DefaultColor = Color::White();
    Color IndexHintColor = Color::Hex(0x7A4300);
    Color IndexDefaultColor = Color::Hex(0x7C8DA6);
};

// One block of the tile screen: a numbered outline until it is coloured, then its picture. It only reports taps;
// the controllers decide what they do. Its origin is the centre of its cell, and its units are picture pixels.
class TileBlockView : public Component {
public:
    static constexpr float ColoringAnimationDuration = 0.45f;
    static constexpr float ColoringAnimationDistance = 60;
    static constexpr int MaxNumber = 30;

    // The outline of a TwoByTwo block is placed this far left of its cell.
    static constexpr float kBigOutlineShift = 128;

    explicit TileBlockView(TileBlockTemplate look) : _look(std::move(look)) {}

    void Init(int index, Vec3 pos, const BlockData& data, Sprite coloredSprite, bool isColored);
    void Show();

    // False when it was coloured already.
    bool ColorIt();
    void UpdateSprite(Sprite completedSprite);

    // Only in edit mode, which it ends.
    void EditSprite(Sprite completedSprite);

    bool IsHighlighted() const { return _isHighlighted; }
    void SetHighlight(bool enable);

    // A coloured block in edit mode pulses and can be tapped again.
    bool IsEditMode() const { return _editMode; }
    void SetIsEditMode(bool isEditMode);

    void SetIsActive(bool isActive) { Owner().SetActive(isActive); }
    void SetActiveRaycast(bool value) { _raycastImage->Owner().SetActive(value); }
    ui::Node& TutorialPlaceholder() const { return *_indexContainer; }

    void OnPointerClick();

    int Id = 0;
    progress::Coords3D Coord;  // x, layer, z.
    Vec3 ColoredPosition;
    bool IsColored = false;

    Event<TileBlockView&> Clicked;
    Event<TileBlockView&> PointerEntered;
    Event<TileBlockView&> ColoredClicked;

protected:
    void Build(ui::Node& root) override;
    void OnEnable() override;

private:
    bool IsBig() const { return _blockSize == BlockSizeType::TwoByTwo; }
    void OnPointerEnter();
    void KeepDragForSliding() {}

    void ShowColored();
    void ShowUncolored();
    void ShowOutlineOn(ui::Image& image) const;
    void UpdateIndex();
    void Animate();
    void Sparkle();

    const TileBlockTemplate _look;
    std::shared_ptr<ui::Node> _body;  // What drops in and pulses, while the block keeps its place.
    kit::Image _tileImage;
    kit::Image _raycastImage;
    std::shared_ptr<ui::Node> _indexContainer;
    std::shared_ptr<ui::Box> _indexBadge;
    kit::Image _indexSymbolImage;
    kit::Label _indexNumber;
    std::shared_ptr<PointerListener> _pointer;
    Tween _pulse;

    int _blockIndex = 0;
    BlockSizeType _blockSize = BlockSizeType::OneByOne;
    Sprite _coloredSprite;
    bool _isGround = false;
    bool _editMode = false;
    bool _isHighlighted = false;
};

}  // namespace brim::tiles
