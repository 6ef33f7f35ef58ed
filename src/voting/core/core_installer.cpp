/*
 * Binds the voting services, their API and their analytics in the project's container, and loads
 * the voting settings as a ready instance.
 */
#include "engine/resources/resources.h"
#include "services/analytics/analytics_service_contract.h"
#include "voting/core/voting_service.h"
#include "voting/voting_installer.h"

namespace brim::voting {

void InstallVotingProject(Container& c) {
    c.BindInstance(resources::LoadSettings<VoteStaticData>("voting"));
    c.Bind<frame::IService, IVotingService>().To<VotingService>();
    // The reward and send-tile services are bound for VotingService alone, so another class that
    // needs them must go through it or change this binding.
    c.Bind<IVotingRewardService>().To<VotingRewardService>().PerRequest().OnlyFor<VotingService>();
    c.Bind<IVotingSendTileService>().To<VotingSendTileService>().PerRequest().OnlyFor<VotingService>();
    c.Bind<IVotingOtherService>().To<VotingOtherService>();
    c.Bind<IVotingApi>().To<VotingApi>();
    c.Bind<IVotingAnalyticsService>().To<VotingAnalyticsService>();
}

}  // namespace brim::voting
