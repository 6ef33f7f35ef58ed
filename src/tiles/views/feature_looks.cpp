#include "tiles/views/feature_looks.h"

#include "engine/anim/tween.h"
#include "engine/kit/controls.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "frame/logging/logger.h"

namespace brim::tiles {
namespace {

const auto Log = frame::LogManager::GetLogger("BackgroundView");

constexpr Color kPumpkin = Color::Hex(0xFF8A2B);
constexpr Color kWitchPurple = Color::Hex(0x9A5BE0);
constexpr ui::BoxStyle kNightSky{.Top = Color::Hex(0x261A4F), .Bottom = Color::Hex(0xB0609A)};

struct Ornament {
    Vec2 Anchor;
    float Size;
    float Alpha;
};

constexpr Ornament kClouds[] = {{{0.10f, 0.76f}, 420, 0.85f}, {{0.88f, 0.81f}, 300, 0.6f}, {{0.94f, 0.67f}, 460, 0.75f},
                                {{0.08f, 0.28f}, 520, 0.8f},  {{0.86f, 0.23f}, 400, 0.7f}, {{0.40f, 0.08f}, 600, 0.6f}};
constexpr Ornament kStars[] = {{{0.12f, 0.86f}, 44, 0.9f}, {{0.34f, 0.78f}, 28, 0.6f}, {{0.56f, 0.83f}, 36, 0.8f},
                               {{0.05f, 0.62f}, 30, 0.5f}, {{0.95f, 0.60f}, 40, 0.7f}, {{0.45f, 0.70f}, 24, 0.5f}};
constexpr Ornament kBats[] = {{{0.68f, 0.76f}, 120, 1}, {{0.88f, 0.69f}, 84, 1}};

void Scatter(ui::Node& sky, std::string_view picture, std::span<const Ornament> ornaments, Color tint = {}) {
    for (const auto& [anchor, size, alpha] : ornaments) {
        const auto image = kit::Icon(sky, picture, size);
        image->Owner().SetAnchors(anchor, anchor);
        image->Tint = tint.WithAlpha(tint.A * alpha);
    }
}

// Plays as its object is shown.
class Celebration final : public Component {
public:
    explicit Celebration(std::vector<Color> colors, Sprite keepsake)
        : _colors(std::move(colors)), _keepsake(std::move(keepsake)) {}

protected:
    void Build(ui::Node& root) override {
        _rays = Shared(&kit::Icon(root, "rays", 2000)->Owner().SetSortingOrder(kit::Order(kit::Layer::Background) + 1));
        for (const float side : {-1.0f, 1.0f}) {
            AddCannon(root, side).Colors = _colors;
            auto& keepsakes = AddCannon(root, side);
            keepsakes.Picture = _keepsake;
            keepsakes.Colors = {Color::White()};
            keepsakes.Burst = 10;
            keepsakes.Size = 100;
            keepsakes.Spin = 160;
        }
    }

    void OnEnable() override {
        tween::ScaleTo(_rays->SetLocalScale(0), 1, 0.7f, ease::OutCubic);
        for (const auto& cannon : _cannons) {
            cannon->Play();
        }
    }

    void Update() override { _rays->SetAngle(_rays->Angle() - 8 * game_clock::DeltaTime()); }

private:
    // It fires from one side, up and across the tile.
    ParticleStyle& AddCannon(ui::Node& root, float side) {
        const auto cannon = _cannons.emplace_back(kit::Confetti(root));
        cannon->Owner().SetAnchoredPosition({side * 520, -420});
        cannon->Style.Direction = 90 + side * 22;
        cannon->Style.Spread = 55;
        cannon->Style.Speed = 3400;
        cannon->Style.Lifetime = 2.8f;
        cannon->Style.Burst = 70;
        return cannon->Style;
    }

    const std::vector<Color> _colors;
    const Sprite _keepsake;
    std::shared_ptr<ui::Node> _rays;
    std::vector<std::shared_ptr<ParticleSystem>> _cannons;
};

}  // namespace

ui::Node& FeatureLooks::AddDefault(ui::Node& parent) {
    _default = Shared(&parent.AddChild("Default").Stretch());
    return *_default;
}

ui::Node& FeatureLooks::Add(ui::Node& parent, core::GameFeature feature) {
    auto& look = parent.AddChild(NameOf(feature)).Stretch();
    look.SetActive(false);
    _features.emplace_back(feature, Shared(&look));
    return look;
}

void FeatureLooks::ShowDefault() const {
    Show({});
    _default->SetActive(true);
}

bool FeatureLooks::Show(const std::string& feature) const {
    bool found = false;
    _default->SetActive(false);
    for (const auto& [owner, look] : _features) {
        look->SetActive(NameOf(owner) == feature);
        found |= look->ActiveSelf();
    }
    return found;
}

void BackgroundView::Build(ui::Node& root) {
    auto& day = _looks.AddDefault(root);
    _gradient = day.Add<ui::Box>(theme::Sky);
    constexpr float kGlowSize = 1700;
    const auto glow = kit::Icon(day, "art/tiles/glow", kGlowSize);
    glow->Tint = Color::White().WithAlpha(0.35f);
    // So large a picture would hold up the first frame that shows the sky: it is rasterised beside the scene's build.
    if (glow->Picture) {
        glow->Picture->Prepare(Vec2(kGlowSize) * ui::Canvas::ScaleFactor());
    }
    Scatter(day, "art/tiles/cloud", kClouds);

    auto& night = _looks.Add(root, core::GameFeature::Halloween);
    night.Add<ui::Box>(kNightSky);
    Scatter(night, "sparkle", kStars);
    kit::Icon(night, "art/tiles/moon", 380)->Owner().SetAnchors({0.78f, 0.75f}, {0.78f, 0.75f});
    Scatter(night, "art/tiles/cloud", kClouds, kWitchPurple.WithAlpha(0.45f));
    Scatter(night, "art/tiles/bat", kBats);
}

void BackgroundView::SetBackground(const std::string& feature) {
    if (!_looks.Show(feature)) {
        Log.Error("Can't find feature background!");
    }
}

void WellDoneEffect::Build(ui::Node& root) {
    _looks.AddDefault(root).Add<Celebration>(
        std::vector{theme::Gold, theme::Red, theme::Green, theme::Blue, Color::White()}, kit::Picture("star"));
    _looks.Add(root, core::GameFeature::Halloween)
        .Add<Celebration>(std::vector{kPumpkin, kWitchPurple, theme::Gold}, kit::Picture("art/tiles/bat"));
}

void WellDoneEffect::SetActive(bool isActive, const std::string& featureId) {
    if (featureId.empty()) {
        _looks.ShowDefault();
    } else {
        _looks.Show(featureId);
    }
    ViewComponent::SetActive(isActive);
}

}  // namespace brim::tiles
