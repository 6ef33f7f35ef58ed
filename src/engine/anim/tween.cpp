/*
 * Moves values over time through a list of tween states kept for each run. Start adds a state and
 * UpdateAll advances it on its chosen clock, then drops those that have ended. Handles hold the
 * states only weakly, so once a state is dropped its handle quietly does nothing. End is the one
 * way out, whether by running to the end, by Complete, by Kill or by replacement.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace brim::engine {
namespace {

enum class Property { None, Position, Scale, Alpha };

}  // namespace

// Start fills the first five fields by position, so their order matters. The shared pointer to the
// owner lets a tween still ask whether that object was destroyed.
struct Tween::State {
    std::shared_ptr<SceneObject> Owner;
    Property Moves = Property::None;
    float Duration = 0;
    Ease Easing;
    std::function<void(float)> Apply;
    float Elapsed = 0;  // Negative during the delay.
    int Loops = 1;
    bool BackAndForth = false;
    bool RealTime = false;
    bool Ended = false;
    std::function<void()> OnComplete;
    TaskCompletionSource<> Done{Resume::Queued};

    void End(bool completed) {
        // Marked before any callback runs, so a callback that kills or completes this same tween
        // returns here without effect.
        if (std::exchange(Ended, true)) {
            return;
        }
        // Settled ahead of the check below, so a wait also ends when the tween is killed or its
        // owner destroyed.
        Done.TrySetResult();
        if (completed && !Owner->IsDestroyed()) {
            // Going back and forth, an even number of laps ends where it began: 2 laps finish at
            // share 0, 3 laps at share 1.
            Apply(Easing(BackAndForth && Loops % 2 == 0 ? 0 : 1));
            if (OnComplete) {
                OnComplete();
            }
        }
    }

    void Advance(float seconds) {
        Elapsed += seconds;
        // Three loops of 2 seconds end at 6. An endless tween without duration ends too, which
        // keeps the divisions below from dividing by zero.
        if (Owner->IsDestroyed() || (Elapsed >= Duration * Loops && (Loops != kForever || Duration <= 0))) {
            End(true);
        } else if (Elapsed >= 0) {
            // With a duration of 1, an elapsed 1.25 is lap 1 at share 0.25; going back and forth,
            // odd laps run in reverse, so 0.75 is eased.
            const float lap = std::floor(Elapsed / Duration);
            const float share = std::clamp(Elapsed / Duration - lap, 0.0f, 1.0f);
            Apply(Easing(BackAndForth && std::fmod(lap, 2.0f) == 1 ? 1 - share : share));
        }
    }
};

namespace {

using Tweens = std::vector<std::shared_ptr<Tween::State>>;

// Replaces an earlier tween of the same property without its OnComplete; those of Property::None
// run side by side. The new one first moves in UpdateAll, even when it takes no time, so the
// caller can still set its delay, loops and callback.
Tween Start(SceneObject& owner, Property property, float seconds, Ease ease, std::function<void(float)> apply) {
    auto& tweens = PerRun<Tweens>();
    for (const auto& other : tweens) {
        if (property != Property::None && other->Moves == property && other->Owner.get() == &owner) {
            other->End(false);
        }
    }
    return Tween(tweens.emplace_back(
        new Tween::State{Shared(&owner), property, std::max(seconds, 0.0f), std::move(ease), std::move(apply)}));
}

template <class T>
Tween Towards(SceneObject& object, Property property, T (SceneObject::*get)() const,
              SceneObject& (SceneObject::*set)(T), T target, float seconds, Ease ease) {
    return Start(object, property, seconds, std::move(ease),
                 [=, &object, from = std::optional<T>()](float share) mutable {
                     // The start value is read at the first step and then kept, so a delayed tween
                     // sets off from where the object is after the delay.
                     from = from.value_or((object.*get)());
                     (object.*set)(glm::mix(*from, target, share));
                 });
}

}  // namespace

const Tween& Tween::After(float seconds) const {
    if (const auto state = _state.lock()) {
        // Overwrites the time gone, so on a tween under way this starts it over after the wait.
        state->Elapsed = -seconds;
    }
    return *this;
}

const Tween& Tween::InRealTime(bool real) const {
    if (const auto state = _state.lock()) {
        state->RealTime = real;
    }
    return *this;
}

const Tween& Tween::Loops(int count, bool backAndForth) const {
    if (const auto state = _state.lock()) {
        state->Loops = count;
        state->BackAndForth = backAndForth;
    }
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        state->OnComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    // An ended state stays in the list until UpdateAll sweeps it, so finding it is not enough.
    return state && !state->Ended;
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) {
        state->End(false);
    }
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) {
        // The end value and OnComplete are applied within this call, not in the next update.
        state->End(true);
    }
}

Task<> Tween::Done() const {
    const auto state = _state.lock();
    // A dropped state has already ended, so waiting on it must not hang.
    return state ? state->Done.GetTask() : CompletedTask();
}

namespace tween {

Tween Run(SceneObject& owner, float seconds, Ease ease, std::function<void(float)> apply) {
    return Start(owner, Property::None, seconds, std::move(ease), std::move(apply));
}

Tween Call(SceneObject& owner, float afterSeconds, std::function<void()> callback) {
    // The delay is the duration of a tween that moves nothing; even with 0 seconds the callback
    // waits for the next UpdateAll.
    return Run(owner, afterSeconds, ease::Linear, [](float) {}).OnComplete(std::move(callback));
}

Tween MoveTo(SceneObject& object, Vec2 anchoredPosition, float seconds, Ease ease) {
    return Towards(object, Property::Position, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition,
                   anchoredPosition, seconds, std::move(ease));
}

Tween ScaleTo(SceneObject& object, float scale, float seconds, Ease ease) {
    return Towards<Vec3>(object, Property::Scale, &SceneObject::LocalScale, &SceneObject::SetLocalScale, Vec3(scale),
                         seconds, std::move(ease));
}

Tween FadeTo(SceneObject& object, float alpha, float seconds, Ease ease) {
    return Towards(object, Property::Alpha, &SceneObject::Alpha, &SceneObject::SetAlpha, alpha, seconds,
                   std::move(ease));
}

void KillAll(const SceneObject& owner) {
    for (const auto& tween : PerRun<Tweens>()) {
        if (tween->Owner.get() == &owner) {
            tween->End(false);
        }
    }
}

void UpdateAll() {
    // Goes through a copy, because a callback may start tweens and so grow the list. Those wait
    // for the next update.
    for (const auto& tween : Tweens(PerRun<Tweens>())) {
        // A tween earlier in this pass may have ended this one.
        if (!tween->Ended) {
            console::Guarded(
                [&] { tween->Advance(tween->RealTime ? game_clock::UnscaledDeltaTime() : game_clock::DeltaTime()); });
        }
    }
    // Released outside the list: what a tween holds may start or kill others as it goes.
    const auto held = PerRun<Tweens>();
    std::erase_if(PerRun<Tweens>(), [](const auto& tween) { return tween->Ended; });
}

// One that loops for ever on a hidden object moves nothing that shows, and never ends: there is nothing to wake for.
bool AnyRunning() {
    return std::ranges::any_of(PerRun<Tweens>(), [](const auto& tween) {
        // A tween still in its delay counts as well.
        return !tween->Ended && (tween->Loops != Tween::kForever || tween->Owner->ActiveInHierarchy());
    });
}

}  // namespace tween
}  // namespace brim::engine
