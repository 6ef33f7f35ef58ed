#pragma once

#include "homestead/hud/finish_controllers.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

// The ending of a quest with voting: tiles that still wait for their score are made up for. It is not submitted
// while the server cannot say which those are.
class HomesteadVotingFinishBehaviourController final
    : public frame::ControllerWithResultBase<homestead::HomesteadFinishBehaviourResult> {
public:
    HomesteadVotingFinishBehaviourController(std::shared_ptr<homestead::IHomesteadService> service,
                                             std::shared_ptr<voting::IVotingService> voting)
        : _service(std::move(service)), _voting(std::move(voting)) {}

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    bool IsAnyTilePending() const;

    const std::shared_ptr<homestead::IHomesteadService> _service;
    const std::shared_ptr<voting::IVotingService> _voting;
};

class HomesteadVotingFailedFinishPopupController final : public homestead::HomesteadFailedFinishPopupController {
public:
    using HomesteadFailedFinishPopupController::HomesteadFailedFinishPopupController;
};

class HomesteadVotingCompensationController final
    : public hud::PrizeController,
      public frame::IControllerArgsProvider<voting::VotingCompensationRewardData> {
public:
    explicit HomesteadVotingCompensationController(std::shared_ptr<const hud::AtoBHelper> flights)
        : hud::PrizeController(std::move(flights)) {}

    void SetArg(voting::VotingCompensationRewardData reward) override { _reward = reward; }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    voting::VotingCompensationRewardData _reward;
};

class IHomesteadVotingCompensationPopupView : public virtual hud::IPopup, public virtual hud::IBesierPointable {
public:
    virtual void SetCoins(const std::string& text) = 0;
    virtual void SetPacks(const std::string& text) = 0;
};

class HomesteadVotingCompensationPopupController final
    : public hud::PopupController<IHomesteadVotingCompensationPopupView, hud::RVPopupControllerResult>,
      public frame::IControllerArgsProvider<voting::VotingCompensationRewardData> {
public:
    HomesteadVotingCompensationPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                               std::shared_ptr<homestead::IHomesteadAnalyticsService> analytics,
                                               std::shared_ptr<IHomesteadVotingCompensationPopupView> popup)
        : PopupController(std::move(audio), std::move(analytics), std::move(popup)) {}

    void SetArg(voting::VotingCompensationRewardData reward) override { _reward = reward; }

private:
    std::string TriggeredBy() const override {
        return homestead::HomesteadConstants::TriggeredByHomesteadVotingCompensation;
    }
    std::string PopupOpenSound() const override { return homestead::HomesteadAudioMap::GrandPrizeShow; }
    std::string PopupCloseSound() const override { return {}; }
    void OnStart() override;
    void FillAdditionalFields(hud::RVPopupControllerResult& result) override { result.Point = Popup->Point(); }

    voting::VotingCompensationRewardData _reward;
};

}  // namespace brim::homestead
