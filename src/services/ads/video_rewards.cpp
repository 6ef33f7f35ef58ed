#include "services/ads/video_rewards.h"

#include <map>

#include "frame/local_storage.h"
#include "services/ads/video_reward_service_contract.h"

namespace brim::services {
namespace {

using CountsByDay = std::map<DateTime, int>;

}  // namespace

Task<bool> VideoRewardBase::ShowVideo() {
    SetUnrewardedWatch();
    const bool rewarded = co_await _videoRewardService->PlayVideo(Placement());
    ClearUnrewardedWatch();
    if (rewarded) {
        IncreasePlayCount();
    }
    co_return rewarded;
}

bool VideoRewardBase::HasRewardedVideoAvailable() const {
    return _videoRewardService->HasRewardedVideoAvailable(Placement());
}

bool VideoRewardBase::HasUnrewardedWatch() const {
    return _localStorage->GetData<bool>(UnrewardedWatchKey());
}

void VideoRewardBase::SetUnrewardedWatch() {
    _localStorage->SetData(UnrewardedWatchKey(), true);
}

void VideoRewardBase::ClearUnrewardedWatch() {
    _localStorage->SetData(UnrewardedWatchKey(), false);
}

int VideoRewardBase::GetDateCount(DateTime date) const {
    return _localStorage->GetData<CountsByDay>(PlayCountPerDateKey())[date];
}

void VideoRewardBase::IncreasePlayCount() {
    _localStorage->SetData(PlayCountPerDateKey(), CountsByDay{{DateTime::Now().Date(), CountCurrentDate() + 1}});
}

}  // namespace brim::services
