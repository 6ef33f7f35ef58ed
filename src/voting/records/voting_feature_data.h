#pragma once

#include "progress/record/feature_data.h"
#include "voting/records/voting_pairs.h"

namespace brim::voting {

// A round of votes on other players' tiles, as far as it has got.
struct VotingOtherVotesProgressData {
    bool IsWithoutProgress = false;  // Fetched while the vote cap was 0.
    VotingPairsResponse Response;
    std::vector<VotePair> Votes;  // One for each pair, in their order.
    // The pairs are most of the saved record, and stay as they are while the votes are added.
    KeptTextOf<VotingPairsResponse> ResponseText;

    void Fields(FieldList& fields) {
        fields("IsWithoutProgress", IsWithoutProgress);
        fields("Response", Response).KeepsText(ResponseText);
        fields("Votes", Votes);
    }
};

// What voting keeps in the saved progress: the round that is held, and the state of the reward reminder.
struct VotingFeatureData : progress::IFeatureData {
    std::shared_ptr<VotingOtherVotesProgressData> VotesData;
    int WidgetShownTimes = 0;
    std::optional<std::string> LastVotingCompletedTileId;

    void Fields(FieldList& fields) {
        fields("VotesData", VotesData);
        fields("WidgetShownTimes", WidgetShownTimes).OnlyReadAt(1);
        fields("LastVotingCompletedTileId", LastVotingCompletedTileId).OnlyReadAt(2);
    }
};

}  // namespace brim::voting
