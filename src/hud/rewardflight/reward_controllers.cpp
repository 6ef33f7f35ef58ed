#include "hud/rewardflight/reward_controllers.h"

#include <algorithm>
#include <cmath>

#include "engine/text/number_format.h"
#include "hud/rewardflight/atob_controller.h"

namespace brim::hud {
namespace {

std::shared_ptr<core::IAtoBRewardModel> ModelFor(const std::vector<std::shared_ptr<core::IAtoBRewardModel>>& models,
                                                 int rewardId) {
    const auto found = std::ranges::find(models, rewardId, &core::IAtoBRewardModel::RewardId);
    return found == models.end() ? nullptr : *found;
}

}  // namespace

void MainAtoBRewardController::OnStart() {
    FailOnError(CreateAndAddController<SilentApplyRewardController>(Reward()));
}

bool MainAtoBRewardController::HandleEvent(const frame::ControllerEvent& event) {
    const auto* launch = event.As<LaunchAtoBRewardEvent>();
    if (launch && launch->AtoBRewardData && launch->AtoBRewardData->Id == Reward().Id) {
        FailOnError(Launch(*launch->AtoBRewardData));
        return true;
    }
    const auto* own = std::get_if<core::AtoBRewardData>(&_reward);
    if (launch && own && launch->AtoBLaunchData && launch->AtoBLaunchData->Id == own->Id) {
        FailOnError(
            Launch({own->Amount, own->MotionData, own->Id, launch->AtoBLaunchData->InputPointA, own->MovingObject}));
        return true;
    }
    return false;
}

const core::RewardData& MainAtoBRewardController::Reward() const {
    return std::visit([](const core::RewardData& reward) -> const core::RewardData& { return reward; }, _reward);
}

Task<> MainAtoBRewardController::Launch(core::AtoBRewardData flight) {
    co_await CreateAndAddController<LaunchAtoBRewardController>(std::move(flight));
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
        co_await CreateAndAddController<AtoBController>(PlanFlight());
    }
    ReportApplied();
    Complete();
}

void LaunchAtoBRewardController::OnStop() {
    OnCompleteAllItems();
    ReportApplied();
}

AtoBDataExtended LaunchAtoBRewardController::PlanFlight() {
    AtoBDataExtended flight;
    flight.count = static_cast<int>(std::clamp<std::int64_t>(_reward->Amount, 0, MaximumRewardParticles));
    flight.movingObject = _reward->MovingObject;
    flight.motionData = _reward->MotionData;
    flight.segment = AtoBUtiles::CalculateSegment({_reward->InputPointA}, {InputPointB()});
    // The flight is our child, and calls nobody back once it has been stopped.
    flight.onCompleteItem = [this] { OnCompleteItem(); };
    flight.onCompleteAllItems = [this] { OnCompleteAllItems(); };
    _counting =
        RewardAnimationItem(TruncateToInt(std::ceil(static_cast<float>(_reward->Amount) / std::max(flight.count, 1))));
    return flight;
}

void LaunchAtoBRewardController::OnCompleteItem() {
    _view->SetResourceAmount(_counting.GetNextStepReward(_model->GetRewardedResourceValue(), _reward->Amount));
}

void LaunchAtoBRewardController::OnCompleteAllItems() {
    // Every counter of the type, showing or not: a hidden one would otherwise come back with the old balance.
    for (const auto& view : _views) {
        if (_model && view->RewardId() == _reward->Id) {
            view->SetResourceAmount(_model->GetRewardedResourceValue());
        }
    }
}

void LaunchAtoBRewardController::ReportApplied() {
    if (_model && !std::exchange(_reported, true)) {
        _model->Applied(*_reward);
    }
}

}  // namespace brim::hud
