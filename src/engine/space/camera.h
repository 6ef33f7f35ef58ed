#pragma once

#include "engine/scene/component.h"
#include "engine/space/geometry.h"

namespace brim::engine {

// A perspective view over the whole screen, along its object's forward axis. It answers questions and draws nothing.
class Camera : public Component {
public:
    // The first that is active and enabled, or null.
    static std::shared_ptr<Camera> Main();

    // Pixels from the bottom left corner; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    // False only when the box lies wholly outside one of the six planes of the view.
    bool Sees(const Bounds& bounds) const;

    float FieldOfView = 60;  // From the bottom edge to the top.
    float Near = 0.3f;
    float Far = 1000;

private:
    Vec3 ToView(Vec3 world) const;
    Vec2 HalfViewAtUnitDistance() const;
};

}  // namespace brim::engine
