#pragma once

#include "core/panner_contract.h"
#include "engine/scene/scene_object.h"
#include "lobby/map/map_gestures.h"
#include "lobby/views/screen_states.h"

namespace brim::lobby {

// Scales the map with two fingers, or with the mouse wheel. It sits on the map's area beside the panner.
class PinchZoom final : public Component, public core::IPinchZoom {
public:
    static constexpr float zoomSpeed = 0.21f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 2;

    // The canvas's present scale is the one that a reset goes back to.
    explicit PinchZoom(ui::Node& canvas) : _canvas(Shared(&canvas)), _baseScale(canvas.LocalScale().x) {}

    static bool IsPinching() { return MapGestures::Current().IsPinching; }

    void Reset();

    // Coming back to the map, the view pulls away from close up.
    void OnGameSceneChanged(ScreenStates state);

    bool CanZoom = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { MapGestures::Current().IsPinching = false; }

private:
    void Spread(float distance);
    void ResetZoomAnimated();

    const std::shared_ptr<ui::Node> _canvas;
    const float _baseScale;
};

}  // namespace brim::lobby
