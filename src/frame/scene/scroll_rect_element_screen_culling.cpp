#include "frame/scene/scroll_rect_element_screen_culling.h"

#include "engine/ui/scroll_view.h"

namespace brim::frame {

void ScrollRectElementScreenCulling::Start() {
    _scrollRect = _subCanvas ? Owner().GetInParent<ui::ScrollView>() : nullptr;
    if (_scrollRect) {
        _scrollRect->ViewChanged.Add(this, &ScrollRectElementScreenCulling::Cull);
        Cull();
    }
}

void ScrollRectElementScreenCulling::OnDestroy() {
    if (const auto scrollRect = std::exchange(_scrollRect, nullptr)) {
        scrollRect->ViewChanged.Remove(this, &ScrollRectElementScreenCulling::Cull);
    }
}

void ScrollRectElementScreenCulling::Cull() {
    if (!_scrollRect) {
        return;
    }
    // Measured each time, as the list's layout may move the item and a window can be resized. An item that just
    // touches a border still counts as inside.
    const Vec2 scale(Owner().WorldScale());
    Rect reach = Owner().WorldRect();
    reach.Min -= Vec2(_overhang.Left, _overhang.Bottom) * scale;
    reach.Max += Vec2(_overhang.Right, _overhang.Top) * scale;
    const auto overlap = reach.Intersection(_scrollRect->Viewport().WorldRect()).Size();
    const bool shows = overlap.x >= 0 && overlap.y >= 0;
    if (shows != _subCanvas->ActiveSelf()) {
        _subCanvas->SetActive(shows);
        // It may come back in the middle of a layout pass, after its own turn.
        if (shows) {
            _subCanvas->LayOut();
        }
    }
}

}  // namespace brim::frame
