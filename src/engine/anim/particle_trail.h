#pragma once

#include "engine/anim/particle_system.h"

namespace brim::engine {

// Draws a streak behind each particle of the system on its object.
class ParticleTrail : public Graphic {
public:
    explicit ParticleTrail(float lifetime) : Lifetime(lifetime) {}

    void Draw(Painter& painter, const Rect&) override {
        const auto system = Owner().Get<ParticleSystem>();
        if (!system || Lifetime <= 0) {
            return;
        }
        Painter each = painter;
        for (const auto& particle : system->Particles) {
            const Vec2 behind = -particle.Velocity * std::min(Lifetime, particle.Lifetime - particle.RemainingLifetime);
            const Vec2 across = Normalized(Vec2(-behind.y, behind.x)) * particle.Size / 4.0f;
            each.Transform = painter.Transform * Affine{behind, across, particle.Position};
            each.Fill({{0, -1}, {1, 1}}, (particle.Tint * Tint) * Color().WithAlpha(0.5f));
        }
    }

    float Lifetime;  // How many seconds of flight a streak covers.
};

}  // namespace brim::engine
