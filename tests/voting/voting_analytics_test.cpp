/*
 * Pins down the JSON text of the voting analytics events. A table pairs a call on the service with
 * the text it must give, and one loop sends each case through a fresh service and recorder, so
 * that no event can show up in the result of another.
 */
#include "voting/core/voting_analytics.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/json_analytics.h"

namespace brim::voting {
namespace {

struct EventCase {
    std::string Name;
    std::function<void(IVotingAnalyticsService&)> Send;
    std::string Json;  // The event's name, then what follows the snapshot.
};

// Every event, with every field of its own set, gives the JSON that the reports read: their keys, in their order.
TEST(VotingAnalyticsTest, EveryEventWritesItsWholeJson) {
    // The fractions here and below are sums of powers of two, such as 0.75 and 1.25, so a float
    // holds them exactly and no rounding digits reach the text.
    const VotingEndResult outcome{"udid-w", "Homestead_20260302.1", 0.75F, "Paris",
                                  "udid-l", "Homestead_20260302.2", 0.25F, "Oslo"};
    VotingScoreReceivedAnalyticsData score;
    score.FakeVoteScore = 0.5F;
    score.VoteScore = 1.25F;
    score.FinalScore = 1.75F;
    score.PricingBucket = 3;
    score.MissionId = "Homestead_20260302.1";
    score.VotesReceived = 12;
    score.ExtraRewards = {{"Coins", 100}, {"Packs", 2}};
    score.IsSpecialRange = true;
    // The expected text has no key for this field, so the case also fails if the countdown starts
    // to be written.
    score.VotingCountDown = 90;
    score.WinRatio = 0.5F;
    score.TriggeredBy = "Voting";
    const std::vector<EventCase> cases = {
        {"start", [](auto& s) { s.SendVotingStartEvent({10, 4, "Widget"}); },
         R"(Voting_Start "VotingGoal":10,"VotingCount":4,"TriggeredBy":"Widget")"},
        {"end",
         [outcome](auto& s) {
             VotingEndAnalyticsData data;
             data.VotingGoal = 10;
             data.VotingCount = 10;
             data.TriggeredBy = "Vote";
             data.VotingOutcome = outcome;
             s.SendVotingEndEvent(data);
         },
         R"(Voting_End "VotingOutcome":{"WinUDID":"udid-w","WinMission":"Homestead_20260302.1","WinScore":0.75,)"
         R"("WinLocation":"Paris","LoseUDID":"udid-l","LoseMission":"Homestead_20260302.2","LoseScore":0.25,)"
         R"("LoseLocation":"Oslo"},"VotingGoal":10,"VotingCount":10,"TriggeredBy":"Vote")"},
        {"reward", [](auto& s) { s.SendVotingRewardEvent({{"Coins", 150}, {"Energy", 2.5}}); },
         R"(Voting_Reward "ExtraRewards":{"Coins":150.0,"Energy":2.5})"},
        {"score received", [score](auto& s) { s.SendVotingScoreReceivedEvent(score); },
         R"(Voting_Score_Received "FakeVoteScore":0.5,"VoteScore":1.25,"FinalScore":1.75,"PricingBucket":3,)"
         R"("MissionID":"Homestead_20260302.1","VotesReceived":12,"ExtraRewards":{"Coins":100.0,"Packs":2.0},)"
         R"("IsSpecialRange":true,"WinRatio":0.5,"TriggeredBy":"Voting")"},
    };
    for (const auto& [name, send, json] : cases) {
        const auto analytics = std::make_shared<test::JsonAnalytics>();
        send(*std::make_shared<VotingAnalyticsService>(analytics));
        // One event must have come before front() may be read. A wrong count ends the whole test,
        // while a wrong text only marks its case and lets the next one run.
        ASSERT_EQ(analytics->Sent.size(), 1U) << name;
        EXPECT_EQ(analytics->Sent.front(), test::JsonAnalytics::Expected(json)) << name;
    }
}

}  // namespace
}  // namespace brim::voting
