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
    ClearUnrewardedWatch();
    if (rewarded) {
        IncreasePlayCount();
    }
    co_return rewarded;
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
void VideoRewardBase<TResult>::ClearUnrewardedWatch() {
    _localStorage->SetData(UnrewardedWatchKey(), false);
}

template <std::derived_from<IVideoRewardResult> TResult>
int VideoRewardBase<TResult>::GetDateCount(DateTime date) const {
    return _localStorage->GetData<CountsByDay>(PlayCountPerDateKey())[date];
}

template <std::derived_from<IVideoRewardResult> TResult>
void VideoRewardBase<TResult>::IncreasePlayCount() {
    _localStorage->SetData(PlayCountPerDateKey(), CountsByDay{{DateTime::Now().Date(), CountCurrentDate() + 1}});
}

template class VideoRewardBase<CoinsRewardResult>;
template class VideoRewardBase<EnergyRewardResult>;
template class VideoRewardBase<HomesteadTokensRewardResult>;
template class VideoRewardBase<VideoReward::EmptyRewardResult>;

}  // namespace brim::services
