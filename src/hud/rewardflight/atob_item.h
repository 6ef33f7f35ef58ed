#pragma once

#include "engine/async/task.h"
#include "hud/rewardflight/atob_data.h"

namespace brim::hud {

// One flying copy: the object travels along the path, its child turns, and that one's child sways and shrinks.
class AtoBItem : public Component {
public:
    void InitBody(const ObjectTemplate& movingObject);
    void ClearHolder() { BodyHolder->DestroyChildren(); }

    // Ends on landing; or sooner, when the copy is destroyed on its way.
    Task<> Fly(const BezierSegment& segment, const core::MotionData& motion, bool reverse);

    std::shared_ptr<SceneObject> RotationOffset;
    std::shared_ptr<SceneObject> BodyHolder;

protected:
    void Build(SceneObject& root) override;
};

}  // namespace brim::hud
