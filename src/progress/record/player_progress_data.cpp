/*
 * Implements the record's upkeep: storing a feature's data by its id, remembering a bounded run of
 * paid bonuses, and laying out the saved fields.
 */
#include "progress/record/player_progress_data.h"

#include <algorithm>

namespace brim::progress {

void PlayerProgressData::AddToFeatureData(const core::IFeature& feature, std::shared_ptr<IFeatureData> data) {
    // Replaces any record under this id. A pointer taken earlier then refers to an object that is
    // no longer saved.
    FeaturesData[feature.Id()] = std::move(data);
}

void PlayerProgressData::NotePaid(std::int64_t bonusId) {
    auto& paid = PaidClaims ? *PaidClaims : PaidClaims.emplace();
    // Removing the id first keeps it unique and makes it the latest: noting 5 in 5, 7, 9 gives 7,
    // 9, 5.
    std::erase(paid, bonusId);
    paid.push_back(bonusId);
    if (paid.size() > kPaidClaimsKept) {
        // Drops from the front, the oldest end: at 1001 ids one goes.
        paid.erase(paid.begin(), paid.end() - kPaidClaimsKept);
    }
}

bool PlayerProgressData::HasPaid(std::int64_t bonusId) const {
    // An id that has been dropped from the full list reads as unpaid again.
    return PaidClaims && std::ranges::find(*PaidClaims, bonusId) != PaidClaims->end();
}

// Positions 3 and 14 are reserved.
void PlayerProgressData::Fields(FieldList& fields) {
    fields("FeaturesData", FeaturesData);
    fields("SmtProgressData", SmtProgressData);
    fields("StarsCollected", StarsCollected);
    // The fields above take positions 0 to 2, so At(4) steps over 3. Later fields count on from
    // here, up to 13 for RewardVideoDates, and a field inserted between them would shift the rest.
    fields("LastDayPlayed", LastDayPlayed).At(4);
    fields("LastMapPlayed", LastMapPlayed);
    fields("GameWealth", GameWealth);
    fields("TilesPersistency", TilesPersistency);
    fields("WorldsPersistence", WorldsPersistence);
    fields("VisitedWorlds", VisitedWorlds);
    fields("CompletedWorlds", CompletedWorlds);
    fields("IsNotifyMe", IsNotifyMe);
    fields("RateUsAppeared", RateUsAppeared);
    fields("RewardVideoDates", RewardVideoDates);
    fields("CachedId", CachedId).At(15);
    fields("TutorialStep", TutorialStep);
    fields("TutorialActive", TutorialActive);
    fields("SessionIndex", SessionIndex);
    fields("IsAcceptGDPR", IsAcceptGDPR);
    fields("IsTileDataWasOptimized", IsTileDataWasOptimized).Unkeyed();
    fields("LastCompletedTilesForAD", LastCompletedTilesForAD).Unkeyed();
    fields("UnansweredClaims", UnansweredClaims).Unkeyed().OmitNull();
    fields("PaidClaims", PaidClaims).Unkeyed().OmitNull();
    fields("ServerCopyId", ServerCopyId).Unkeyed().OmitNull();
    fields("PendingCopyId", PendingCopyId).Unkeyed().OmitNull();
    fields("GaveWayTo", GaveWayTo).Unkeyed().OmitNull();
    fields("WrittenBy", WrittenBy).Unkeyed().OmitNull();
}

}  // namespace brim::progress
