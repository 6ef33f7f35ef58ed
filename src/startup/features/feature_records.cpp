// The features' records that the saved progress may hold. Each feature keeps its record class in its own folder; the
// campaigns list theirs beside their installers, and this file joins them with Homestead's and voting's, so that the
// progress record names none of them.

#include "startup/features/feature_records.h"

#include <algorithm>
#include <vector>

#include "homestead/model/homestead_feature_data.h"
#include "liveops/campaign_installers.h"
#include "progress/record/feature_data.h"
#include "voting/records/voting_feature_data.h"

namespace brim::startup {
namespace {

template <class T>
UnionCase Case(int key, std::string_view typeName) {
    return UnionCase::Of<progress::IFeatureData, T>(key, typeName);
}

std::vector<UnionCase> AllCases() {
    std::vector<UnionCase> cases{
        Case<homestead::HomesteadFeatureData>(4, "Brimvale.Feature.Homestead.Model.HomesteadFeatureData, Brimvale"),
        Case<voting::VotingFeatureData>(5, "Brimvale.Feature.Voting.Models.VotingFeatureData, Brimvale"),
    };
    const auto campaigns = liveops::CampaignRecords();
    cases.insert(cases.end(), campaigns.begin(), campaigns.end());
    std::ranges::stable_sort(cases, {}, &UnionCase::Key);
    return cases;
}

}  // namespace

// Keys and names are in players' saves: they never change, and key 6 stays free. The list is in key order.
void InstallFeatureRecords() {
    static const std::vector kCases = AllCases();
    progress::UseFeatureRecordClasses(kCases);
}

}  // namespace brim::startup
