/*
 * Holds the fixed look and motion of reward flights. The constructor fills in a container that
 * carries an AtoBItem, one icon template for each kind of reward that has one, and the motion
 * presets. Templates are functions: each call builds a fresh object under the parent it is given.
 */
#include "hud/rewardflight/atob_configuration.h"

#include <algorithm>

#include "engine/kit/kit.h"
#include "hud/rewardflight/atob_item.h"

namespace brim::hud {
namespace {

// Puts the motion behind a shared pointer, so that flights using a preset share one record instead
// of copying it.
MotionPresetAsset Preset(MotionsPresetEnum identifier, core::MotionData motion) {
    return {identifier, std::make_shared<core::MotionData>(std::move(motion))};
}

}  // namespace

// The first preset doubles as the default, because DefaultMotionPresetData takes the front of the
// list; keep the list non-empty and mind its order. In TwirlWorld2World the factor 1 - 2t turns
// the sway over halfway: 0.5 at t = 0.25, zero at 0.5, -0.5 at 0.75, so the copy swings to one
// side and then to the other. PumpkinPointPath has no such factor.
AtoBConfiguration::AtoBConfiguration()
    : Settings{[](SceneObject& parent) -> SceneObject& {
          return parent.AddChild("FlyingReward").Add<AtoBItem>()->Owner();
      }},
      Templates{.StarMovingObject = FlyingIcon("star"),
                .CoinMovingObject = FlyingIcon("coin"),
                .PackMovingObject = FlyingIcon("pack"),
                .HomesteadCurrencyMovingObject = FlyingIcon("token"),
                .CrmDecorationCurrencyMovingObject = FlyingIcon("pumpkin")},
      _presets{Preset(MotionsPresetEnum::TwirlWorld2World,
                      {.CurveXOffset = [](float t) { return ease::ThereAndBack(t) * (1 - 2 * t); },
                       .CurveProgressRemap = ease::InOutQuad,
                       .Duration = 0.8f,
                       .RandomizeDuration = 0.1f,
                       .StartDelay = 0.08f,
                       .MaxMotionRadius = 2.2f,
                       .RandomizeMotionRadius = 2,
                       .ScaleStart = 1.6f,
                       .ScaleEnd = 0.9f,
                       .StartAngleOffset = -20,
                       .StartRandomAngle = 40}),
               Preset(MotionsPresetEnum::PumpkinPointPath, {.CurveXOffset = ease::ThereAndBack,
                                                            .CurveProgressRemap = ease::InQuad,
                                                            .Duration = 0.7f,
                                                            .StartDelay = 0.08f,
                                                            .MaxMotionRadius = 0.6f,
                                                            .ScaleStart = 1.3f,
                                                            .ScaleEnd = 0.9f,
                                                            .StartAngleOffset = -25,
                                                            .StartRandomAngle = 10,
                                                            .RotationTargetAngle = 20})} {}

std::shared_ptr<const core::MotionData> AtoBConfiguration::GetMotionPresetData(MotionsPresetEnum identifier) const {
    // Most identifiers of the enum have no entry, so the end of the list is an ordinary outcome.
    // If an identifier were listed twice, the first entry would win.
    const auto found = std::ranges::find(_presets, identifier, &MotionPresetAsset::Identifier);
    return found == _presets.end() ? nullptr : found->Data;
}

ObjectTemplate FlyingIcon(std::string icon) {
    // The lambda owns its copy of the name, so the template can be kept and called long after this
    // function has returned.
    return [icon = std::move(icon)](SceneObject& parent) -> SceneObject& { return kit::Icon(parent, icon)->Owner(); };
}

}  // namespace brim::hud
