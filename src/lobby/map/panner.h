#pragma once

#include "core/panner_contract.h"
#include "engine/anim/tween.h"
#include "engine/async/routine.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_span.h"
#include "lobby/map/map_gestures.h"

namespace brim::lobby {

class PinchZoom;

// How the map glides on when it is let go.
struct EndDragEventConfig {
    float Duration = 2;
    int OffsetMultiplier = 20;  // It aims this many times the last movement ahead,
    int Speed = 5;              // and covers this share of what is left each second.
};

// Moves the map within a circle. It sits on the map's area, and takes the drags that no tile does.
class Panner final : public Component, public core::IPanner {
public:
    static constexpr float kMaxDistance = 900;

    Panner(ui::Node& target, std::shared_ptr<PinchZoom> canvasZoom)
        : _target(Shared(&target)), _canvasZoom(std::move(canvasZoom)) {}

    static bool IsPanning() { return MapGestures::Current().IsPanning; }
    bool IsOverflowMaxDistance() const { return _isOverflowMaxDistance; }

    // In the map's own units; and in screen pixels, so that the map stays under the finger at any zoom.
    void Pan(Vec2 deltaPosition);
    void PanByPixels(Vec2 pixels) { Pan(ToMapUnits(pixels)); }
    // A spot of the map, in the moved content's own units; and the pan that brings it under a screen point.
    Vec3 MapPointUnder(Vec2 screenPoint) const;
    void PutUnder(Vec3 spot, Vec2 screenPoint);

    // Starts the glide, unless the map stands at its limit.
    void SmoothlyEndDrag(const Pointer& eventData);
    void StopDragRoutine() { _stopDragRoutine.Stop(); }
    void Reset();

    void EnteredGameMode() override;
    void EnterLobby() override;

protected:
    void Awake() override;
    void OnDisable() override { MapGestures::Current().IsPanning = false; }

private:
    Vec2 ToMapUnits(Vec2 pixels) const;
    Routine Glide(Vec2 offset);

    const std::shared_ptr<ui::Node> _target;
    const std::shared_ptr<PinchZoom> _canvasZoom;
    const EndDragEventConfig _endDragEventConfig;
    RoutineHandle _stopDragRoutine;
    TimeSpan _lastPanTime;
    bool _isOverflowMaxDistance = false;
};

// Something on the map that takes taps, and hands the drags that begin on it to the panner.
class DraggbleObject : public Component {
public:
    Event<DraggbleObject&> Clicked;

protected:
    void Awake() override;
    void OnDisable() override { _isInDrag = false; }
    void OnPointerClick();

private:
    bool _isInDrag = false;
};

}  // namespace brim::lobby
