#include "services/ads/video_rewards.h"

#include <map>

#include "frame/local_storage.h"
#include "services/ads/video_reward_service_contract.h"

namespace brim::services {
namespace {

using CountsByDay = std::map<DateTime, int>;

}  // namespace

template <std::derived_from<IVideoRewardResult> TResult>
Task<bool> VideoRewardBase<TResult>::ShowVideo() {
    SetUnrewardedWatch();
    const bool rewarded = co_await _videoRewardService->PlayVideo(Placement());
    if (!rewarded) {
        ClearUnrewardedWatch();
        co_return false;
    }
    // The caller pays at once, and the marks of the answer reach the file with that payment's save: a game killed
    // before it finds the video unanswered, and one killed after finds it paid and counted.
    ClearUnrewardedWatch(frame::ILocalStorage::Durability::WithNextWrite);
    IncreasePlayCount(frame::ILocalStorage::Durability::WithNextWrite);
    co_return true;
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
void VideoRewardBase<TResult>::SetUnrewardedWatch() {
    _localStorage->SetData(UnrewardedWatchKey(), true);
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::ClearUnrewardedWatch(frame::ILocalStorage::Durability durability) {
    _localStorage->SetData(UnrewardedWatchKey(), false, durability);
}

template <std::derived_from<IVideoRewardResult> TResult>
int VideoRewardBase<TResult>::GetDateCount(DateTime date) const {
    return _localStorage->GetData<CountsByDay>(PlayCountPerDateKey())[date];
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::IncreasePlayCount(frame::ILocalStorage::Durability durability) {
    _localStorage->SetData(PlayCountPerDateKey(), CountsByDay{{DateTime::Now().Date(), CountCurrentDate() + 1}},
                           durability);
}

template class VideoRewardBase<CoinsRewardResult>;
template class VideoRewardBase<EnergyRewardResult>;
template class VideoRewardBase<HomesteadTokensRewardResult>;
template class VideoRewardBase<VideoReward::EmptyRewardResult>;

}  // namespace brim::services
