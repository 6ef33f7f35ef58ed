/*
 * Lays out a bar with coins, energy and stars inside a portrait safe area, then shows or hides
 * each counter by its type. Build fills the counter views and the appearance, which the other
 * panel methods use without a check, so it has to run first. The separate star total writes its
 * text only if its label was found.
 */
#include "hud/panels/top_panel_view.h"

#include "frame/scene/safe_area.h"

namespace brim::hud {
namespace {

constexpr float kPillHeight = 92;

template <class TCounter>
std::shared_ptr<TCounter> AddCounter(ui::Node& bar, std::string name, Vec2 side, Vec2 offset, float width) {
    return bar.AddChild(std::move(name)).Place(side, offset).SetSize({width, kPillHeight}).template Add<TCounter>();
}

}  // namespace

void TopPanelView::Build(ui::Node& root) {
    auto& safe = root.AddChild("SafeArea").Stretch().Add<frame::SafeArea>()->Owner();
    auto& bar = kit::Portrait(safe)
                    .AddChild("Bar")
                    .Place(anchor::Top, {0, -36})
                    .SetSize({1080 - 2 * theme::Margin, kPillHeight});
    _coinsView = AddCounter<CoinsView>(bar, "Coins", anchor::Left, {}, 380);
    // Coins end at 380, so an offset of 404 leaves a gap of 24; this counter then ends at 404 +
    // 316 = 720.
    _blockBoxView = AddCounter<BlockBoxView>(bar, "Energy", anchor::Left, {404, 0}, 316);
    _starsView = AddCounter<StarsView>(bar, "Stars", anchor::Right, {}, 280);

    _currencyAppearance = bar.Add<hud::UIAppearance>(
        hud::UIAppearance::Options{.OffScreen = {0, 2 * kTopPanelHeight}, .MovesRect = true});
    // The panel starts on screen without a slide; SetActiveAnimated passes true in the second
    // place to get one.
    _currencyAppearance->Show(true, false);
}

// Coins and stars are deactivated, but energy keeps its node active and only turns transparent and
// deaf to the pointer.
void TopPanelView::SetVisibleOfComponent(TopPanelComponentType type, bool visible) {
    switch (type) {
        case TopPanelComponentType::COINS: return _coinsView->SetActive(visible);
        case TopPanelComponentType::STARS: return _starsView->SetActive(visible);
        // Unseen, it still takes flights.
        case TopPanelComponentType::ENERGY: _blockBoxView->Owner().SetTakesPointer(visible).SetAlpha(visible ? 1 : 0);
    }
}

void TopPanelView::HideAllComponents() {
    using enum TopPanelComponentType;
    for (const auto type : {COINS, ENERGY, STARS}) {
        SetVisibleOfComponent(type, false);
    }
}

void UIAllStars::SetAllStarsText(std::string count) {
    if (_text) {
        _text->SetText(std::move(count));
    }
}

}  // namespace brim::hud
