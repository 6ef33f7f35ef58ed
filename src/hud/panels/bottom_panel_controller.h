#pragma once

#include "frame/controllers/controller.h"

namespace brim::lobby {
class IBottomPanelView;
}

namespace brim::hud {

class IViewAudioManager;

// Runs the lobby's bottom bar: asks the lobby for the maps overview, and opens the settings.
class BottomPanelController final : public frame::ControllerBase {
public:
    BottomPanelController(std::shared_ptr<lobby::IBottomPanelView> view, std::shared_ptr<IViewAudioManager> audio)
        : _view(std::move(view)), _audio(std::move(audio)) {}

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void MapsButtonOnClicked();
    Task<> SettingsButtonOnClicked();

    const std::shared_ptr<lobby::IBottomPanelView> _view;
    const std::shared_ptr<IViewAudioManager> _audio;
};

}  // namespace brim::hud
