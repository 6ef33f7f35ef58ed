#pragma once

#include "engine/ui/scroll_view.h"

namespace brim::hud {

namespace ScrollRectExtensions {

// A scroll view moves along one axis, so the two snaps are one.
void SnapToXPositionToBringChildIntoView(ui::ScrollView& scroll, const ui::Node& child);
inline constexpr auto SnapToYPositionToBringChildIntoView = SnapToXPositionToBringChildIntoView;

bool CheckIsLastItemVisibleIntoViewPort(const ui::ScrollView& scroll, Vec2 lastItemScreenPoint);

}  // namespace ScrollRectExtensions

// Keeps its object on a UI element: same place, same turn, and the element's scale times a factor.
class ObjectsTransformLinker : public Component {
public:
    explicit ObjectsTransformLinker(std::weak_ptr<ui::Node> element, float scaleMult = 1)
        : _rectTransform(std::move(element)), _scaleMult(scaleMult) {}

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::weak_ptr<ui::Node> _rectTransform;
    float _scaleMult;
};

// Keeps its object on its parent's pivot, scaled to fit the parent.
class ParentScaleFitter : public Component {
protected:
    void BeginLayout() override;
};

// A host for routines on an object that has no other component.
class EmptySceneComponent : public Component {};

}  // namespace brim::hud
