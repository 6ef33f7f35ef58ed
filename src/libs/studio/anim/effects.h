#pragma once

#include "engine/anim/clip_player.h"
#include "engine/anim/particle_trail.h"
#include "engine/async/routine.h"

namespace brim::libs {
namespace AnimationUtil {

// Plays a clip from its start, or backwards from its end, and calls back when that should be over.
Routine Play(std::shared_ptr<ClipPlayer> animation, std::string animationName, bool isReversed = false,
             float animationSpeed = 1, std::function<void()> animationCompleteCallback = {});

}  // namespace AnimationUtil

namespace ParticleSystemExtensions {

inline constexpr float TRAIL_DECAY_SPEED = 0.0025f;  // Seconds of trail lost each frame.

void StartTrail(ParticleSystem& particleSystem);
void NullifyAllParticleLifetimes(ParticleSystem* particleSystem);

// Shortens the trails to nothing, ends the particles and gives the trails their length back. It outlives its caller.
void FadeTrail(std::shared_ptr<ParticleSystem> particleSystem, float decaySpeed = TRAIL_DECAY_SPEED);
Routine FadeTrailRoutine(std::shared_ptr<ParticleSystem> particleSystem, float decaySpeed);

}  // namespace ParticleSystemExtensions

// Plays its object's particle system, and those below it, each time it is enabled.
class ParticleSystemAutoplay : public Component {
protected:
    void OnEnable() override;
};

}  // namespace brim::libs
