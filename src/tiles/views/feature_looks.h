#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/game_feature.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "frame/view_component.h"
#include "tiles/views/tile_views_contract.h"

// The two views that a campaign may dress in its own way.
namespace brim::tiles {

// A picture strewn over a sky: where, how large, and what share of the tint's alpha it takes.
struct Ornament {
    Vec2 Anchor;
    float Size;
    float Alpha;
};

inline constexpr Ornament kClouds[] = {{{0.10f, 0.76f}, 420, 0.85f}, {{0.88f, 0.81f}, 300, 0.6f},
                                       {{0.94f, 0.67f}, 460, 0.75f}, {{0.08f, 0.28f}, 520, 0.8f},
                                       {{0.86f, 0.23f}, 400, 0.7f},  {{0.40f, 0.08f}, 600, 0.6f}};

void Scatter(ui::Node& sky, std::string_view picture, std::span<const Ornament> ornaments, Color tint = {});

// Rays and confetti of the given colours and keepsake. Plays as its object is shown.
class Celebration final : public Component {
public:
    explicit Celebration(std::vector<Color> colors, Sprite keepsake)
        : _colors(std::move(colors)), _keepsake(std::move(keepsake)) {}

protected:
    void Build(ui::Node& root) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ParticleStyle& AddCannon(ui::Node& root, float side);

    const std::vector<Color> _colors;
    const Sprite _keepsake;
    std::shared_ptr<ui::Node> _rays;
    Tween _growing;
    std::vector<std::shared_ptr<ParticleSystem>> _cannons;
};

// A default look, and some that belong to features. At most one of the two kinds shows.
class FeatureLooks {
public:
    ui::Node& AddDefault(ui::Node& parent);
    ui::Node& Add(ui::Node& parent, core::GameFeature feature);

    void ShowDefault() const;

    // Shows nothing, and answers false, when the feature has no look.
    bool Show(const std::string& feature) const;

private:
    std::shared_ptr<ui::Node> _default;
    std::vector<std::pair<core::GameFeature, std::shared_ptr<ui::Node>>> _features;
};

// The sky behind the map and the tile screen.
class BackgroundView final : public Component, public IBackgroundView {
public:
    void SetDefaultBackground() override { _looks.ShowDefault(); }
    void SetBackground(const std::string& feature) override;

    // A feature's own sky, which its installer fills.
    ui::Node& AddLook(core::GameFeature feature) { return _looks.Add(Owner(), feature); }

    // The default sky, whose lower colour a celebration changes.
    const std::shared_ptr<ui::Box>& Gradient() const { return _gradient; }

protected:
    void Build(ui::Node& root) override;

private:
    FeatureLooks _looks;
    std::shared_ptr<ui::Box> _gradient;
};

// Begins to rasterise the largest picture of the sky on a worker, so that the first frame that shows it, the main
// scene's, has it made.
void PrepareSky();

// Rays behind a finished tile and confetti over it, played each time the effect is shown.
class WellDoneEffect final : public frame::ViewComponent, public IWellDoneEffect {
public:
    void SetActive(bool isActive) override { SetActive(isActive, {}); }
    void SetActive(bool isActive, const std::string& featureId) override;

    // A feature's own celebration, which its installer fills.
    ui::Node& AddLook(core::GameFeature feature) { return _looks.Add(Owner(), feature); }

protected:
    void Build(ui::Node& root) override;

private:
    FeatureLooks _looks;
};

}  // namespace brim::tiles
