/*
 * Lifts objects above the dimmed screen by raising their sorting order, and keeps each one's
 * former order in a list so that masking can put it back. The list also decides whether the dimmer
 * shows at all.
 */
#include "lobby/tutorial/tutorial_masking_area.h"

#include <algorithm>

#include "engine/anim/tween.h"

namespace brim::lobby {

void MaskingAreaView::SetUnmasked(SceneObject& object) {
    // Only the first lift fades the dimmer in; a further one must not make it flash from zero
    // again.
    if (_lifted.empty()) {
        tween::FadeTo(Owner().SetAlpha(0), 1, 0.2f);
    }
    _lifted.push_back({Shared(&object), object.SortingOrder()});
    object.SetSortingOrder(kit::Order(kit::Layer::Tutorial) + 1);
    Owner().SetActive(true);
}

void MaskingAreaView::SetMasked(SceneObject& object) {
    const auto lifted = std::ranges::find(_lifted, &object, [](const Lifted& each) { return each.Object.get(); });
    // An object that was never lifted keeps its order.
    if (lifted != _lifted.end()) {
        object.SetSortingOrder(lifted->OwnOrder);
        _lifted.erase(lifted);
    }
    Owner().SetActive(!_lifted.empty());
}

void MaskingAreaView::Build(ui::Node& root) {
    kit::Blocker(root, theme::Backdrop);
    root.SetActive(false);
}

void HighlightingAreaView::Build(ui::Node& root) {
    // The card takes no pointer, so it can't swallow presses meant for what lies beneath.
    root.SetSortingOrder(kit::Order(kit::Layer::Tutorial) + 1).SetTakesPointer(false);
    auto& card = kit::Panel(root, {theme::PopupWidth, 280}).Place(anchor::Top, {0, -360});
    _textContent = kit::TextIn(card, card.Size() - 2 * theme::Gap);
    _textContent->SetFlow(ui::Label::Flow::Wrap);
}

}  // namespace brim::lobby
