/*
 * Builds the sky and the well-done effect, either of which can swap its default look for one that
 * belongs to a feature. FeatureLooks keeps the looks as nodes and switches them by the feature's
 * name. Celebration makes the default effect and starts it when its object is enabled, so showing
 * the look is what plays it. A default look must be added before any look is shown or hidden, as
 * both ways of switching use it.
 */
#include "tiles/views/feature_looks.h"

#include "engine/anim/tween.h"
#include "engine/kit/controls.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "frame/logging/logger.h"

namespace brim::tiles {
namespace {

const auto Log = frame::LogManager::GetLogger("BackgroundView");

constexpr auto kGlow = "art/tiles/glow";
constexpr float kGlowSize = 1700;

}  // namespace

void Scatter(ui::Node& sky, std::string_view picture, std::span<const Ornament> ornaments, Color tint) {
    for (const auto& [anchor, size, alpha] : ornaments) {
        const auto image = kit::Icon(sky, picture, size);
        // Both anchors are the same point, so a picture keeps its size and its place is a fraction
        // of the sky: 0.10 is a tenth of the way across.
        image->Owner().SetAnchors(anchor, anchor);
        // The alphas multiply: a tint at 0.5 and an ornament at 0.6 give 0.3.
        image->Tint = tint.WithAlpha(tint.A * alpha);
    }
}

void Celebration::Build(ui::Node& root) {
    // Given an order just above the background layer, so that the rays stay behind the tile
    // although the effect itself belongs to a higher layer.
    _rays = Shared(&kit::Icon(root, "rays", 2000)->Owner().SetSortingOrder(kit::Order(kit::Layer::Background) + 1));
    for (const float side : {-1.0f, 1.0f}) {
        AddCannon(root, side).Colors = _colors;
        // A second cannon in the same spot throws the keepsakes. The values below replace those
        // AddCannon has set, such as 10 pieces in place of 70.
        auto& keepsakes = AddCannon(root, side);
        keepsakes.Picture = _keepsake;
        keepsakes.Colors = {Color::White()};
        keepsakes.Burst = 10;
        keepsakes.Size = 100;
        keepsakes.Spin = 160;
    }
}

void Celebration::OnEnable() {
    // The scale goes back to 0 first, so the rays grow afresh each time the effect is shown.
    _growing = tween::ScaleTo(_rays->SetLocalScale(0), 1, 0.7f, ease::OutCubic);
    for (const auto& cannon : _cannons) {
        cannon->Play();
    }
}

// Built shown and hidden at once, as it is, it would otherwise keep the game at the frame rate for nothing.
void Celebration::OnDisable() {
    _growing.Kill();
}

void Celebration::Update() {
    // Scaled by the frame's time, so the speed is the same at any frame rate: half a second turns
    // the rays by 4.
    _rays->SetAngle(_rays->Angle() - 8 * game_clock::DeltaTime());
}

// It fires from one side, up and across the tile.
ParticleStyle& Celebration::AddCannon(ui::Node& root, float side) {
    const auto cannon = _cannons.emplace_back(kit::Confetti(root));
    cannon->Owner().SetAnchoredPosition({side * 520, -420});
    // Each cannon leans towards the middle, 90 being straight up: the left one, with side -1,
    // stands at x -520 and fires at 68, and the right one stands at 520 and fires at 112.
    cannon->Style.Direction = 90 + side * 22;
    cannon->Style.Spread = 55;
    cannon->Style.Speed = 3400;
    cannon->Style.Lifetime = 2.8f;
    cannon->Style.Burst = 70;
    // The reference outlasts the growth of _cannons, because the vector holds pointers and not the
    // particle systems themselves.
    return cannon->Style;
}

ui::Node& FeatureLooks::AddDefault(ui::Node& parent) {
    _default = Shared(&parent.AddChild("Default").Stretch());
    return *_default;
}

ui::Node& FeatureLooks::Add(ui::Node& parent, core::GameFeature feature) {
    auto& look = parent.AddChild(NameOf(feature)).Stretch();
    // Hidden from the start, so a feature's look can be filled at any time without lying over the
    // one on show.
    look.SetActive(false);
    _features.emplace_back(feature, Shared(&look));
    return look;
}

void FeatureLooks::ShowDefault() const {
    // Show also switches the default off, so the default has to be switched on after it.
    Show({});
    _default->SetActive(true);
}

bool FeatureLooks::Show(const std::string& feature) const {
    bool found = false;
    _default->SetActive(false);
    for (const auto& [owner, look] : _features) {
        // The loop runs to the end even after a match, so that the look shown before is switched
        // off.
        look->SetActive(NameOf(owner) == feature);
        // Reads the look's own flag, so the answer holds even while the view above it is still
        // hidden, as when WellDoneEffect picks its look.
        found |= look->ActiveSelf();
    }
    return found;
}

void BackgroundView::Build(ui::Node& root) {
    auto& day = _looks.AddDefault(root);
    _gradient = day.Add<ui::Box>(theme::Sky);
    const auto glow = kit::Icon(day, kGlow, kGlowSize);
    glow->Tint = Color::White().WithAlpha(0.35f);
    // So large a picture would hold up the first frame that shows the sky: it is rasterised beside the scene's build,
    // unless PrepareSky has begun it already.
    if (glow->Picture) {
        // The size is in pixels: 1700 units at a canvas scale of 2 make 3400. PrepareSky uses the
        // same product, so both ask for the same raster.
        glow->Picture->Prepare(Vec2(kGlowSize) * ui::Canvas::ScaleFactor());
    }
    Scatter(day, "art/tiles/cloud", kClouds);
}

void PrepareSky() {
    if (const auto glow = resources::LoadSprite(kGlow)) {
        glow->Prepare(Vec2(kGlowSize) * ui::Canvas::ScaleFactor());
    }
}

void BackgroundView::SetBackground(const std::string& feature) {
    if (!_looks.Show(feature)) {
        Log.Error("Can't find feature background!");
    }
}

void WellDoneEffect::Build(ui::Node& root) {
    _looks.AddDefault(root).Add<Celebration>(
        std::vector{theme::Gold, theme::Red, theme::Green, theme::Blue, Color::White()}, kit::Picture("star"));
}

void WellDoneEffect::SetActive(bool isActive, const std::string& featureId) {
    // The look is chosen before the effect itself is switched on, so that only the right
    // celebration is enabled and plays.
    if (featureId.empty()) {
        _looks.ShowDefault();
    } else {
        _looks.Show(featureId);
    }
    ViewComponent::SetActive(isActive);
}

}  // namespace brim::tiles
