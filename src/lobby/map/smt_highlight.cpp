/*
 * Lays two glows, a frame and sparkles over a tile and pulses the glows for as long as the
 * highlight is on. Build makes the four nodes once; starting and stopping only switch them and the
 * tween. Both go through ShowParts, which leaves no earlier tween running.
 */
#include "lobby/map/smt_highlight.h"

#include "engine/anim/particle_system.h"
#include "engine/kit/kit.h"
#include "lobby/map/tile_view.h"

namespace brim::lobby {
void SmtHighlight::Build(ui::Node& root) {
    const auto addGlow = [&](std::string_view art, Color tint) {
        const auto image = kit::Art(root, art, TileView::kSize);
        image->Tint = tint;
        return Shared(&image->Owner());
    };
    _lowGlow = addGlow("art/lobby/tile_shape", theme::Gold.WithAlpha(0.3f));
    _highGlow = addGlow("art/lobby/tile_beam", theme::Gold);
    _lines = addGlow("art/lobby/tile_frame", theme::Gold);
    _dust = Shared(&root.AddChild("Dust").SetSize(TileView::kSize * 0.45f));
    _dust->Add<ParticleSystem>(ParticleStyle{.Picture = kit::Picture("sparkle"),
                                             .Colors = {theme::Gold, Color::White()},
                                             .Burst = 0,
                                             .Rate = 4,
                                             .Lifetime = 1.6f,
                                             .Size = 56,
                                             .Speed = 90,
                                             .Spread = 30,
                                             .Gravity = 0,
                                             .Drag = 0,
                                             .Spin = 90});
}

void SmtHighlight::StartHighlight() {
    ShowParts(true);
    _animation =
        tween::Run(Owner(), 1.1f, ease::InOutSine, [this](float t) {
            // The glows fade against each other: the low one goes from 1 to 0.4 while the high one
            // goes from 0.4 to 1, and they meet at 0.7 halfway.
            _lowGlow->SetAlpha(1 - 0.6f * t);
            _highGlow->SetAlpha(0.4f + 0.6f * t);
            // Hiding the map ends the emission.
            if (const auto dust = _dust->Get<ParticleSystem>(); dust->IsActiveAndEnabled() && !dust->IsPlaying()) {
                // Checked on each step of the tween, so the sparkles resume once the map shows
                // again, and a system already playing is not started anew.
                dust->Play();
            }
        }).Loops(Tween::kForever, true);
}

void SmtHighlight::StopHighlight() {
    ShowParts(false);
}

void SmtHighlight::ShowParts(bool visible) {
    // Killed whichever way the parts are switched: a second StartHighlight would otherwise leave
    // two endless tweens setting the same alphas.
    _animation.Kill();
    for (const auto& part : {_dust, _lines, _lowGlow, _highGlow}) {
        part->SetActive(visible);
    }
}

}  // namespace brim::lobby
