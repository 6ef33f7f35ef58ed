#pragma once

#include <vector>

#include "engine/gfx/graphic.h"

namespace brim::engine {

// Distances are in the object's own units.
struct ParticleStyle {
    Sprite Picture;  // None gives paper confetti.
    std::vector<Color> Colors = {Color::White()};
    int Burst = 24;  // On Play.
    float Rate = 0;  // Each second while playing.
    float Lifetime = 1;
    float Size = 36;
    float Speed = 600;
    float Direction = 90;  // Degrees, anticlockwise from the right.
    float Spread = 360;
    float Gravity = 900;
    float Drag = 1;
    float Spin = 360;
};

// Sparks and confetti, thrown from anywhere within the object's rectangle. Lifetime, size, speed and spin vary a
// little. They draw on a generator of their own, so that decoration never disturbs the game's random draws.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Angle;
        float Spin;
        float Size;
        Color Tint;
        float Lifetime;
        float RemainingLifetime;
    };

    explicit ParticleSystem(ParticleStyle style = {}) : Style(std::move(style)) {}

    void Play();
    void Stop() { _emitting = false; }  // Those in flight live on.
    void Emit(int count);
    bool IsPlaying() const { return _emitting || !Particles.empty(); }

    void Draw(Painter& painter, const Rect& rect) override;

    ParticleStyle Style;
    std::vector<Particle> Particles;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _emitting = false;
    float _owed = 0;
};

}  // namespace brim::engine
