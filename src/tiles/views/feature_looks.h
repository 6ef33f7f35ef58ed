#pragma once

#include <vector>

#include "core/game_feature.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "frame/view_component.h"
#include "tiles/views/tile_views_contract.h"

// The two views that a campaign may dress in its own way.
namespace brim::tiles {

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

    // The default sky, whose lower colour a celebration changes.
    const std::shared_ptr<ui::Box>& Gradient() const { return _gradient; }

protected:
    void Build(ui::Node& root) override;

private:
    FeatureLooks _looks;
    std::shared_ptr<ui::Box> _gradient;
};

// Rays behind a finished tile and confetti over it, played each time the effect is shown.
class WellDoneEffect final : public frame::ViewComponent, public IWellDoneEffect {
public:
    void SetActive(bool isActive) override { SetActive(isActive, {}); }
    void SetActive(bool isActive, const std::string& featureId) override;

protected:
    void Build(ui::Node& root) override;

private:
    FeatureLooks _looks;
};

}  // namespace brim::tiles
