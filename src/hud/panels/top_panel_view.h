#pragma once

#include "hud/panels/counter_views.h"
#include "hud/widgets/ui_appearance.h"

namespace brim::hud {

// The three counters along the top edge of the lobby and of the tile screen.
class TopPanelView final : public frame::ViewComponent, public ITopPanelView {
public:
    const std::shared_ptr<CoinsView>& Coins() const { return _coinsView; }
    const std::shared_ptr<BlockBoxView>& Energy() const { return _blockBoxView; }
    const std::shared_ptr<StarsView>& Stars() const { return _starsView; }

    Vec3 InputAPoint() const override { return {_currencyAppearance->Owner().WorldRect().Center(), 0}; }
    void SetVisibleOfComponent(TopPanelComponentType type, bool visible) override;
    void HideAllComponents() override;
    void SetActiveAnimated(bool isActive) override { _currencyAppearance->Show(isActive, true); }

    // Nothing on the panel can be pressed, so it has no sound to make.
    void SetViewAudioManager(std::shared_ptr<IViewAudioManager> /*audio*/) override {}

protected:
    void Build(ui::Node& root) override;
    void Update() override { DoUpdate(); }

private:
    std::shared_ptr<CoinsView> _coinsView;
    std::shared_ptr<BlockBoxView> _blockBoxView;
    std::shared_ptr<StarsView> _starsView;
    std::shared_ptr<hud::UIAppearance> _currencyAppearance;
};

// A total of stars that slides on and off the screen.
class UIAllStars final : public hud::UIAppearance {
public:
    UIAllStars(const Options& options, const SceneObject& textGO)
        : UIAppearance(options), _text(textGO.Get<ui::Label>()) {}

    void SetAllStarsText(std::string count);

private:
    kit::Label _text;
};

}  // namespace brim::hud
