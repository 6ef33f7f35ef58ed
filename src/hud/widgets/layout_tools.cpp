/*
 * Helpers that place things relative to UI elements: scroll snapping and visibility, following an
 * element, and fitting a parent.
 */
#include "hud/widgets/layout_tools.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/gfx/screen.h"
#include "engine/ui/canvas.h"

namespace brim::hud {

void ScrollRectExtensions::SnapToXPositionToBringChildIntoView(ui::ScrollView& scroll, const ui::Node& child) {
    scroll.CenterOn(child, 0.3f);
}

bool ScrollRectExtensions::CheckIsLastItemVisibleIntoViewPort(const ui::ScrollView& scroll, Vec2 lastItemScreenPoint) {
    // The viewport's rectangle is in world space, so the screen point is converted first.
    return scroll.Viewport().WorldRect().Contains(screen::ToWorld(lastItemScreenPoint));
}

void ObjectsTransformLinker::OnEnable() {
    // An element that is already gone passes here and is reported by LateUpdate.
    if (const auto element = _rectTransform.lock(); element && !element->GetInParent<ui::Canvas>()) {
        console::Error("ObjectsTransformLinker. Canvas wasn't found");
        SetEnabled(false);
    }
}

void ObjectsTransformLinker::LateUpdate() {
    const auto element = _rectTransform.lock();
    if (!element || element->IsDestroyed()) {
        console::Error("ObjectsTransformLinker. RectTransform should be set");
        // Switching itself off keeps the error from being logged again every frame.
        SetEnabled(false);
        return;
    }
    Owner()
        .SetPosition(element->Position())
        .SetRotation(element->Rotation())
        .SetLocalScale(element->WorldScale() * _scaleMult);
}

void ParentScaleFitter::BeginLayout() {
    // A parent of 300 by 100 and an object of 100 by 50 give 3 and 2; the smaller, 2, fits both
    // ways. Sizes below 1 count as 1, which avoids dividing by zero.
    const Vec2 fit = Owner().Parent()->Size() / glm::max(Owner().Size(), Vec2(1));
    Owner().SetLocalScale(std::min(fit.x, fit.y)).SetLocalPosition({});
}

}  // namespace brim::hud
