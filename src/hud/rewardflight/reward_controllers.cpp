/*
 * Takes a reward through two stages: a credit to its model, then a flight during which its
 * counters catch up. MainAtoBRewardController credits through SilentApplyRewardController, holds
 * the amount in RewardsInFlight and waits for a launch event. The launch swaps that hold for one
 * owned by LaunchAtoBRewardController, which lowers it as copies land. Counters are given the
 * balance less what is held, so a hold has to change before the counters are written.
 */
#include "hud/rewardflight/reward_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/text/number_format.h"
#include "hud/rewardflight/atob_controller.h"

namespace brim::hud {
namespace {

// Gives the first model with this id, or null, which the callers check for.
std::shared_ptr<core::IAtoBRewardModel> ModelFor(const std::vector<std::shared_ptr<core::IAtoBRewardModel>>& models,
                                                 int rewardId) {
    const auto found = std::ranges::find(models, rewardId, &core::IAtoBRewardModel::RewardId);
    return found == models.end() ? nullptr : *found;
}

// Every counter of the type, showing or not: a hidden one would otherwise come back with the old balance.
void ShowOnCounters(const std::vector<std::shared_ptr<IAtoBRewardView>>& views, const core::IAtoBRewardModel& model) {
    // With a balance of 150 and 50 still held, the counters show 100.
    const double shown = RewardsInFlight::Current().Shown(model.RewardId(), model.GetRewardedResourceValue());
    for (const auto& view : views) {
        if (view->RewardId() == model.RewardId()) {
            view->SetResourceAmount(shown);
        }
    }
}

}  // namespace

void MainAtoBRewardController::OnStart() {
    FailOnError(CreateAndAddController<SilentApplyRewardController>(Reward()));
    _unlaunched.emplace(Reward().Id, static_cast<double>(Reward().Amount));
}

// A hold that is still here means no launch came. It is dropped before the counters are written,
// or they would go on showing the balance without this reward.
void MainAtoBRewardController::OnStop() {
    if (_unlaunched) {
        _unlaunched.reset();
        if (const auto model = ModelFor(_models, Reward().Id)) {
            ShowOnCounters(_views, *model);
        }
    }
}

bool MainAtoBRewardController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* launch = event.As<LaunchAtoBRewardEvent>();
    if (launch && launch->AtoBRewardData && launch->AtoBRewardData->Id == Reward().Id) {
        FailOnError(Launch(*launch->AtoBRewardData));
        return true;
    }
    // This kind of launch brings only an id and a starting point, so amount, motion and moving
    // object come from our own reward, which must then be an AtoBRewardData.
    const auto* own = std::get_if<core::AtoBRewardData>(&_reward);
    if (launch && own && launch->AtoBLaunchData && launch->AtoBLaunchData->Id == own->Id) {
        FailOnError(
            Launch({own->Amount, own->MotionData, own->Id, launch->AtoBLaunchData->InputPointA, own->MovingObject}));
        return true;
    }
    return false;
}

// The spelled-out return type makes the visitor hand back a reference into _reward; a deduced one
// would return a copy that dies with the call.
const core::RewardData& MainAtoBRewardController::Reward() const {
    return std::visit([](const core::RewardData& reward) -> const core::RewardData& { return reward; }, _reward);
}

Task<> MainAtoBRewardController::Launch(core::AtoBRewardData flight) {
    // The flight holds the reward back from here, and gives it to the counter as it lands.
    _unlaunched.reset();
    co_await CreateAndAddController<LaunchAtoBRewardController>(std::move(flight));
    // A stop may arrive during the flight; only a controller that is still running completes
    // itself.
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

void SilentApplyRewardController::OnStart() {
    if (const auto model = ModelFor(_models, _reward.value().Id)) {
        model->ApplyReward(static_cast<double>(_reward->Amount));
    } else {
        Logger.Error("AtoBRewardModel is Null");
    }
    Complete();
}

Task<> LaunchAtoBRewardController::Run() {
    _model = ModelFor(_models, _reward.value().Id);
    if (!_model) {
        Logger.Error("AtoBRewardModel Null");
    }
    const auto view = std::ranges::find_if(
        _views, [this](const auto& each) { return each->RewardId() == _reward->Id && each->IsActiveReward(); });
    if (view == _views.end()) {
        Logger.Error("AtoBRewardView Null");
    } else if (_model) {
        _view = *view;
        _notLanded.emplace(_reward->Id, static_cast<double>(_reward->Amount));
        co_await CreateAndAddController<AtoBController>(PlanFlight());
    }
    // Reached without a model or a showing counter too, so whoever awaits this controller is not
    // left hanging.
    ReportApplied();
    Complete();
}

void LaunchAtoBRewardController::OnStop() {
    OnCompleteAllItems();
    ReportApplied();
}

// Needs _view to be set, since the end of the path is read from it.
AtoBDataExtended LaunchAtoBRewardController::PlanFlight() {
    AtoBDataExtended flight;
    flight.count = static_cast<int>(std::clamp<std::int64_t>(_reward->Amount, 0, MaximumRewardParticles));
    flight.movingObject = _reward->MovingObject;
    flight.motionData = _reward->MotionData;
    flight.segment = AtoBUtiles::CalculateSegment({_reward->InputPointA}, {InputPointB()});
    // The flight is our child, and calls nobody back once it has been stopped.
    flight.onCompleteItem = [this] { OnCompleteItem(); };
    flight.onCompleteAllItems = [this] { OnCompleteAllItems(); };
    // A reward of 12 flies as 5 copies worth ceil(12 / 5) = 3 each, so the hold goes 9, 6, 3, 0,
    // -3 before it is dropped. The max keeps an amount of 0 from dividing by zero.
    _counting =
        RewardAnimationItem(TruncateToInt(std::ceil(static_cast<float>(_reward->Amount) / std::max(flight.count, 1))));
    return flight;
}

// The counter rises by a step from the balance it showed, whatever else has been credited meanwhile.
void LaunchAtoBRewardController::OnCompleteItem() {
    // The count starts at minus the amount, so its negation is what has yet to land.
    _notLanded->Set(-_counting.GetNextStepReward(0, _reward->Amount));
    _view->SetResourceAmount(RewardsInFlight::Current().Shown(_reward->Id, _model->GetRewardedResourceValue()));
}

// Runs after the last landing and again on stop, which is harmless: an empty hold resets to
// nothing and the counters get the same sum afresh.
void LaunchAtoBRewardController::OnCompleteAllItems() {
    _notLanded.reset();
    if (_model) {
        ShowOnCounters(_views, *_model);
    }
}

// The flag lets both Run and OnStop call this while the model hears of the reward at most once.
void LaunchAtoBRewardController::ReportApplied() {
    if (_model && !std::exchange(_reported, true)) {
        _model->Applied(*_reward);
    }
}

}  // namespace brim::hud
