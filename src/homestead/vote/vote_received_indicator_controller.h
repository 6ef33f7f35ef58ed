#pragma once

#include "engine/scene/scene_object.h"
#include "frame/controllers/controller.h"
#include "frame/local_storage.h"
#include "frame/view.h"
#include "homestead/service/homestead_service_contract.h"
#include "hud/audio/audio_manager.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

class IVoteReceivedIndicatorView : public virtual frame::IView {
public:
    virtual SceneObject& Transform() const = 0;
    virtual SceneObject& TutorialPlaceholder() const = 0;
    // It comes in, stays a while and goes by itself, unless it is frozen.
    virtual void ShowIndicator() = 0;
    virtual void FreezeAnimator() = 0;
    virtual void UnfreezeAnimator() = 0;

    Event<> CheckClicked;
    Event<> IndicationShowed;
    Event<> IndicationHide;
};

// Tells the player in the main game that a tile's score is ready, and leads to Homestead from there. A reminder that
// comes while popups cover the screen waits for them to close, and counts only once it shows.
class VoteReceivedIndicatorController final : public frame::ControllerBase {
public:
    VoteReceivedIndicatorController(std::shared_ptr<homestead::IHomesteadService> service,
                                    std::shared_ptr<IVoteReceivedIndicatorView> view,
                                    std::shared_ptr<voting::IVotingService> voting,
                                    std::shared_ptr<hud::IAudioManager> audio)
        : _service(std::move(service)), _view(std::move(view)), _voting(std::move(voting)), _audio(std::move(audio)) {}

private:
    void OnStart() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    void OnRewardReady();
    Task<> ShowWhenUncovered();

    const std::shared_ptr<homestead::IHomesteadService> _service;
    const std::shared_ptr<IVoteReceivedIndicatorView> _view;
    const std::shared_ptr<voting::IVotingService> _voting;
    const std::shared_ptr<hud::IAudioManager> _audio;
    // From the reminder until the card has gone, when another reminder would show nothing new.
    bool _isBusy = false;
};

// The first time, holds the indicator on the screen and points at its button. The dimming would lie over a popup that
// is open meanwhile, so it steps aside until no popup is left.
class VotingTutorialController final : public frame::ControllerWithUnitResult {
public:
    VotingTutorialController(std::shared_ptr<frame::ILocalStorage> storage,
                             std::shared_ptr<homestead::IHomesteadService> service,
                             std::shared_ptr<IVoteReceivedIndicatorView> view)
        : _storage(std::move(storage)), _service(std::move(service)), _view(std::move(view)) {}

private:
    void OnStart() override;
    void OnStop() override;
    void ShowTutorial();
    Task<> PointAtIndicator();
    void FinishStep();

    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<homestead::IHomesteadService> _service;
    const std::shared_ptr<IVoteReceivedIndicatorView> _view;
    bool _isShown = false;
};

}  // namespace brim::homestead
