/*
 * Two first-visit steps, a popup and a pointer at the pair, that remember in local storage that
 * they are done. The popup takes its showing and closing from its base class, while the pointing
 * step listens to the pair view and completes when a tile is chosen.
 */
#pragma once

#include "frame/local_storage.h"
#include "hud/popups/popup_controller.h"
#include "voting/core/voting_constants.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::voting {

// Explains voting on the first visit.
class VotingOtherIntroTutorialController final : public hud::PopupController<IVotingOtherIntroPopup> {
public:
    // Names a stored flag, so changing the text would show the intro again to players who have
    // already seen it.
    static constexpr const char* VotingOtherIntroTutorialStepPrefKey = "VotingOtherTutorial_Intro";

    VotingOtherIntroTutorialController(std::shared_ptr<hud::IAudioManager> audio,
                                       std::shared_ptr<IVotingOtherIntroPopup> popup,
                                       std::shared_ptr<frame::ILocalStorage> storage)
        : PopupController(std::move(audio), nullptr, std::move(popup)), _storage(std::move(storage)) {}

private:
    std::string PopupOpenSound() const override { return VoteAudioMap::CrmVote; }
    std::string PopupCloseSound() const override { return VoteAudioMap::EnterVote; }
    void OnStart() override;

    const std::shared_ptr<frame::ILocalStorage> _storage;
};

// Points at the pair until the player has cast a first vote.
class VotingOtherSelectTutorialController final : public frame::ControllerWithUnitResult {
public:
    // Must differ from the intro's key, or finishing one step would silence the other.
    static constexpr const char* VotingOtherSelectTutorialStepPrefKey = "VotingOtherTutorial_Select";

    VotingOtherSelectTutorialController(std::shared_ptr<IVotingOtherPairView> pairView,
                                        std::shared_ptr<frame::ILocalStorage> storage)
        : _pairView(std::move(pairView)), _storage(std::move(storage)) {}

private:
    void OnStart() override;
    void AddEventHandlers() override;
    // The handler holds a bare pointer to this controller, so it has to go before the controller
    // does.
    void RemoveEventHandlers() override { _pairView->TileChosen.RemoveAll(this); }

    const std::shared_ptr<IVotingOtherPairView> _pairView;
    const std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::voting
