/*
 * Holds the logic of several UI components and the screen tests they use. The follower is started
 * by Follow, then moves its element each frame to where the camera sees the target and reports
 * changes of visibility. The other components act once, when they wake or are enabled.
 */
#include "libs/studio/screen/ui_components.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "engine/gfx/screen.h"
#include "engine/ui/canvas.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {

bool UiUtil::IsScreenPointOnScreen(Vec2 position) {
    // On a 1920 by 1080 screen, the point (960, 540) becomes (0.5, 0.5) and passes, while x = 1920
    // becomes 1 and fails.
    return IsOnScreen(position / Vec2(screen::Size()));
}

bool UiUtil::IsOnScreen(Vec2 position) {
    return position.x > 0 && position.x < 1 && position.y > 0 && position.y < 1;
}

int RectTransformExtensions::GetParentCanvasSortingOrder(const SceneObject& element, bool ignoreSelf) {
    // Starting at the parent keeps a canvas on the element itself from being found.
    const auto* start = ignoreSelf ? element.Parent() : &element;
    if (!start) {
        console::Error(fmt::format("Parent is null for {0}", element.Name()));
        return 0;
    }
    const auto canvas = start->GetInParent<ui::Canvas>();
    if (!canvas) {
        console::Error(fmt::format("Tried to get Canvas for {0} but it doesn't exist", element.Name()));
        return 0;
    }
    return canvas->Owner().SortingOrder().value_or(0);
}

void CanvasFollowWorldObject::Follow(SceneObject& target, Vec3 screenBoundsOffset) {
    TargetTransform = Weak(&target);
    ScreenBoundsOffset = screenBoundsOffset;
    InitializeCanvas();
}

void CanvasFollowWorldObject::InitializeCanvas() {
    // Taken once for each Follow, so a later change of main camera goes unnoticed until the next.
    _camera = Camera::Main();
    TestScreen(true);
}

// Neither pointer is tested here, so both must be alive, as Update makes sure before calling.
Vec3 CanvasFollowWorldObject::GetFollowPosition() {
    return _camera.lock()->WorldToScreenPoint(TargetTransform.lock()->Position()) + ScreenBoundsOffset;
}

void CanvasFollowWorldObject::Update() {
    const auto target = TargetTransform.lock();
    const auto camera = _camera.lock();
    if (target && !target->IsDestroyed() && camera && !camera->IsDestroyed()) {
        // Only x and y follow the target; the element keeps its own z. The move comes before the
        // test, which reads the new position.
        Owner().SetPosition({screen::ToWorld(Vec2(GetFollowPosition())), Owner().Position().z});
        TestScreen(false);
    }
}

void CanvasFollowWorldObject::TestScreen(bool isFirstRun) {
    const bool visible = UiUtil::IsScreenPointOnScreen(screen::FromWorld(Vec2(Owner().Position())));
    // The first run reports even an off-screen result, which would otherwise match the initial
    // false and go unannounced.
    if (isFirstRun || visible != _lastOnScreenState) {
        SetVisibility(visible);
        // Listeners run before the state is stored, so LastOnScreenState still gives them the
        // previous value.
        frame::SafeInvoke(IsInScreen, visible);
        _lastOnScreenState = visible;
    }
}

void CanvasFollowWorldObject::OnDestroy() {
    InternalOnDestroy();
    frame::SafeInvoke(Destroyed, *this);
    Destroyed.Clear();
}

void CannibalEventSystem::OnEnable() {
    console::Log(fmt::format("{0} set as cannibal object. Destroying any other objects of type {1} in the scene.",
                             Owner().Name(), SimpleName(typeid(*this))));
    for (const auto& rival : FindActive<CannibalEventSystem>()) {
        // The one enabled last wins. Its rivals lose only this component and keep their objects.
        if (rival.get() != this) {
            rival->Destroy();
        }
    }
}

void ClickableScrollRectItem::Awake() {
    Owner().GetOrAdd<PointerListener>()->Clicked.Add(this, [this](const Pointer&) { OnPointerClicked(); });
}

}  // namespace brim::libs
