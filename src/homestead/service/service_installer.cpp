/*
 * Registers the Homestead mode with the dependency container at two levels.
 * InstallHomesteadProject binds the loaded settings, the service and the models, while
 * InstallHomesteadCommon adds to a scene's own container the token bank for mission analytics and
 * the tutorial key formatter. Code elsewhere asks for the contracts, so an implementation can be
 * swapped here alone.
 */
#include "devtools/panel/debug_panel_contract.h"
#include "engine/resources/resources.h"
#include "frame/controllers/scene_context.h"
#include "homestead/homestead_installer.h"
#include "homestead/model/homestead_models.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/service/homestead_retention_scheduler.h"
#include "homestead/service/homestead_service.h"
#include "homestead/service/voting_quest_record.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::homestead {

void InstallHomesteadProject(Container& c) {
    c.BindInstance(resources::LoadSettings<HomesteadStaticData>("homestead"));
    c.BindInstance(resources::LoadSettings<HomesteadPopupsSettings>("homestead_popups"));
    c.BindInstance(resources::LoadSettings<HomesteadVotingSettings>("homestead_voting"));
    c.BindInstance(resources::LoadSettings<HomesteadEconomicGroupsConfig>("homestead_economy"));
    c.BindInstance(resources::LoadSettings<HomesteadNotificationConfig>("homestead_notifications"));

    c.Bind<IHomesteadAnalyticsService>().To<HomesteadAnalyticsService>();
    // The five contracts are bound in one call, so the mode's screens, campaign analytics, voting
    // and the currency gifts are all answered by the same class. A contract left out of the list
    // could not be resolved to it.
    c.Bind<frame::IGameService, IHomesteadService, services::IAnalyticsForCampaign, hud::IHomesteadCurrencyGifts,
           voting::IVotingQuest>()
        .To<HomesteadService>();
    c.Bind<voting::IVotingQuestRecord>().To<HomesteadVotingQuestRecord>();
    c.Bind<services::ILocalNotificationScheduler>().To<HomesteadRetentionLocalNotificationScheduler>().PerRequest();
    c.BindPerRequest<HomesteadCampaignStateMachine>();
    c.Bind<IHomesteadCurrencyModel, core::IAtoBRewardModel, devtools::IDebugTokenBalance>()
        .To<HomesteadCurrencyModel>();
    c.Bind<IHomesteadEconomicModel>().To<HomesteadEconomicModel>();
    c.Bind<IHomesteadFreeCardsModel, hud::IFreeCardsRecipient>().To<HomesteadFreeCardsModel>();
    c.Bind<IHomesteadMissionsBlocksModel>().To<HomesteadMissionsBlocksModel>();
    c.Bind<IHomesteadModel>().To<HomesteadModel>();
}

void InstallHomesteadCommon(frame::SceneContext& scene) {
    scene.Container().Bind<IHomesteadAnalyticsMissionTokensBank>().To<HomesteadAnalyticsMissionTokensBank>();
    // The formatter asks the service for the quest only when a key is built. It can be created at
    // any time, but asking it for a key throws unless the mode is active.
    scene.Container().BindSelf<HomesteadTutorialStepKeyFormatter>();
}

}  // namespace brim::homestead
