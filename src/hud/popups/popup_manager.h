#pragma once

#include "engine/kit/kit.h"
#include "frame/scene/scene_singleton.h"
#include "hud/popups/popup_manager_contract.h"

namespace brim::hud {

// Each popup dims the screen by itself, so this backdrop is faint. It keeps the game out of reach between the popups
// of one flow.
class PopupManager final : public frame::SceneSingleton<PopupManager>, public IPopupManager {
public:
    void SetFadeActive(bool isActive) override { _fade->SetActive(isActive); }

protected:
    void Build(ui::Node& root) override {
        _fade = Shared(&kit::Blocker(root, theme::Night.WithAlpha(0.12f)));
        _fade->SetName("Fade");
        SetFadeActive(false);
    }

    void InternalInit() override {}
    void InternalOnDestroy() override {}

private:
    std::shared_ptr<ui::Node> _fade;
};

}  // namespace brim::hud
