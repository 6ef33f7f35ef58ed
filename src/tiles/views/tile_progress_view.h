#pragma once

#include <array>

#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/rewardflight/besier_point_input.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::tiles {

// One star slot: empty, earned, or faintly lit as the one to go for.
class StarView : public Component {
public:
    void SetActive(bool active, bool animated, bool isRecommended);

protected:
    void Build(ui::Node& root) override;

private:
    kit::Image _activeStar;
    kit::Image _inactiveStar;
    kit::Image _recommendedStar;
    std::shared_ptr<ParticleSystem> _sparkles;
};

// The three slots, at the thirds of its object's width.
class StarComponent : public Component {
public:
    const auto& StarViews() const { return _starView; }
    void SetActiveStars(int count, bool animate, int recommendedAmount);

protected:
    void Build(ui::Node& root) override;

private:
    std::array<std::shared_ptr<StarView>, TileBuilderConstants::MaxStarsCount> _starView;
};

// A bar that glides to each new value, from empty each time it is shown.
class StarProgression : public Component {
public:
    void SetProgress(float progress);

protected:
    void Build(ui::Node& root) override;
    void OnEnable() override { _bar->SetFillAmount(0); }

private:
    std::shared_ptr<kit::ProgressBar> _bar;
    Tween _glide;
};

// The tile's progress and stars, and the banner of a finished tile.
class TileProgressView final : public frame::ViewComponent, public ITileProgressView {
public:
    void SetIsWellDone(bool isWellDone) override;
    Task<> AnimationResult() const override { return _animationTask.GetTask(); }
    void SetStarsProgress(float value) override { _starsProgress->SetProgress(value); }
    void SetStarsAmount(int amount, bool animate) override { _starComponent->SetActiveStars(amount, animate, 0); }
    hud::AtoBDataExtended PrepareDataToAnimate(int starIndex, const SceneObject& startFlyPlace) const override;

    std::vector<hud::BesierPointInput> StarInputs() const;

protected:
    void Build(ui::Node& root) override;

private:
    void WellDoneAnimationComplete() { std::exchange(_animationTask, {}).TrySetResult(); }

    std::shared_ptr<StarComponent> _starComponent;
    std::shared_ptr<StarProgression> _starsProgress;
    std::shared_ptr<ui::Node> _wellDoneBanner;
    Tween _wellDoneAnimation;
    TaskCompletionSource<> _animationTask;
};

}  // namespace brim::tiles
