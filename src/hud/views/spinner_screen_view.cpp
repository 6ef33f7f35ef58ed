/*
 * Builds an input blocker with a wheel, initially hidden, and turns the wheel by 360 a second on
 * unscaled time.
 */
#include "hud/views/spinner_screen_view.h"

#include "engine/kit/kit.h"
#include "engine/time/clock.h"

namespace brim::hud {

void SpinnerScreenView::Build(ui::Node& root) {
    kit::Blocker(root, theme::Backdrop);
    _wheel = Shared(&kit::Icon(root, "spinner", 180)->Owner());
    root.SetActive(false);
}

void SpinnerScreenView::Update() {
    _wheel->SetAngle(_wheel->Angle() - 360 * game_clock::UnscaledDeltaTime());
}

}  // namespace brim::hud
