#pragma once

#include "engine/kit/kit.h"
#include "hud/audio/audio_manager.h"
#include "hud/widgets/ui_appearance.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::tiles {

// Leads from a tile back to the map. Its tooltip, which a finished tile shows, is a second way to press it.
class TileBackButtonView final : public Component,
                                 public ITileBackButtonView,
                                 public ITileBackButtonTutorial,
                                 public hud::IViewAudioRequester {
public:
    void SetActive(bool isActive) override { Show(isActive, false); }
    void SetActiveAnimated(bool isActive) override { Show(isActive, true); }

    bool IsTooltipVisible() const override { return _goToMapButton->Owner().ActiveSelf(); }
    void SetIsTooltipVisible(bool isVisible) override;

    // With its tooltip, both ways to press it.
    ui::Node& Transform() const override { return IsTooltipVisible() ? *_reach : _button->Owner(); }
    const kit::Button& Button() const { return _button; }
    void SetViewAudioManager(std::shared_ptr<hud::IViewAudioManager> audio) override {
        _viewAudioManager = std::move(audio);
    }

protected:
    void Build(ui::Node& root) override;

private:
    void Show(bool isActive, bool animated);
    void OnClick();

    kit::Button _button;
    kit::Button _goToMapButton;
    std::shared_ptr<ui::Node> _reach;
    std::shared_ptr<hud::UIAppearance> _appearance;
    std::shared_ptr<hud::IViewAudioManager> _viewAudioManager;
};

}  // namespace brim::tiles
