/*
 * Turns raw touches and pointer events into click events. The controller puts a polling component
 * under the active scene root and bubbles what it reports, while the two views listen on their own
 * object's area.
 */
#include "hud/widgets/anywhere_click.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"

namespace brim::hud {
namespace {

PointerListener& ListenOverArea(SceneObject& area) {
    area.Add<ui::Box>()->StopsPointer = true;
    return *area.GetOrAdd<PointerListener>();
}

}  // namespace

void AnywhereClickHandlerComponent::Update() {
    if (std::exchange(_pressedLastFrame, false)) {
        ClickedAnywhereNextFrame();
    } else {
        // Only the frame in which the first touch begins counts, so holding a finger down does not
        // repeat the click.
        _pressedLastFrame = !input::Touches().empty() && input::Touches().front().Phase == input::TouchPhase::Began;
    }
}

void AnywhereClickHandlerController::OnStart() {
    _component = Scenes::ActiveRoot().AddChild(ControllerName()).Add<AnywhereClickHandlerComponent>();
    // Not before the next frame: the press that started this controller is not one for it to report.
    _component->SetEnabled(false);
    // The callback captures the component and not the controller, so it stays valid if the
    // controller stops before the frame ends.
    Scenes::AtEndOfFrame([component = _component] { component->SetEnabled(true); });
    _component->ClickedAnywhereNextFrame.Add(this, [this] { DispatchBubblingEvent(AnywhereClickEvent()); });
}

void AnywhereClickHandlerController::OnStop() {
    _component->ClickedAnywhereNextFrame.RemoveAll(this);
    std::exchange(_component, nullptr)->Owner().Destroy();
}

void AnywhereClickView::Awake() {
    ListenOverArea(Owner()).Pressed.Add(this, [this](const Pointer&) { Clicked(); });
}

void PointerClickAreaView::Awake() {
    ListenOverArea(Owner()).Clicked.Add(this, [this](const Pointer&) { PointerClicked(); });
}

}  // namespace brim::hud
