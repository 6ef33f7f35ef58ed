// The features' records that the saved progress may hold. Each feature keeps its record class in its own folder; the
// list of them is here, beside the installers, so that the progress record names none of them.

#include "homestead/model/homestead_feature_data.h"
#include "liveops/halloween/halloween_feature_progress_data.h"
#include "liveops/luckystar/lucky_star_feature_progress_data.h"
#include "liveops/vododezeru/vodod_ezeru_v2_feature_progress_data.h"
#include "liveops/zizariri/ziza_riri_feature_progress_data.h"
#include "progress/record/feature_data.h"
#include "voting/records/voting_feature_data.h"

namespace brim::engine {
namespace {

template <class T>
UnionCase Case(int key, std::string_view typeName) {
    return UnionCase::Of<progress::IFeatureData, T>(key, typeName);
}

}  // namespace

// Keys and names are in players' saves: they never change, and key 6 stays free.
std::span<const UnionCase> ShapeFor<std::shared_ptr<progress::IFeatureData>>::Cases() const {
    using namespace liveops;
    static const std::array kCases{
        Case<ZizaRiriRegularFeatureProgressData>(
            0, "Brimvale.Feature.ZizaRiriRegular.Model.ZizaRiriRegularFeatureProgressData, Brimvale"),
        Case<LuckyStarFeatureProgressData>(1,
                                           "Brimvale.Feature.LuckyStar.Model.LuckyStarFeatureProgressData, Brimvale"),
        Case<VododEzeruV2FeatureProgressData>(
            2, "Brimvale.Feature.VododEzeruV2.Model.VododEzeruV2FeatureProgressData, Brimvale"),
        Case<HalloweenFeatureProgressData>(3,
                                           "Brimvale.Feature.Halloween.Model.HalloweenFeatureProgressData, Brimvale"),
        Case<homestead::HomesteadFeatureData>(4, "Brimvale.Feature.Homestead.Model.HomesteadFeatureData, Brimvale"),
        Case<voting::VotingFeatureData>(5, "Brimvale.Feature.Voting.Models.VotingFeatureData, Brimvale"),
        Case<ZizaRiriReskinFeatureProgressData>(
            7, "Brimvale.Feature.ZizaRiriReskin.Model.ZizaRiriReskinFeatureProgressData, Brimvale"),
    };
    return kCases;
}

}  // namespace brim::engine
