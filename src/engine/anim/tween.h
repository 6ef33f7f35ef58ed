#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// A handle on a value that moves in game time. The tween belongs to a scene object and dies with it; it runs on
// while the object is hidden, and without the handle. Waiting on one therefore always ends, unless it loops for ever.
class Tween {
public:
    static constexpr int kForever = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    const Tween& After(float seconds) const;
    const Tween& InRealTime(bool real = true) const;
    const Tween& Loops(int count, bool backAndForth = false) const;

    // Not called when the tween is killed.
    const Tween& OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void Kill() const;
    void Complete() const;  // Jumps to the end.

    // Ends when the tween does, whether it completes or is killed.
    Task<> Done() const;

private:
    std::weak_ptr<State> _state;
};

namespace tween {

// Calls `apply` each frame with the eased share of the way, last with that of the end.
Tween Run(SceneObject& owner, float seconds, Ease ease, std::function<void(float)> apply);
Tween Call(SceneObject& owner, float afterSeconds, std::function<void()> callback);

// Each sets off from where the object is when it starts, and replaces an earlier tween of the same property.
Tween MoveTo(SceneObject& object, Vec2 anchoredPosition, float seconds, Ease ease = ease::OutQuad);
Tween ScaleTo(SceneObject& object, float scale, float seconds, Ease ease = ease::OutQuad);
Tween FadeTo(SceneObject& object, float alpha, float seconds, Ease ease = ease::OutQuad);

void KillAll(const SceneObject& owner);

// For the runtime. Whether any tween moves something that shows, or has still to end.
void UpdateAll();
bool AnyRunning();

}  // namespace tween
}  // namespace brim::engine
