#pragma once

#include "engine/input/event_system.h"
#include "engine/input/pointer_listener.h"
#include "engine/space/camera.h"

namespace brim::libs {

// The very edge is off the screen.
namespace UiUtil {
bool IsScreenPointOnScreen(Vec2 position);
bool IsOnScreen(Vec2 position);  // In fractions of the screen.
}  // namespace UiUtil

namespace RectTransformExtensions {

// That of the nearest canvas above it. Where there is none, it logs an error and gives 0.
int GetParentCanvasSortingOrder(const SceneObject& element, bool ignoreSelf = true);

}  // namespace RectTransformExtensions

// Keeps a UI element over an object as the main camera sees it, and hides it while that is off the screen.
class CanvasFollowWorldObject : public Component {
public:
    void Follow(SceneObject& target, Vec3 screenBoundsOffset = {});
    bool LastOnScreenState() const { return _lastOnScreenState; }

    std::weak_ptr<SceneObject> TargetTransform;
    Vec3 ScreenBoundsOffset;  // Pixels.
    Event<bool> IsInScreen;
    Event<CanvasFollowWorldObject&> Destroyed;

protected:
    virtual void InitializeCanvas();
    virtual Vec3 GetFollowPosition();  // A screen point.
    virtual void SetVisibility(bool isVisible) { Owner().SetAlpha(isVisible ? 1 : 0); }
    virtual void InternalOnDestroy() {}

    void Update() override;
    void OnDestroy() override;

private:
    void TestScreen(bool isFirstRun);

    bool _lastOnScreenState = false;
    std::weak_ptr<Camera> _camera;
};

// An event system that removes the others of its kind whenever it is enabled.
class CannibalEventSystem : public EventSystem {
protected:
    void OnEnable() override;
};

// An item of a scrolling list that takes the tap and leaves the drag to the list.
class ClickableScrollRectItem : public Component {
public:
    Event<> OnPointerClicked;

protected:
    void Awake() override;
};

}  // namespace brim::libs
