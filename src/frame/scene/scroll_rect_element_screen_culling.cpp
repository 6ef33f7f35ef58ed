#include "frame/scene/scroll_rect_element_screen_culling.h"

#include "engine/ui/scroll_view.h"

namespace brim::frame {

void ScrollRectElementScreenCulling::Start() {
    _scrollRect = _subCanvas ? Owner().GetInParent<ui::ScrollView>() : nullptr;
    if (_scrollRect) {
        _scrollRect->Scrolled.Add(this, &ScrollRectElementScreenCulling::Cull);
        Cull();
    }
}

void ScrollRectElementScreenCulling::OnDestroy() {
    if (const auto scrollRect = std::exchange(_scrollRect, nullptr)) {
        scrollRect->Scrolled.Remove(this, &ScrollRectElementScreenCulling::Cull);
    }
}

void ScrollRectElementScreenCulling::Cull() {
    if (!_scrollRect) {
        return;
    }
    // Measured each time, as a window can be resized. An item that just touches a border still counts as inside.
    const auto overlap = Owner().WorldRect().Intersection(_scrollRect->Viewport().WorldRect()).Size();
    _subCanvas->SetActive(overlap.x >= 0 && overlap.y >= 0);
}

}  // namespace brim::frame
