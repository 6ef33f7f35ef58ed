#include "tiles/views/tile_block_view.h"

#include <algorithm>

#include "engine/kit/controls.h"
#include "tiles/data/isometry.h"

namespace brim::tiles {
namespace {

// The middle of the outline's top face, which no other outline of the layer hides.
constexpr Vec2 kRegularAnchor{0, isometry::BlockDeltaY};
constexpr Vec2 kBigAnchor{TileBlockView::kBigOutlineShift, 2 * isometry::BlockDeltaY};

constexpr int kAboveBlocks = kit::Order(kit::Layer::World) + 1;
constexpr float kBadgeRadius = 50;
constexpr float kSeamOverlap = 1.02f;
constexpr float kHitAlpha = 0.1f;
constexpr float kWaveStepSeconds = 0.03f;
constexpr float kPopInSeconds = 0.5f;

// As on the map, a picture of any size stands on the foot of its cell.
void StandOnCell(ui::Image& image, Sprite picture, float magnification, float shift) {
    const Vec2 size = picture ? Vec2(picture->Size()) * magnification : Vec2();
    image.Picture = std::move(picture);
    image.Owner().SetSize(size).SetAnchoredPosition({shift, (size.y - isometry::BlockHeight) / 2});
}

}  // namespace

TileBlockTemplate TileBlockTemplate::Solid() {
    return {kit::Picture("art/tiles/empty_block"), kit::Picture("art/tiles/empty_big_block")};
}

TileBlockTemplate TileBlockTemplate::Ghost() {
    return {kit::Picture("art/tiles/ghost_block"), kit::Picture("art/tiles/ghost_big_block")};
}

void TileBlockView::Build(ui::Node& root) {
    _body = Shared(&root.AddChild("Body"));
    _tileImage = _body->AddChild("Picture").SetLocalScale(kSeamOverlap).Add<ui::Image>();
    _tileImage->AlphaHitThreshold = kHitAlpha;

    _indexContainer = Shared(&_body->AddChild("Index").SetSize({124, 100}));
    _indexBadge = _indexContainer->Add<ui::Box>();
    _indexNumber = kit::TextIn(*_indexContainer, {150, 120}, {}, theme::Huge);
    _indexSymbolImage = kit::Icon(*_indexContainer, {}, 100);

    _raycastImage = root.AddChild("TouchTarget").Add<ui::Image>();
    _raycastImage->Tint = Color::Clear();
    _raycastImage->StopsPointer = true;
    _raycastImage->AlphaHitThreshold = kHitAlpha;

    _pointer = root.Add<PointerListener>();
    _pointer->Clicked.Add(this, &TileBlockView::OnPointerClick);
    _pointer->Entered.Add(this, &TileBlockView::OnPointerEnter);
}

// The blocks of a layer pop in as a wave across the tile.
void TileBlockView::OnEnable() {
    tween::ScaleTo(Owner().SetLocalScale(0), 1, kPopInSeconds, ease::OutExpo)
        .After(static_cast<float>(Coord.x + Coord.z) * kWaveStepSeconds);
}

void TileBlockView::Init(int index, Vec3 pos, const BlockData& data, Sprite coloredSprite, bool isColored) {
    Id = data.Id;
    IsColored = isColored;
    _coloredSprite = std::move(coloredSprite);
    _blockSize = data.Size;
    _isGround = data.Category == BlockCategoryType::Ground;
    _blockIndex = index;
    Owner().SetLocalPosition(pos);
    ShowOutlineOn(*_raycastImage);
    // A touch reads the outline's pixels: they are made on a worker, not at the first touch.
    if (_raycastImage->Picture) {
        _raycastImage->Picture->PreparePixels();
    }
    Show();
}

void TileBlockView::Show() {
    IsColored ? ShowColored() : ShowUncolored();
    Animate();
}

bool TileBlockView::ColorIt() {
    if (IsColored) {
        return false;
    }
    SetHighlight(false);
    IsColored = true;
    UpdateSprite(_coloredSprite);
    Sparkle();
    return true;
}

void TileBlockView::UpdateSprite(Sprite completedSprite) {
    _coloredSprite = std::move(completedSprite);
    if (IsColored) {
        ShowColored();
    }
    Animate();
}

void TileBlockView::EditSprite(Sprite completedSprite) {
    if (_editMode) {
        UpdateSprite(std::move(completedSprite));
        SetIsEditMode(false);
    }
}

void TileBlockView::SetHighlight(bool enable) {
    if (IsColored) {
        return;
    }
    _isHighlighted = enable;
    _tileImage->Tint = enable ? _look.HintColor : _look.DefaultColor;
    _indexNumber->Tint = _indexSymbolImage->Tint = enable ? _look.IndexHintColor : _look.IndexDefaultColor;

    // A tree or a house may stand in front: the number shows over it, on a patch of the outline's colour.
    _indexBadge->Style = ui::BoxStyle::Flat(enable ? _look.HintColor : Color::Clear(), kBadgeRadius);
    _indexContainer->SetSortingOrder(enable ? std::optional(kAboveBlocks) : std::nullopt);

    // A drag that starts on a block to be coloured is a slide, and must not move the tile.
    _pointer->Dragged.RemoveAll(this);
    if (enable) {
        _pointer->Dragged.Add(this, &TileBlockView::KeepDragForSliding);
    }
}

void TileBlockView::SetIsEditMode(bool isEditMode) {
    if (std::exchange(_editMode, isEditMode && IsColored) == _editMode) {
        return;
    }
    SetActiveRaycast(_editMode);
    _pulse.Kill();
    _body->SetLocalScale(1);
    if (_editMode) {
        _pulse = tween::ScaleTo(*_body, 0.8f, 0.4f, ease::Linear).Loops(Tween::kForever, true);
    }
}

void TileBlockView::OnPointerClick() {
    if (!IsColored) {
        Clicked(*this);
    } else if (_editMode) {
        ColoredClicked(*this);
    }
}

void TileBlockView::OnPointerEnter() {
    if (!IsColored) {
        PointerEntered(*this);
    }
}

void TileBlockView::ShowColored() {
    StandOnCell(*_tileImage, _coloredSprite, 1, 0);
    _tileImage->Tint = Color::White();

    // Or a slide would go through the ground and colour the hidden sides of the blocks behind it.
    _tileImage->StopsPointer = _isGround;
    _indexContainer->SetActive(false);
    Owner().SetLocalPosition(ColoredPosition);
    _raycastImage->Owner().SetAnchoredPosition({0, _raycastImage->Owner().AnchoredPosition().y});
    SetActiveRaycast(false);
}

void TileBlockView::ShowUncolored() {
    ShowOutlineOn(*_tileImage);
    SetActiveRaycast(true);
    _indexContainer->SetAnchoredPosition(IsBig() ? kBigAnchor : kRegularAnchor).SetLocalScale(IsBig() ? 1.5f : 1);
    SetHighlight(false);
    UpdateIndex();
}

// A big outline makes up for the shift of its block, and so stands exactly where the picture will.
void TileBlockView::ShowOutlineOn(ui::Image& image) const {
    IsBig() ? StandOnCell(image, _look.EmptyBigBlockSprite, 2, kBigOutlineShift)
            : StandOnCell(image, _look.EmptyBlockSprite, 1, 0);
}

void TileBlockView::UpdateIndex() {
    const auto& symbols = _look.IndexSymbols;
    if (symbols.empty()) {
        _indexNumber->SetText(std::to_string(std::clamp(_blockIndex + 1, 0, MaxNumber)));
    } else {
        _indexSymbolImage->Picture = symbols[std::min<std::size_t>(_blockIndex, symbols.size() - 1)];
    }
}

void TileBlockView::Animate() {
    tween::MoveTo(_body->SetAnchoredPosition({0, ColoringAnimationDistance}), {}, ColoringAnimationDuration,
                  ease::OutBounce);
}

void TileBlockView::Sparkle() {
    const auto sparkles = kit::Sparkles(Owner());
    sparkles->Style.Burst = IsBig() ? 14 : 6;
    sparkles->Style.Size = 110;
    sparkles->Style.Speed = IsBig() ? 1500 : 900;
    sparkles->Play();

    auto& burst = sparkles->Owner().SetAnchoredPosition(kRegularAnchor).SetSortingOrder(kAboveBlocks);
    tween::Call(burst, 1, [&burst] { burst.Destroy(); });
}

}  // namespace brim::tiles
