/*
 * Declares the records that voting reports, the service that sends them and the helpers that fill
 * in their rewards. A caller fills a record, using the helpers for the reward maps, and passes it
 * to the matching Send method. The records are plain data with zero or empty defaults, so a field
 * left unset is reported as such.
 */
#pragma once

#include "voting/core/voting_service_contract.h"

namespace brim::services {
// A forward declaration is enough here, as the service only holds a shared pointer to it.
class IAnalyticsService;
}

namespace brim::voting {

namespace VotingAnalyticsEventTypes {
inline constexpr const char* VotingStart = "Voting_Start";
inline constexpr const char* VotingEnd = "Voting_End";
inline constexpr const char* VotingReward = "Voting_Reward";
inline constexpr const char* VotingScoreReceived = "Voting_Score_Received";
}  // namespace VotingAnalyticsEventTypes

struct VotingStartAnalyticsData {
    int VotingGoal = 0;
    int VotingCount = 0;
    std::string TriggeredBy;
};

struct VotingEndResult {
    std::string WinUDID;
    std::string WinMission;
    float WinScore = 0;
    std::string WinLocation;
    std::string LoseUDID;
    std::string LoseMission;
    float LoseScore = 0;
    std::string LoseLocation;

    void Fields(FieldList& fields);
};

// Inherits the start's fields so that both events can write them with the same code.
struct VotingEndAnalyticsData : VotingStartAnalyticsData {
    VotingEndResult VotingOutcome;
};

// Amounts by the name of their kind.
using VotingRewardAnalyticsData = OrderedMap<std::string, double>;

struct VotingScoreReceivedAnalyticsData {
    float FakeVoteScore = 0;
    float VoteScore = 0;
    float FinalScore = 0;
    int PricingBucket = 0;
    std::string MissionId;
    int VotesReceived = 0;
    VotingRewardAnalyticsData ExtraRewards;
    bool IsSpecialRange = false;
    // Held in the record but not written to the event.
    int VotingCountDown = 0;
    float WinRatio = 0;
    std::string TriggeredBy;
};

// One reward in a mission's list. Unlike the summed map above, a list can hold several items of
// the same kind.
struct VotingAnalyticsRewardItem {
    std::string ItemType;
    double Amount = 0;

    void Fields(FieldList& fields);
};

// By bracket, as in "Score.4".
using VotingAnalyticsMissionRewards = OrderedMap<std::string, std::vector<VotingAnalyticsRewardItem>>;

// The sends return nothing, so a caller cannot learn from them whether an event went out.
class IVotingAnalyticsService {
public:
    virtual ~IVotingAnalyticsService() = default;

    virtual void SendVotingStartEvent(const VotingStartAnalyticsData& data) = 0;
    virtual void SendVotingEndEvent(const VotingEndAnalyticsData& data) = 0;
    virtual void SendVotingScoreReceivedEvent(const VotingScoreReceivedAnalyticsData& data) = 0;
    virtual void SendVotingRewardEvent(const VotingRewardAnalyticsData& data) = 0;
};

class VotingAnalyticsService : public Object, public IVotingAnalyticsService {
public:
    explicit VotingAnalyticsService(std::shared_ptr<services::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    void SendVotingStartEvent(const VotingStartAnalyticsData& data) override;
    void SendVotingEndEvent(const VotingEndAnalyticsData& data) override;
    void SendVotingScoreReceivedEvent(const VotingScoreReceivedAnalyticsData& data) override;
    void SendVotingRewardEvent(const VotingRewardAnalyticsData& data) override;

private:
    std::shared_ptr<services::IAnalyticsService> _analytics;
};

// Turns rewards into what analytics report. Amounts of one kind add up.
namespace VotingAnalyticsHelper {

// Whether the player took the reward, and did not just leave its offer. The fill below reads and clears it.
bool& CollectedReward();

// Adds to extraRewards without emptying it first, so pass a fresh map unless the sums should run
// on. Call it once for each reward, since the collected flag is gone afterwards.
void FillVotingReceivedExtraRewards(const VotingBonus& realReward, VotingRewardAnalyticsData& extraRewards,
                                    const IVotingService& votingService);
// Writes one entry for each score bracket that does not start at 0, and leaves other entries in
// the map alone.
void FillMissionRewards(const VoteRewardPromise& promises, VotingAnalyticsMissionRewards& missionRewards,
                        const IVotingService& votingService);
// Adds to data in the same way, but counts a card as 1 where the received rewards give its id.
void FillVoteOtherRewards(VotingRewardAnalyticsData& data, const std::vector<VotingOtherRewardData>& rewards,
                          const IVotingService& votingService);

}  // namespace VotingAnalyticsHelper
}  // namespace brim::voting
