/*
 * Throws particles from random points of the owner's rectangle, moves them each frame and draws
 * them as they fade. Play sends out the burst at once and leaves the steady rate to Update. Emit
 * adds to the shared list, Update moves and thins it, and Draw only reads it.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <random>

#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"

namespace brim::engine {
namespace {

float Between(float low, float high) {
    return std::lerp(low, high, std::generate_canonical<float, 24>(PerRun<std::minstd_rand>()));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Play() {
    _emitting = Style.Rate > 0;
    Emit(Style.Burst);
}

void ParticleSystem::Emit(int count) {
    const Rect area = Owner().LocalRect();
    for (; count > 0; --count) {
        const float lifetime = Style.Lifetime * Between(0.7f, 1);
        Particles.push_back(
            {.Position = {Between(area.Min.x, area.Max.x), Between(area.Min.y, area.Max.y)},
             .Velocity =
                 Heading(Style.Direction + Style.Spread * Between(-0.5f, 0.5f)) * Style.Speed * Between(0.4f, 1),
             .Angle = Style.Spin == 0 ? 0 : Between(0, 360),
             .Spin = Style.Spin * Between(-1, 1),
             .Size = Style.Size * Between(0.6f, 1),
             .Tint = Style.Colors.empty() ? Color() : Style.Colors[PerRun<std::minstd_rand>()() % Style.Colors.size()],
             .Lifetime = lifetime,
             .RemainingLifetime = lifetime});
    }
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
    // Transform and alpha are set afresh from the untouched `painter` for each particle, so they
    // do not pile up.
    Painter each = painter;
    for (const auto& particle : Particles) {
        const Vec2 axis = Heading(particle.Angle);
        each.Transform = painter.Transform * Affine{axis, {-axis.y, axis.x}, particle.Position};
        // Opaque until the last third of its life: with a lifetime of 0.9, fading starts when 0.3
        // seconds remain.
        each.Alpha = painter.Alpha * std::min(particle.RemainingLifetime / particle.Lifetime * 3, 1.0f);
        const Vec2 half(particle.Size / 2);
        if (Style.Picture) {
            each.Picture(*Style.Picture, {-half, half}, particle.Tint * Tint);
        } else {
            // The height swings between 0.15 and 0.6 of the width as the angle turns, which looks
            // like paper tumbling.
            const Vec2 fluttering = half * Vec2(1, 0.15f + 0.45f * std::abs(axis.x));
            each.Fill({-fluttering, fluttering}, particle.Tint * Tint);
        }
    }
}

void ParticleSystem::Update() {
    const float seconds = game_clock::DeltaTime();
    for (auto& particle : Particles) {
        // The exponential makes drag slow a particle equally over a second, however many frames
        // that second is cut into.
        particle.Velocity = particle.Velocity * std::exp(-Style.Drag * seconds) - Vec2(0, Style.Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.RemainingLifetime -= seconds;
    }
    // Comes before Emit, so new particles are first moved in the next frame.
    std::erase_if(Particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    if (_emitting || !Particles.empty()) {
        pacing::KeepAwake();
    }
    if (_emitting) {
        float whole = 0;
        // Carries the fraction over: a rate of 10 and frames of 0.25 seconds give 2 particles,
        // then 3, not 2 each time.
        _owed = std::modf(_owed + Style.Rate * seconds, &whole);
        Emit(static_cast<int>(whole));
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Particles.clear();
}

}  // namespace brim::engine
