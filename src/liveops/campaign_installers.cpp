/*
 * Gathers the campaigns' separate installers into one call for each level, so that the callers
 * need not know the single campaigns. Services go into the application container, while banners
 * and scene parts go into a scene context. CampaignRecords adds the table that ties each kind of
 * campaign progress to a key and a type name.
 */
#include "liveops/campaign_installers.h"

#include <array>

#include "liveops/crm/crm_installer.h"
#include "liveops/halloween/halloween_feature_progress_data.h"
#include "liveops/halloween/halloween_installer.h"
#include "liveops/luckystar/lucky_star_feature_progress_data.h"
#include "liveops/luckystar/lucky_star_installer.h"
#include "liveops/vododezeru/vodod_ezeru_installer.h"
#include "liveops/vododezeru/vodod_ezeru_v2_feature_progress_data.h"
#include "liveops/zizariri/ziza_riri_feature_progress_data.h"
#include "liveops/zizariri/ziza_riri_installer.h"

namespace brim::liveops {
namespace {

// Returns the same type for every T, which lets the array below deduce its element type.
template <class T>
engine::UnionCase Case(int key, std::string_view typeName) {
    return engine::UnionCase::Of<progress::IFeatureData, T>(key, typeName);
}

}  // namespace

// The CRM campaigns have no call here; they are installed with the scenes only.
void InstallCampaigns(Container& application) {
    InstallZizaRiri(application);
    InstallLuckyStar(application);
    InstallVododEzeru(application);
    InstallHalloween(application);
}

void InstallCampaignEntries(frame::SceneContext& scene) {
    InstallHalloweenBanner(scene);
}

void InstallCampaignScenes(frame::SceneContext& scene) {
    InstallCrmCampaignsScene(scene);
    InstallZizaRiriScene(scene);
    InstallLuckyStarScene(scene);
    InstallVododEzeruScene(scene);
    InstallHalloweenScene(scene);
}

std::span<const engine::UnionCase> CampaignRecords() {
    // Static, because the returned span only points at the array. The keys are written out and
    // don't follow the position: the fifth entry has key 7, so moving an entry doesn't change its
    // key. The type names are literals too, and stay as they are when a C++ class is renamed.
    static const std::array kCases{
        Case<ZizaRiriRegularFeatureProgressData>(
            0, "Brimvale.Feature.ZizaRiriRegular.Model.ZizaRiriRegularFeatureProgressData, Brimvale"),
        Case<LuckyStarFeatureProgressData>(1,
                                           "Brimvale.Feature.LuckyStar.Model.LuckyStarFeatureProgressData, Brimvale"),
        Case<VododEzeruV2FeatureProgressData>(
            2, "Brimvale.Feature.VododEzeruV2.Model.VododEzeruV2FeatureProgressData, Brimvale"),
        Case<HalloweenFeatureProgressData>(3,
                                           "Brimvale.Feature.Halloween.Model.HalloweenFeatureProgressData, Brimvale"),
        Case<ZizaRiriReskinFeatureProgressData>(
            7, "Brimvale.Feature.ZizaRiriReskin.Model.ZizaRiriReskinFeatureProgressData, Brimvale"),
    };
    return kCases;
}

}  // namespace brim::liveops
