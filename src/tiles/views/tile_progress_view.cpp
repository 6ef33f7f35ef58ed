/*
 * Builds the progress header of a tile screen: a bar with star slots laid along it, and a banner
 * that pops in when the tile is finished. The bar and the slots are two components on one node, so
 * they share its size and position, but progress and star count are set separately and neither is
 * derived from the other. TileProgressView passes those values on, and describes a star's flight
 * by asking the slots where they stand. The setters work on children made in Build, so Build has
 * to run first.
 */
#include "tiles/views/tile_progress_view.h"

#include "core/reward_model.h"
#include "engine/kit/controls.h"
#include "hud/rewardflight/atob_data.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::tiles {
namespace {

constexpr float kStarSize = 116;
constexpr Vec2 kBarSize{600, 52};  // Clear of the widgets at either side.
constexpr float kWellDoneSeconds = 0.7f;

// A big star leaps from the block, swings wide and spins down into its slot.
core::MotionData StarMotion() {
    return {.CurveXOffset = ease::ThereAndBack,
            .CurveProgressRemap = ease::InOutQuad,
            .Duration = 0.8f,
            .RandomizeMotionRadius = 0.4f,
            .ScaleStart = 1.8f,
            .StartRandomAngle = 0,
            .RotationTargetAngle = 360};
}

}  // namespace

void StarView::Build(ui::Node& root) {
    _inactiveStar = kit::Icon(root, "star_empty", kStarSize);
    _recommendedStar = kit::Icon(root, "star", kStarSize);
    _recommendedStar->Tint = Color::White().WithAlpha(0.4f);
    _activeStar = kit::Icon(root, "star", kStarSize);
    _activeStar->Owner().SetName("ActiveStar");
    _sparkles = kit::Sparkles(root);
    SetActive(false, false, false);
}

void StarView::SetActive(bool active, bool animated, bool isRecommended) {
    auto& star = _activeStar->Owner();
    // The pop and the sparkles mark the change from hidden to lit, so this test must come before
    // SetActive below. Setting a lit star again replays nothing.
    if (active && animated && !star.ActiveSelf()) {
        tween::ScaleTo(star.SetLocalScale(1.5f), 1, 0.5f, ease::OutElastic);
        _sparkles->Play();
    }
    star.SetActive(active);
    _inactiveStar->Owner().SetActive(!active);
    _recommendedStar->Owner().SetActive(isRecommended);
}

void StarComponent::Build(ui::Node& root) {
    for (std::size_t slot = 0; slot < _starView.size(); ++slot) {
        // With three slots the anchors are 1/3, 2/3 and 1, so the last star sits at the right end
        // of the bar.
        const Vec2 place(static_cast<float>(slot + 1) / static_cast<float>(_starView.size()), 0.5f);
        _starView[slot] = root.AddChild("Star " + std::to_string(slot)).SetAnchors(place, place).Add<StarView>();
    }
}

void StarComponent::SetActiveStars(int count, bool animate, int recommendedAmount) {
    for (int slot = 0; slot < std::ssize(_starView); ++slot) {
        // With a count of 1 and a recommendedAmount of 3, slot 0 is lit and slots 1 and 2 are
        // faint.
        _starView[slot]->SetActive(slot < count, animate, slot >= count && slot < recommendedAmount);
    }
}

void StarProgression::Build(ui::Node& root) {
    _bar = kit::Bar(root, root.Size(), theme::Gold);
}

void StarProgression::SetProgress(float progress) {
    // The old glide must stop first, or two would write the fill at once. The new one starts from
    // the fill shown now, even midway: from 0.2 to 0.6, a share of 0.5 gives 0.4.
    _glide.Kill();
    _glide = tween::Run(Owner(), 0.3f, ease::OutQuad, [this, from = _bar->FillAmount(), progress](float share) {
        _bar->SetFillAmount(std::lerp(from, progress, share));
    });
}

void TileProgressView::Build(ui::Node& root) {
    auto& track = root.AddChild("Stars").SetSize(kBarSize).SetAnchors(anchor::Top, anchor::Top);
    track.SetAnchoredPosition({-kStarSize / 4, -layout::kStarsFromTop});
    _starsProgress = track.Add<StarProgression>();
    _starComponent = track.Add<StarComponent>();

    _wellDoneBanner = Shared(&root.AddChild("WellDone").SetSize({600, 144}).SetAnchors(anchor::Top, anchor::Top));
    _wellDoneBanner->SetAnchoredPosition({0, -layout::kStarsFromTop - 170}).SetActive(false);
    _wellDoneBanner->Add<ui::Box>(theme::Raised(theme::Red, 72));
    kit::TextIn(*_wellDoneBanner, {520, 120}, "Well done!", theme::OnColor(theme::Huge, theme::Red))
        ->Owner()
        .SetAnchoredPosition({0, 6});
}

void TileProgressView::SetIsWellDone(bool isWellDone) {
    // Asking for the state already shown does nothing, so the banner does not pop in twice.
    if (isWellDone == _wellDoneBanner->ActiveSelf()) {
        return;
    }
    _wellDoneAnimation.Kill();
    _wellDoneBanner->SetActive(isWellDone);
    if (isWellDone) {
        _wellDoneAnimation =
            tween::ScaleTo(_wellDoneBanner->SetLocalScale(0), 1, kWellDoneSeconds, ease::OutBack).OnComplete([this] {
                WellDoneAnimationComplete();
            });
    }
}

std::vector<hud::BesierPointInput> TileProgressView::StarInputs() const {
    std::vector<hud::BesierPointInput> inputs;
    for (const auto& star : _starComponent->StarViews()) {
        inputs.push_back(hud::PointOf(star->Owner()));
    }
    return inputs;
}

hud::AtoBDataExtended TileProgressView::PrepareDataToAnimate(int starIndex, const SceneObject& startFlyPlace) const {
    hud::AtoBDataExtended flight;
    flight.count = 1;
    // An index without a slot makes at() throw std::out_of_range.
    flight.segment = hud::AtoBUtiles::CalculateSegment(hud::PointOf(startFlyPlace), StarInputs().at(starIndex));
    flight.movingObject = [](SceneObject& parent) -> SceneObject& {
        return kit::Icon(parent, "star", kStarSize)->Owner();
    };
    flight.motionData = std::make_shared<core::MotionData>(StarMotion());
    return flight;
}

}  // namespace brim::tiles
