/*
 * Starts animation clips and fades particle trails, using routines that wait across frames. Play
 * sets the clip's speed and time before starting it, and waits only when there is a callback to
 * make. FadeTrail starts FadeTrailRoutine on a shared helper object, and that routine ends by
 * calling NullifyAllParticleLifetimes.
 */
#include "libs/studio/anim/effects.h"

#include "frame/scene/mu_scene_helper.h"

namespace brim::libs {

Routine AnimationUtil::Play(std::shared_ptr<ClipPlayer> animation, std::string animationName, bool isReversed,
                            float animationSpeed, std::function<void()> animationCompleteCallback) {
    auto& clip = animation->Clip(animationName);
    clip.Speed = isReversed ? -animationSpeed : animationSpeed;
    clip.Time = isReversed ? clip.Length : 0;
    animation->Play(animationName);
    if (animationCompleteCallback) {
        // The wait uses the speed as passed in, not the negated one, so a 3 second clip at 1.5
        // calls back after 2 seconds in either direction.
        co_yield WaitForSeconds(clip.Length / animationSpeed);
        animationCompleteCallback();
    }
}

void ParticleSystemExtensions::StartTrail(ParticleSystem& particleSystem) {
    particleSystem.Emit(1);
}

void ParticleSystemExtensions::NullifyAllParticleLifetimes(ParticleSystem* particleSystem) {
    if (particleSystem) {
        for (auto& particle : particleSystem->Particles) {
            particle.RemainingLifetime = 0;
        }
    }
}

void ParticleSystemExtensions::FadeTrail(std::shared_ptr<ParticleSystem> particleSystem, float decaySpeed) {
    StartRoutine(*frame::MuSceneHelper::HelperSceneObject(), FadeTrailRoutine(std::move(particleSystem), decaySpeed));
}

Routine ParticleSystemExtensions::FadeTrailRoutine(std::shared_ptr<ParticleSystem> particleSystem, float decaySpeed) {
    const auto trail = particleSystem ? particleSystem->Owner().Get<ParticleTrail>() : nullptr;
    if (!trail || !trail->Enabled()) {
        co_return;
    }
    const float fullLifetime = trail->Lifetime;
    for (float lifetime = fullLifetime; lifetime >= 0;) {
        // The loss is per frame, not per second: 0.5 seconds of trail at 0.0025 takes about 200
        // frames.
        lifetime -= decaySpeed;
        trail->Lifetime = lifetime;
        co_yield WaitForEndOfFrame();
    }
    // The particles must end before the length comes back, or their trails would show again at
    // full length.
    NullifyAllParticleLifetimes(particleSystem.get());
    trail->Lifetime = fullLifetime;
}

void ParticleSystemAutoplay::OnEnable() {
    // Without a particle system on the object itself, those on its children are not started
    // either.
    if (Owner().Get<ParticleSystem>()) {
        for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
            if (system->Enabled() && system->Owner().ActiveSelf()) {
                system->Play();
            }
        }
    }
}

}  // namespace brim::libs
