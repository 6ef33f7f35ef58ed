/*
 * Builds one button of the block strip and restyles it as its block is selected, completed or
 * priced. Build creates the nodes that the setters use without a check, so it must run before
 * them. InitBlockTile settles on a variant and passes it to SetButtonImage.
 */
#include "tiles/selector/block_button.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/text/number_format.h"
#include "tiles/data/blocks_lib.h"
#include "tiles/selector/close_up.h"

namespace brim::tiles {
namespace {

constexpr Vec2 kPictureSize{152, 160};
constexpr float kBadgeSize = 68;
constexpr ui::BoxStyle kUnselected = theme::Well;
constexpr ui::BoxStyle kSelected{.Top = Color::Hex(0xFFF3B8),
                                 .Bottom = Color::Hex(0xFFDB5E),
                                 .Radius = 36,
                                 .BorderColor = Color::Hex(0xF5A300),
                                 .Border = 8,
                                 .Shadow = 14};

// Both badges take the same corner; SetCompleted leaves just one of them active.
ui::Node& Badge(ui::Node& card, std::string name, Color color) {
    auto& badge = card.AddChild(std::move(name)).SetSize(Vec2(kBadgeSize)).Place(anchor::TopLeft, {-8, 8});
    badge.Add<ui::Box>(
        ui::BoxStyle{.Top = color, .Bottom = color, .Radius = kBadgeSize, .BorderColor = Color::White(), .Border = 5});
    return badge;
}

}  // namespace

void BlockButton::Build(ui::Node& root) {
    const auto button = kit::BareButton(root.SetSize(kSize), "Button", kSize);
    button->Clicked.Add(this, [this] { Clicked(); });
    _card = Shared(&button->Face().AddChild("Card").Stretch());
    _selectedFrame = _card->Add<ui::Box>(kUnselected);

    _pictureFrame = Shared(&_card->AddChild("Frame").SetSize(kPictureSize));
    // A child of the frame, so that the hop moves the picture while the node behind HighlightRect
    // stays still.
    _tileImage = _pictureFrame->AddChild("Picture").Stretch().Add<CloseUp>();

    _numberBadge = Shared(&Badge(*_card, "Number", theme::Blue));
    _intexLabel = kit::TextIn(*_numberBadge, Vec2(kBadgeSize - 14), {}, theme::Body.Tinted(Color::White()));
    _checkMark = Shared(&Badge(*_card, "CheckMark", theme::Green));
    kit::Icon(*_checkMark, "check", kBadgeSize * 0.64f);

    _priceContainer = Shared(&_card->AddChild("Price").SetSize({kSize.x - 28, 54}).Place(anchor::Bottom, {0, -12}));
    _priceContainer->Add<ui::Box>(ui::BoxStyle::Flat(theme::Night, 27));
    kit::Icon(*_priceContainer, "coin", 60)->Owner().Place(anchor::Left, {-6, 0});
    _priceLabel = _priceContainer->AddChild("Amount")
                      .Stretch({.Left = 54, .Right = 14})
                      .Add<ui::Label>("", theme::Small.Tinted(Color::White()));
}

void BlockButton::InitBlockTile(const BlockData& blockData, int index, const Sprite& picture) {
    int variant = 0;
    // Compares picture objects, not pixels. Of 3 variants, a match on the last stops at 2; no
    // match ends at 3, which leads to the random draw below.
    while (picture && variant < blockData.VariantCount() && blockData.GetTextureAt(variant) != picture) {
        ++variant;
    }
    if (!picture || variant == blockData.VariantCount()) {
        variant = random::Range(0, blockData.VariantCount());
    }
    SetButtonImage(blockData.GetSpriteAt(variant), variant);
    _intexLabel->SetText(std::to_string(index + 1));
}

void BlockButton::SetButtonImage(Sprite sprite, int index) {
    _tileImage->Picture = std::move(sprite);
    // Changes together with the sprite, so that ImageIndex() names the variant on show.
    _imageIndex = index;
}

void BlockButton::SetCompleted(bool isCompleted) {
    _isCompleted = isCompleted;
    _checkMark->SetActive(isCompleted);
    _numberBadge->SetActive(!isCompleted);
    _pictureFrame->SetAlpha(isCompleted ? 0.55f : 1);
    // Fades the price instead of deactivating it, since SetIsPriceVisible owns the active flag and
    // the two must not undo each other.
    _priceContainer->SetAlpha(isCompleted ? 0 : 1);
    if (isCompleted) {
        // Starts enlarged and shrinks to full size. Each call with true plays it again, even on a
        // completed button.
        tween::ScaleTo(_checkMark->SetLocalScale(1.8f), 1, 0.35f, ease::OutBack);
    }
}

void BlockButton::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    _selectedFrame->Style = isSelected ? kSelected : kUnselected;
    tween::ScaleTo(*_card, isSelected ? 1.07f : 1, 0.2f, ease::OutBack);
}

void BlockButton::SetPrice(double price) {
    // An amount within a cent of zero counts as free: 0.004 shows FREE, 0.01 is formatted as a
    // number.
    _priceLabel->SetText(std::abs(price) < 0.01 ? "FREE" : FormatNumber(price, "#,0"));
}

void BlockButton::SetBeckoning(bool isBeckoning) {
    auto& picture = _tileImage->Owner();
    // The old tween goes first, or it would move the picture again after the reset. A repeated
    // call with true thus restarts one hop from rest.
    _hop.Kill();
    picture.SetAnchoredPosition({});
    if (isBeckoning) {
        _hop = tween::MoveTo(picture, {0, 18}, 0.35f).Loops(Tween::kForever, true);
    }
}

}  // namespace brim::tiles
