/*
 * Checks the name and the whole JSON body of each event that the homestead analytics service
 * sends. Two builders give filled snapshots, a table pairs each sending call with its expected
 * text, and one loop runs the table against a recorder. The comparison is of whole texts, so a key
 * that is added, dropped or moved has to be changed here too.
 */
#include "homestead/service/homestead_analytics.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "support/json_analytics.h"

namespace brim::homestead {
namespace {

// The numbers all differ, so two swapped fields would show in the JSON. The vote's status and
// rewards go out under the shorter keys MissionStatus and MissionRewards.
HomesteadStartedData Started() {
    return {.MissionId = "Homestead_20260302.2",
            .CampaignTimer = 3600.5,
            .HomesteadTokensBalance = 120,
            .MissingBlocksAmount = 4,
            .RareDecorations = 2,
            .IsFinished = true,
            .VotingMissionStatus = "Voting",
            .VotingMissionRewards = {{"Score.4", {{"Coins", 100}}}},
            .VotingCountDown = 90,
            .FreeDecorationsBalance = 3};
}

// The data carries the whole started snapshot, yet the played event leaves out the vote's status,
// rewards and countdown, as the expected texts show.
HomesteadPlayedData Played(std::optional<HomesteadExtraReward> extra) {
    HomesteadPlayedData data;
    // The played data derives from the started data; the cast assigns that base part alone, and
    // the fields of its own are filled below.
    static_cast<HomesteadStartedData&>(data) = Started();
    data.PlayLength = 61.25;
    // Beyond the 32-bit range, so an amount narrowed on its way to the JSON would show. It goes
    // out under the key HomesteadTokensSpend.
    data.HomesteadCoinsSpend = 5000000000;
    data.SubmitCount = 2;
    data.EditCount = 5;
    // Lamp stands before Bench, against the alphabet, so the expected text also proves that the
    // order of entry is kept.
    data.DecorationCost = {{"Lamp", 30}, {"Bench", 20}};
    data.DecorationCounter = {{"Lamp", 1}};
    data.ExtraReward = std::move(extra);
    data.IsChestMission = true;
    return data;
}

struct EventCase {
    std::string Name;
    // Takes the interface, so the generic lambdas below are instantiated for it, and one that
    // captures a value fits beside those that capture nothing.
    std::function<void(IHomesteadAnalyticsService&)> Send;
    std::string Json;  // The event's name, then what follows the snapshot.
};

// Every event, with every field of its own set, gives the JSON that the reports read: their keys, in their order.
TEST(HomesteadAnalyticsTest, EveryEventWritesItsWholeJson) {
    // JSON has no literal for this value; the goal case expects null for the timer and the rest of
    // the event unharmed.
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // Whole numbers held as floating point keep a decimal, as in 120.0, while integers such as 3
    // do not. A reward that is absent is written as null, not left out, and the flag of the
    // missing-rare event becomes "CTA" or "Closed".
    const std::vector<EventCase> cases = {
        {"trail", [](auto& s) { s.SendHomesteadTrailEvent({"Widget", "Open", 3, 59.5, 120}); },
         R"(Homestead_Trail "TriggeredBy":"Widget","ActionType":"Open","MissionsCompleted":3,"CampaignTimer":59.5,)"
         R"("HomesteadTokensBalance":120.0)"},
        {"goal, a timer that is not a number",
         [nan](auto& s) {
             s.SendHomesteadGoalEvent({"Homestead_20260302.1", nan, 40.25, {{"Lamp", 2}, {"Bench", 1.5}}});
         },
         R"(Homestead_Goal "MissionID":"Homestead_20260302.1","CampaignTimer":null,"HomesteadTokensBalance":40.25,)"
         R"("MissionGoal":{"Lamp":2.0,"Bench":1.5})"},
        {"started", [](auto& s) { s.SendHomesteadStartedEvent(Started()); },
         R"(Homestead_Started "MissionID":"Homestead_20260302.2","CampaignTimer":3600.5,"HomesteadTokensBalance":120.0,)"
         R"("MissingBlocksAmount":4,"RareDecorations":2,"IsFinished":true,"MissionStatus":"Voting",)"
         R"("MissionRewards":{"Score.4":[{"ItemType":"Coins","Amount":100.0}]},"VotingCountDown":90,)"
         R"("FreeDecorationsBalance":3)"},
        {"played, with an extra reward",
         [](auto& s) { s.SendHomesteadPlayedEvent(Played(HomesteadExtraReward{"Double", {{"Coins", 10}}})); },
         R"(Homestead_Played "MissionID":"Homestead_20260302.2","CampaignTimer":3600.5,"HomesteadTokensBalance":120.0,)"
         R"("MissingBlocksAmount":4,"RareDecorations":2,"IsFinished":true,"IsChestMission":true,)"
         R"("ExtraRewards":{"Type":"Double","ExtraRewards":{"Coins":10}},"DecorationCost":{"Lamp":30,"Bench":20},)"
         R"("DecorationCounter":{"Lamp":1},"EditCount":5,"SubmitCount":2,"HomesteadTokensSpend":5000000000,)"
         R"("PlayLength":61.25,"FreeDecorationsBalance":3)"},
        {"played, without one", [](auto& s) { s.SendHomesteadPlayedEvent(Played(std::nullopt)); },
         R"(Homestead_Played "MissionID":"Homestead_20260302.2","CampaignTimer":3600.5,"HomesteadTokensBalance":120.0,)"
         R"("MissingBlocksAmount":4,"RareDecorations":2,"IsFinished":true,"IsChestMission":true,"ExtraRewards":null,)"
         R"("DecorationCost":{"Lamp":30,"Bench":20},"DecorationCounter":{"Lamp":1},"EditCount":5,"SubmitCount":2,)"
         R"("HomesteadTokensSpend":5000000000,"PlayLength":61.25,"FreeDecorationsBalance":3)"},
        {"tokens received", [](auto& s) { s.SendHomesteadCoinsReceivedEvent({"FirstStar", 15, 7200, 135}); },
         R"(Homestead_Tokens_Received "TriggeredBy":"FirstStar","HomesteadTokensReceived":15.0,"СampaignTimer":7200.0,)"
         R"("HomesteadTokensBalance":135.0)"},
        {"missing rare, submitted", [](auto& s) { s.SendHomesteadMissingRareEvent("Homestead_20260302.3", true); },
         R"(Homestead_Missing_Rare "MissionID":"Homestead_20260302.3","ActionType":"CTA")"},
        {"missing rare, closed", [](auto& s) { s.SendHomesteadMissingRareEvent("Homestead_20260302.3", false); },
         R"(Homestead_Missing_Rare "MissionID":"Homestead_20260302.3","ActionType":"Closed")"},
    };
    for (const auto& [name, send, json] : cases) {
        // A new recorder for each case, so the count of one below concerns this event alone.
        const auto analytics = std::make_shared<test::JsonAnalytics>();
        // The service is a temporary that is gone after this statement, so the event must have
        // reached the recorder by then.
        send(*std::make_shared<HomesteadAnalyticsService>(analytics));
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_EQ(analytics->Sent.size(), 1U) << name;
        EXPECT_EQ(analytics->Sent.front(), test::JsonAnalytics::Expected(json)) << name;
    }
}

}  // namespace
}  // namespace brim::homestead
