/*
 * Declares the controller between the bottom bar's view and the lobby. The lobby's data comes in
 * through SetArg and waits in the controller until OnStart passes it, slot by slot, to the
 * widgets.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "hud/panels/bottom_panel_feature_slots.h"

namespace brim::hud {
class IBottomPanelView;
}

namespace brim::hud {

class IViewAudioManager;

// Runs the lobby's bottom bar: asks the lobby for the maps overview, opens the settings, and hosts the features'
// widgets.
class BottomPanelController final : public frame::ControllerBase,
                                    public frame::IControllerArgsProvider<BottomPanelData> {
public:
    BottomPanelController(std::shared_ptr<hud::IBottomPanelView> view, std::shared_ptr<IViewAudioManager> audio,
                          std::shared_ptr<const BottomPanelFeatureSlots> slots)
        : _view(std::move(view)), _audio(std::move(audio)), _slots(std::move(slots)) {}

    void SetArg(BottomPanelData data) override { _data = std::move(data); }

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void MapsButtonOnClicked();
    Task<> SettingsButtonOnClicked();

    const std::shared_ptr<hud::IBottomPanelView> _view;
    const std::shared_ptr<IViewAudioManager> _audio;
    const std::shared_ptr<const BottomPanelFeatureSlots> _slots;
    // Empty until SetArg is called. OnStart reads it once, so an argument that is set later starts
    // no widgets.
    std::optional<BottomPanelData> _data;
};

}  // namespace brim::hud
