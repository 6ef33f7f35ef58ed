/*
 * Registers the ad settings as one loaded instance, the network and the service that plays its
 * ads, and the rewards and video limits per request.
 */
#include "services/ads/ads_installer.h"

#include "engine/resources/resources.h"
#include "platform/ad_network.h"
#include "services/ads/iron_source_service.h"
#include "services/ads/map_video_limits.h"
#include "services/ads/video_rewards.h"

namespace brim::services {

void InstallAds(Container& application) {
    application.BindInstance(resources::LoadSettings<RewardedVideoSettings>("rewarded_video"));
    application.BindSelf<platform::AdNetwork>();
    application.Bind<frame::IService, IVideoRewardService>().To<IronSourceService>();

    application.BindPerRequest<CoinsVideoReward, EnergyVideoReward, HomesteadTokensVideoReward, EmptyReward>();
    // This reward is bound behind IVideoReward with an id, so whoever asks for it must name both.
    application.Bind<IVideoReward>().To<FreeDecorationsReward>().PerRequest().WithId("FreeDecorations");
    application.BindPerRequest<MapVideoLimits>();
}

}  // namespace brim::services
