#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "frame/service.h"

namespace brim::services {

// Analytics take these by name.
enum class AdTypes { interstitial, rewarded_video, Banner };

constexpr auto EnumEntries(AdTypes) {
    using enum AdTypes;
    return std::to_array<EnumEntry>(
        {{interstitial, "interstitial"}, {rewarded_video, "rewarded_video"}, {Banner, "Banner"}});
}

// Plays one ad at a time; a play that is asked for meanwhile waits its turn. None of these fails.
class IVideoRewardService : public virtual frame::IService {
public:
    virtual bool HasRewardedVideoAvailable(const std::string& placement) = 0;

    // True when the video was watched to its reward.
    virtual Task<bool> PlayVideo(std::string placement) = 0;

    // True when the player clicked the ad.
    virtual Task<bool> PlayInterstitial(std::string placement) = 0;
};

}  // namespace brim::services
