#pragma once

#include "homestead/hud/finish_controllers.h"
#include "hud/gifts/gift_recipients.h"
#include "hud/widgets/currency_formatter.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

// The ending of a quest with voting: scores that came in and were never collected are paid, and tiles that still
// wait for their score are made up for. It is not submitted while the server cannot say which those are.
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

// Collects every score of the quest that is ready and was left uncollected, and pays its coins and energy with one
// popup. Tokens and cards buy decorations for the quest that is over, and an offer needs them: those are not paid.
class HomesteadVotingUnclaimedPrizeController final : public frame::ControllerWithUnitResult {
public:
    explicit HomesteadVotingUnclaimedPrizeController(std::shared_ptr<voting::IVotingService> voting)
        : _voting(std::move(voting)) {}

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    const std::shared_ptr<voting::IVotingService> _voting;
};

// Shows the coins and energy of the ending's scores once they are paid, then flies them to their counters.
class HomesteadVotingUnclaimedPrizePaidController final
    : public frame::ControllerWithUnitResult,
      public frame::IControllerArgsProvider<voting::VotingCompensationRewardData> {
public:
    explicit HomesteadVotingUnclaimedPrizePaidController(std::shared_ptr<const hud::AtoBHelper> flights)
        : _flights(std::move(flights)) {}

    void SetArg(voting::VotingCompensationRewardData paid) override { _paid = paid; }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    Task<> FlyFrom(Vec3 start);

    const std::shared_ptr<const hud::AtoBHelper> _flights;
    voting::VotingCompensationRewardData _paid;
};

// The ending's scores whose answer was lost are paid at a later launch, with the gifts: they say so then, as the
// ending would have.
class HomesteadLatePrizeTeller final : public Object, public hud::ILatePrizeTeller {
public:
    Task<bool> Tell(frame::ControllerBase& host, progress::UnansweredClaim claim) override;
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

// Shows the coins and energy that a quest's ending has paid, and gives where their flights start.
template <class TView>
class HomesteadVotingPrizePopupController
    : public hud::PopupController<TView, hud::RVPopupControllerResult>,
      public frame::IControllerArgsProvider<voting::VotingCompensationRewardData> {
    using Base = hud::PopupController<TView, hud::RVPopupControllerResult>;

public:
    HomesteadVotingPrizePopupController(std::shared_ptr<hud::IAudioManager> audio,
                                        std::shared_ptr<homestead::IHomesteadAnalyticsService> analytics,
                                        std::shared_ptr<TView> popup)
        : Base(std::move(audio), std::move(analytics), std::move(popup)) {}

    void SetArg(voting::VotingCompensationRewardData reward) override { _reward = reward; }

private:
    std::string PopupOpenSound() const override { return homestead::HomesteadAudioMap::GrandPrizeShow; }
    std::string PopupCloseSound() const override { return {}; }
    void OnStart() override {
        Base::OnStart();
        this->Popup->SetCoins(hud::CurrencyFormatter::Format(_reward.Coins));
        this->Popup->SetPacks(std::to_string(_reward.Packs));
    }
    void FillAdditionalFields(hud::RVPopupControllerResult& result) override { result.Point = this->Popup->Point(); }

    voting::VotingCompensationRewardData _reward;
};

class HomesteadVotingCompensationPopupController final
    : public HomesteadVotingPrizePopupController<IHomesteadVotingCompensationPopupView> {
public:
    using HomesteadVotingPrizePopupController::HomesteadVotingPrizePopupController;

private:
    std::string TriggeredBy() const override {
        return homestead::HomesteadConstants::TriggeredByHomesteadVotingCompensation;
    }
};

class IHomesteadVotingUnclaimedPrizePopupView : public virtual IHomesteadVotingCompensationPopupView {};

class HomesteadVotingUnclaimedPrizePopupController final
    : public HomesteadVotingPrizePopupController<IHomesteadVotingUnclaimedPrizePopupView> {
public:
    using HomesteadVotingPrizePopupController::HomesteadVotingPrizePopupController;
};

}  // namespace brim::homestead
