#include "services/ads/video_rewards.h"

#include <array>
#include <map>

#include "frame/local_storage.h"
#include "progress/store/progress_data_service.h"
#include "services/ads/video_reward_service_contract.h"

namespace brim::services {
namespace {

using CountsByDay = std::map<DateTime, int>;

}  // namespace

template <std::derived_from<IVideoRewardResult> TResult>
Task<bool> VideoRewardBase<TResult>::ShowVideo() {
    SetUnrewardedWatch(true);
    const bool rewarded = co_await _videoRewardService->PlayVideo(Placement());
    if (rewarded) {
        // Written at once: from here on the prize is earned, and a game that ends before it is paid still owes it.
        _localStorage->SetData(RewardOwedKey(), true);
    } else {
        SetUnrewardedWatch(false);
    }
    co_return rewarded;
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::Paid() {
    const bool unmarked = false;
    const CountsByDay counts{{DateTime::Now().Date(), CountCurrentDate() + 1}};
    const std::array<frame::ILocalStorage::Entry, 3> marks{
        {{UnrewardedWatchKey(), unmarked}, {RewardOwedKey(), unmarked}, {PlayCountPerDateKey(), counts}}};
    _progress->SaveProgressWith(marks);
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::UnrewardedWatchPaid() {
    const bool unmarked = false;
    // A video that answered with its reward counts towards the day's cap however late it is paid, as it would have
    // as it answered; one that never answered does not.
    const CountsByDay counts{{DateTime::Now().Date(), CountCurrentDate() + 1}};
    const std::array<frame::ILocalStorage::Entry, 3> marks{
        {{UnrewardedWatchKey(), unmarked}, {RewardOwedKey(), unmarked}, {PlayCountPerDateKey(), counts}}};
    _progress->SaveProgressWith(std::span(marks).first(IsRewardOwed() ? 3 : 2));
}

template <std::derived_from<IVideoRewardResult> TResult>
bool VideoRewardBase<TResult>::HasRewardedVideoAvailable() const {
    return _videoRewardService->HasRewardedVideoAvailable(Placement());
}

template <std::derived_from<IVideoRewardResult> TResult>
bool VideoRewardBase<TResult>::HasUnrewardedWatch() const {
    return _localStorage->GetData<bool>(UnrewardedWatchKey());
}

template <std::derived_from<IVideoRewardResult> TResult>
bool VideoRewardBase<TResult>::IsRewardOwed() const {
    return _localStorage->GetData<bool>(RewardOwedKey());
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::SetUnrewardedWatch(bool isUnrewarded) {
    _localStorage->SetData(UnrewardedWatchKey(), isUnrewarded);
}

template <std::derived_from<IVideoRewardResult> TResult>
int VideoRewardBase<TResult>::GetDateCount(DateTime date) const {
    return _localStorage->GetData<CountsByDay>(PlayCountPerDateKey())[date];
}

template class VideoRewardBase<CoinsRewardResult>;
template class VideoRewardBase<EnergyRewardResult>;
template class VideoRewardBase<HomesteadTokensRewardResult>;
template class VideoRewardBase<VideoReward::EmptyRewardResult>;

}  // namespace brim::services
