#pragma once

#include "engine/scene/scene_object.h"
#include "frame/view.h"
#include "hud/audio/audio_manager.h"

namespace brim::hud {

// How far the panel reaches up from the bottom edge, in canvas units.
inline constexpr float kBottomPanelHeight = 190;

// A button that is lit, and ignores presses, while the screen that it opens is showing.
class IActivatedButton {
public:
    virtual ~IActivatedButton() = default;
    virtual void SetIsActivated(bool isActivated) = 0;

    Event<> Clicked;
};

class IBottomPanelView : public virtual frame::IAnimatedView, public virtual hud::IViewAudioRequester {
public:
    virtual IActivatedButton& MapsButton() const = 0;
    virtual IActivatedButton& SettingsButton() const = 0;
};

class IBottomPanelTutorial {
public:
    virtual ~IBottomPanelTutorial() = default;

    virtual SceneObject& MapsOverviewButtonTransform() const = 0;
    virtual void MapsOverviewButtonSimulateClick() = 0;
};

}  // namespace brim::hud
