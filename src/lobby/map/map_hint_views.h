#pragma once

#include <optional>

#include "engine/kit/kit.h"
#include "lobby/map/map_hints_contract.h"

namespace brim::hud {
class UIAppearance;
}

namespace brim::lobby {

class TutorialTipHand;

// A line of text and a hand. The pointer goes through it.
class MapTilesIndicatorView final : public Component, public IMapTilesIndicatorView {
public:
    static constexpr float FadeDuration = 1;
    static constexpr float FadeDelayDuration = 5;
    static constexpr float TipHandAngels = 180;

    bool IsActivated() const override { return Owner().ActiveInHierarchy(); }
    void FadeIn(Vec3 tipHandPosition) override { Appear(tipHandPosition, 0); }
    void FadeInWithDelay() override { Appear(Vec3(0), FadeDelayDuration); }
    void FadeOut() override;
    void Deactivate() override;

protected:
    void Build(ui::Node& root) override;
    void LateUpdate() override;

private:
    void Appear(Vec3 tipHandPosition, float delay);
    void Point(Vec3 at);

    std::shared_ptr<TutorialTipHand> _tutorialTipHand;
    std::optional<Vec3> _onPlan;  // Where the hand points, on the map's plan.
    Vec3 _pointedAt{0};
    bool _isFadingOut = false;
};

// Slides in from the side in three beats: the ribbon, its icon, its text.
class MapUnlockedWidget final : public Component, public IMapUnlockedWidget {
public:
    void SetActive(bool isActive) override;
    void SetActiveAnimated(bool isActive) override;

protected:
    void Build(ui::Node& root) override;

private:
    kit::Button _button;
    std::shared_ptr<hud::UIAppearance> _uiAppearance;
    std::shared_ptr<ui::Node> _ribbon;
    std::shared_ptr<ui::Node> _text;
    std::shared_ptr<ui::Node> _icon;
};

}  // namespace brim::lobby
