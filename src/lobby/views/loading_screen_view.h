#pragma once

#include "engine/anim/tween.h"
#include "hud/views/loading_screen_contract.h"

namespace brim::lobby {

// It keeps taking input through the whole of its fade-out.
class LoadingScreenView final : public Component, public hud::ILoadingScreenView {
public:
    static constexpr auto LoadingScreenDefaultText = "Loading";
    static constexpr float AnimationTimeInSeconds = 0.5f;

    bool IsShown() const override { return _isShown; }
    bool IsCovering() const override { return Owner().ActiveSelf(); }
    void SetActive(bool isActive) override { isActive ? Show(false) : Hide(false); }
    void SetActiveAnimated(bool isActive) override { isActive ? Show(true) : Hide(true); }

protected:
    void Build(ui::Node& root) override;

private:
    void Show(bool animated);
    void Hide(bool animated);

    Tween _fade;
    bool _isShown = false;
};

// The game's emblem over its name.
ui::Node& AddLogo(ui::Node& parent);

// Begins to make the emblem, away from the main thread, at the size at which the logo is drawn on a screen of the
// current size. The logo is the first picture of all, so it can be made while the window opens.
void PrepareLogo();

}  // namespace brim::lobby
