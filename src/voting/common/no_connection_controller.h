#pragma once

#include "hud/popups/popup_controller.h"
#include "voting/core/voting_constants.h"

namespace brim::voting {

class INoConnectionView : public virtual hud::IPopup {
public:
    virtual void SetDescription(std::string description) = 0;
};

// Says that the voting server cannot be reached. It may be given a text of the caller's own.
class NoConnectionController final : public hud::PopupController<INoConnectionView>,
                                     public frame::IControllerArgsProvider<std::string> {
public:
    NoConnectionController(std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<INoConnectionView> view)
        : PopupController(std::move(audio), nullptr, std::move(view)) {}

    void SetArg(std::string description) override { _description = std::move(description); }

private:
    std::string PopupOpenSound() const override { return VoteAudioMap::WoopsVote; }
    void OnStart() override {
        PopupController::OnStart();
        Popup->SetDescription(_description);
    }

    std::string _description = NoConnectionMessage::DefaultText;
};

}  // namespace brim::voting
