#pragma once

#include <variant>
#include <vector>

#include "frame/controllers/controller.h"
#include "hud/rewardflight/atob_helper.h"
#include "hud/rewardflight/reward_view.h"
#include "hud/rewardflight/rewards_in_flight.h"

namespace brim::hud {

// Credits a reward as it starts, flies it when told from where, and completes once it has landed:
//
//     const auto reward = CreateAndAddController<MainAtoBRewardController>(_helper->GetInitData(50, Coins));
//     DispatchDivingEvent(LaunchAtoBRewardEvent(AtoBHelper::GetLaunchData(point, Coins)));
//     co_await reward;
//
// Crediting first keeps the balance right whatever happens to the animation; until the launch the counters of the
// type hold the reward back, and a reward that never flies is shown when the controller stops.
class MainAtoBRewardController final
    : public frame::ControllerWithUnitResult,
      public frame::IControllerArgsProvider<std::variant<core::RewardData, core::AtoBRewardData>> {
public:
    MainAtoBRewardController(std::vector<std::shared_ptr<core::IAtoBRewardModel>> models,
                             std::vector<std::shared_ptr<IAtoBRewardView>> views)
        : _models(std::move(models)), _views(std::move(views)) {}

    void SetArg(Args reward) override { _reward = std::move(reward); }

protected:
    void OnStart() override;
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    const core::RewardData& Reward() const;
    Task<> Launch(core::AtoBRewardData flight);

    const std::vector<std::shared_ptr<core::IAtoBRewardModel>> _models;
    const std::vector<std::shared_ptr<IAtoBRewardView>> _views;
    Args _reward = core::RewardData(0, static_cast<int>(progress::BrimfieldRewardTypes::None));
    std::optional<RewardsInFlight::Hold> _unlaunched;
};

// Credits a reward without telling its counter, and completes at once.
class SilentApplyRewardController final : public frame::ControllerWithUnitResult,
                                          public frame::IControllerArgsProvider<core::RewardData> {
public:
    explicit SilentApplyRewardController(std::vector<std::shared_ptr<core::IAtoBRewardModel>> models)
        : _models(std::move(models)) {}

    void SetArg(core::RewardData reward) override { _reward = reward; }

protected:
    void OnStart() override;

private:
    const std::vector<std::shared_ptr<core::IAtoBRewardModel>> _models;
    std::optional<core::RewardData> _reward;
};

// What a counter shows as the copies of one flight land. A step that was rounded up overshoots before the end.
class RewardAnimationItem {
public:
    explicit RewardAnimationItem(int increaseValue = 0) : _increaseValue(increaseValue) {}

    double GetNextStepReward(double resourceValue, std::int64_t rewardValue) {
        return resourceValue - static_cast<double>(rewardValue) +
               static_cast<double>(_increaseValue) * ++_increaseIndex;
    }

private:
    int _increaseIndex = 0;
    int _increaseValue;
};

// Flies a reward that is already credited to its counter, which counts up as the copies land. Until they have landed,
// every counter of the type holds back what is still on its way.
class LaunchAtoBRewardController final : public frame::ControllerWithUnitResult,
                                         public frame::IControllerArgsProvider<core::AtoBRewardData> {
public:
    static constexpr int MaximumRewardParticles = 5;

    LaunchAtoBRewardController(std::vector<std::shared_ptr<core::IAtoBRewardModel>> models,
                               std::vector<std::shared_ptr<IAtoBRewardView>> views)
        : _models(std::move(models)), _views(std::move(views)) {}

    void SetArg(core::AtoBRewardData reward) override { _reward = std::move(reward); }

protected:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;

private:
    Task<> Run();
    AtoBDataExtended PlanFlight();
    Vec3 InputPointB() const { return _view->APoint(); }
    void OnCompleteItem();
    void OnCompleteAllItems();
    void ReportApplied();

    const std::vector<std::shared_ptr<core::IAtoBRewardModel>> _models;
    const std::vector<std::shared_ptr<IAtoBRewardView>> _views;
    std::optional<core::AtoBRewardData> _reward;
    std::shared_ptr<core::IAtoBRewardModel> _model;
    std::shared_ptr<IAtoBRewardView> _view;
    RewardAnimationItem _counting;
    std::optional<RewardsInFlight::Hold> _notLanded;
    bool _reported = false;
};

}  // namespace brim::hud
