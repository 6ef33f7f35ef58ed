/*
 * Builds a column of picture cards, one for each variant of a block, and reports the index of the
 * pressed one. SetBlocks places the column, draws one panel behind it and lets the cards pop up in
 * turn. A press travels from the card's Clicked to the list's BlockClicked.
 */
#include "liveops/stylemytile/block_selector_drop_down.h"

#include "engine/anim/tween.h"
#include "engine/input/pointer_listener.h"
#include "engine/kit/layer.h"
#include "liveops/stylemytile/smt_views.h"
#include "tiles/selector/close_up.h"

namespace brim::liveops {

namespace {

constexpr float kVerticalSpacing = 5;
constexpr float kItemAppearanceSeconds = 0.3f;
constexpr float kItemIntervalSeconds = 0.1f;
constexpr float kRim = 16;

}  // namespace

void BlockSelectorDropDownItem::Build(ui::Node& root) {
    auto& card = kit::Panel(root.SetSize(kSize), kSize, ui::BoxStyle::Flat(theme::Cream, 28));
    _image = card.AddChild("Picture").Stretch(Insets::All(10)).Add<tiles::CloseUp>();
    // The index is read at the press, so SetIndex may follow Build.
    root.Add<PointerListener>()->Pressed.Add(this, [this](const Pointer&) { Clicked(_index); });
}

void BlockSelectorDropDown::SetBlocks(const tiles::BlockData& blockData, Vec3 positionToAppear, Vec2 positionOffset) {
    constexpr Vec2 kItem = BlockSelectorDropDownItem::kSize;
    const auto heightOf = [](int index) { return static_cast<float>(index) * (kItem.y + kVerticalSpacing); };
    // Over the buttons that stand above the strip.
    auto& root = Owner().SetPosition(positionToAppear).SetSortingOrder(kit::Order(kit::Layer::Hud) + 1);
    // Only the vertical offset is used, and it must be added after the position is set, which it
    // builds on.
    root.SetAnchoredPosition(root.AnchoredPosition() + Vec2(0, positionOffset.y));

    const auto style = theme::Raised(kSmtAccent);
    // The offset of the last card: cards stand 145 apart, so three variants give 290.
    const float top = heightOf(blockData.VariantCount() - 1);
    // The shift leaves the rim equal above and below the cards, with the lip extra at the bottom.
    kit::Panel(root, kItem + Vec2(0, top + style.Lip) + 2 * kRim, style)
        .SetAnchoredPosition({0, (top - style.Lip) / 2});

    for (int index = 0; index < blockData.VariantCount(); ++index) {
        auto& entry = root.AddChild(fmt::format("Look {0}", index + 1)).SetAnchoredPosition({0, heightOf(index)});
        const auto item = entry.Add<BlockSelectorDropDownItem>();
        item->SetIndex(index);
        item->SetImageSprite(blockData.GetSpriteAt(index));
        item->Clicked.Add(this, [this](int chosen) { BlockClicked(chosen); });
        // The third card starts after 0.2 seconds and is full size at 0.5.
        tween::ScaleTo(entry.SetLocalScale(0), 1, kItemAppearanceSeconds, ease::OutBack)
            .After(static_cast<float>(index) * kItemIntervalSeconds);
    }
    // Dismiss has no effect until this call, 0.1 seconds after opening.
    tween::Call(root, kItemIntervalSeconds, [this] { _hasJustOpened = false; });
}

void BlockSelectorDropDown::Dismiss() {
    if (!_hasJustOpened) {
        Owner().SetActive(false);
    }
}

}  // namespace brim::liveops
