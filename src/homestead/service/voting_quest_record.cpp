/*
 * Looks up the Homestead quest id in the saved player progress and builds mission ids for
 * analytics with the shared helper.
 */
#include "homestead/service/voting_quest_record.h"

#include "core/game_feature.h"
#include "homestead/model/homestead_feature_data.h"
#include "homestead/service/homestead_analytics.h"

namespace brim::homestead {

// Gives 0 when there is no progress data, no entry under the feature's name, or an entry of
// another type.
int HomesteadVotingQuestRecord::SavedQuestId() const {
    const auto record = _progress->ProgressData();
    const auto* saved = record ? Find(record->FeaturesData, NameOf(core::GameFeature::Homestead)) : nullptr;
    const auto homestead = saved ? std::dynamic_pointer_cast<HomesteadFeatureData>(*saved) : nullptr;
    return homestead ? homestead->QuestId : 0;
}

std::string HomesteadVotingQuestRecord::AnalyticsMissionId(const std::string& campaignId, int missionId) const {
    return HomesteadAnalyticsHelper::GetMissionId(campaignId, missionId);
}

}  // namespace brim::homestead
