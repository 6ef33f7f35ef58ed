/*
 * Moves one flying copy. Three nested objects share the work: the root follows the path,
 * RotationOffset turns, and BodyHolder sways and scales. Since the sway lies inside the rotation,
 * its direction turns with the angle.
 */
#include "hud/rewardflight/atob_item.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/kit/layer.h"
#include "engine/ui/canvas.h"

namespace brim::hud {
namespace {

// Clamped, so a curve that overshoots 0 to 1 cannot push angle or scale past its end values.
float Blend(float from, float to, float share) {
    return std::lerp(from, to, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

void AtoBItem::Build(SceneObject& root) {
    root.SetSortingOrder(kit::Order(kit::Layer::Flights)).SetTakesPointer(false);
    RotationOffset = Shared(&root.AddChild("RotationOffset"));
    BodyHolder = Shared(&RotationOffset->AddChild("BodyHolder"));
}

void AtoBItem::InitBody(const ObjectTemplate& movingObject) {
    // Lets InitBody be called again without stacking bodies.
    ClearHolder();
    if (movingObject) {
        movingObject(BodyHolder->AddChild("CanvasUnits").SetLocalScale(ui::Canvas::WorldScale())).SetActive(true);
    }
}

Task<> AtoBItem::Fly(const BezierSegment& segment, const core::MotionData& motion, bool reverse) {
    // Drawn once per flight; drawing them in the step would make the copy jitter.
    const float amplitude = motion.RandomizedRightOffset();
    const float duration = motion.RandomizedDuration();
    const float startAngle = motion.RandomizedStartAngle();
    const float endAngle = startAngle + motion.RandomizedDestinationAngle();

    // Captures copies of segment and motion, because the tween keeps calling this after Fly has
    // returned.
    const auto step = [=, self = Shared(this)](float elapsed) {
        // Reversed, elapsed 0.25 gives progress 0.75, so path, turn, sway and scale all play
        // backwards from PointB.
        const float progress = reverse ? 1 - elapsed : elapsed;
        const float along = motion.CurveProgressRemap(progress);
        self->RotationOffset->SetAngle(Blend(startAngle, endAngle, motion.CurveRotationRemap(progress)));
        self->BodyHolder->SetLocalPosition({motion.CurveXOffset(progress) * amplitude, 0, 0});
        self->BodyHolder->SetLocalScale(Blend(motion.ScaleStart, motion.ScaleEnd, along));
        self->Owner().SetPosition(segment.EvaluatePosition(along));
    };
    Owner().SetActive(true);
    // Puts the copy in its first pose at once, without waiting for the tween.
    step(0);
    // Linear, because the motion's own curves already shape the timing.
    return tween::Run(Owner(), duration, ease::Linear, step).Done();
}

}  // namespace brim::hud
