#include "homestead/vote/voting_finish_controllers.h"

#include "hud/widgets/currency_formatter.h"

namespace brim::homestead {

Task<> HomesteadVotingFinishBehaviourController::Run() {
    const bool isUpToDate = co_await _voting->UpdateUserProgress();
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (isUpToDate && !_service->IsRewardCollected()) {
        if (IsAnyTilePending()) {
            // In the same write as the payment: quitting at the popup must not earn it again.
            const auto compensation =
                CreateAndAddController<HomesteadVotingCompensationController>(_voting->GetCompensationReward());
            _service->SetRewardCollected();
            co_await compensation;
        } else if (!_service->IsAllMissionsCompleted()) {
            co_await CreateAndAddController<HomesteadVotingFailedFinishPopupController>();
        }
    }
    Complete(homestead::HomesteadFinishBehaviourResult(isUpToDate));
}

bool HomesteadVotingFinishBehaviourController::IsAnyTilePending() const {
    return _voting->IsActive() &&
           std::ranges::any_of(_voting->GetItemsStatus(), [](const voting::VoteItemStatus& tile) {
               return tile.status == voting::VoteItemStatusConstant::Pending;
           });
}

Task<> HomesteadVotingCompensationController::Run() {
    using enum progress::BrimfieldRewardTypes;
    Credit({{Coins, _reward.Coins}, {Packs, _reward.Packs}});
    const auto claim = co_await CreateAndAddController<HomesteadVotingCompensationPopupController>(_reward);
    if (!StopToken().stop_requested() && claim.IsCompleted()) {
        co_await FlyFrom(claim.Result().Point.Point);
    }
    Complete();
}

void HomesteadVotingCompensationPopupController::OnStart() {
    PopupController::OnStart();
    Popup->SetCoins(hud::CurrencyFormatter::Format(_reward.Coins));
    Popup->SetPacks(std::to_string(_reward.Packs));
}

}  // namespace brim::homestead
