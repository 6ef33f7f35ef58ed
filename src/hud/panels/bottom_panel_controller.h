#pragma once

#include "frame/controllers/controller.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::hud {
class IBottomPanelView;
}

namespace brim::hud {

class IViewAudioManager;

// Runs the lobby's bottom bar: asks the lobby for the maps overview, opens the settings, and hosts the voting widget.
class BottomPanelController final : public frame::ControllerBase,
                                    public frame::IControllerArgsProvider<voting::VotingWidgetData> {
public:
    BottomPanelController(std::shared_ptr<hud::IBottomPanelView> view, std::shared_ptr<IViewAudioManager> audio)
        : _view(std::move(view)), _audio(std::move(audio)) {}

    void SetArg(voting::VotingWidgetData votingWidget) override { _votingWidget = std::move(votingWidget); }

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
    std::optional<voting::VotingWidgetData> _votingWidget;
};

}  // namespace brim::hud
