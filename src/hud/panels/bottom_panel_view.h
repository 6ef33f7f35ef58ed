/*
 * Holds the dock's view and the button that it is made of. ActivatedButton gives a ui button a
 * highlight and a switch that turns presses away while it is lit, and passes clicks on as the
 * contract's event. BottomPanelView makes two of them in Build, so its button accessors may be
 * used only after that.
 */
#pragma once

#include "engine/anim/animator.h"
#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/panels/bottom_panel_contract.h"

namespace brim::hud {

// Goes on an object that has a button.
class ActivatedButton final : public Component, public IActivatedButton {
public:
    explicit ActivatedButton(ui::Node& activatedImage) : _activatedImage(Shared(&activatedImage)) {}

    void SetIsActivated(bool isActivated) override;

protected:
    void Awake() override;

private:
    // Listeners thus need only IActivatedButton and never touch the ui button.
    void Click() { Clicked(); }

    std::shared_ptr<ui::Node> _activatedImage;
};

// The dock along the lobby's bottom edge. Its middle is left free for the voting widget.
class BottomPanelView final : public frame::ViewComponent, public IBottomPanelView, public IBottomPanelTutorial {
public:
    IActivatedButton& MapsButton() const override { return *_mapsButton; }
    IActivatedButton& SettingsButton() const override { return *_settingsButton; }
    void SetActiveAnimated(bool isActive) override;
    void SetViewAudioManager(std::shared_ptr<IViewAudioManager> audio) override { _audio = std::move(audio); }

    SceneObject& MapsOverviewButtonTransform() const override { return _mapsButton->Owner(); }
    // Raises the event directly, past the ui button. The sound and the listeners run as for a real
    // press, even while the button is lit and takes no pointer.
    void MapsOverviewButtonSimulateClick() override { _mapsButton->Clicked(); }

    // The free place between the two buttons.
    ui::Node& Middle() const { return *_middle; }

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<ActivatedButton> AddButton(ui::Node& dock, std::string caption, std::string_view icon, float x);
    void AddSlide(ui::Node& dock);
    void PlayClick();

    std::shared_ptr<Animator> _animator;
    std::shared_ptr<ActivatedButton> _mapsButton;
    std::shared_ptr<ActivatedButton> _settingsButton;
    std::shared_ptr<ui::Node> _middle;
    std::shared_ptr<IViewAudioManager> _audio;
};

}  // namespace brim::hud
