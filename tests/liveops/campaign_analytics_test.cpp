/*
 * Sends each campaign event through the real service into a recorder and compares the JSON text
 * with what is expected. A fixed clock and a model with constant answers make the text repeatable.
 * The cases sit in one table, and since text is compared, the order of the keys and the form of
 * the numbers count as much as the values.
 */
#include <functional>

#include "liveops/analytics/crm_campaign_analytics_service.h"
#include "support/engine_test.h"
#include "support/json_analytics.h"

namespace brim::liveops {
namespace {

const DateTime kNow(2026, 3, 5, 12, 0, 0);

// A campaign that ends a minute and a half and a little from now, with two goals.
class ReportedCampaign final : public ICrmCampaignModel {
public:
    int Id() const override { return 5; }
    DateTime StartDate() const override { return DateTime(2026, 3, 3); }
    // The odd fraction shows how the timer is rounded: 90.75 seconds left must be reported as 90,
    // so the fraction is cut off and not rounded up to 91.
    DateTime EndDate() const override { return kNow.AddSeconds(90.75); }
    int GoalValue() const override { return 10; }
    int ProgressValue() const override { return 4; }
    std::string GoalType() const override { return "Stars"; }
    std::vector<CampaignMilestone> CrmCampaignMilestones() const override {
        // One goal is reached and claimed, the other is at 4 of 10, so both forms appear in the
        // snapshot. The 2.5 and the whole amounts show that amounts are written as decimals, 100
        // as 100.0.
        return {{true, "Stars", 5, 5, {{"Coins", 100}}}, {false, "Stars", 10, 4, {{"Packs", 2.5}, {"Coins", 50}}}};
    }
    int StartCampaignStarCondition() const override { return 0; }
    double GetRewardAmount(progress::BrimfieldRewardTypes /*type*/) const override { return 0; }
    // The setters ignore their values, so sending an event cannot alter the model that the
    // expected text describes.
    void SetGoalValue(int /*value*/) override {}
    void SetGrandPrizeValue(int /*value*/) override {}
    CrmCampaignPopupDto GetDto() const override { return {}; }
};

struct EventCase {
    std::string Name;
    // Takes the service by interface, so each row can be a short generic lambda that calls a
    // different method with its own arguments.
    std::function<void(ICrmCampaignAnalyticsService&, std::shared_ptr<ICrmCampaignModel>)> Send;
    std::string Json;  // The event's name, then what follows the snapshot.
};

using CampaignAnalyticsTest = test::EngineTest;

// Every event, with every field of its own set, gives the JSON that the reports read: their keys, in their order. A
// popup's action taken is left out when there is none.
TEST_F(CampaignAnalyticsTest, EveryEventWritesItsWholeJson) {
    // Must come before any event is sent, because the campaign timer is the time from this moment
    // to the end date.
    game_clock::SetNow(kNow);
    const std::string milestones =
        R"("CampaignMilestones":[{"Claimed":true,"GoalType":"Stars","Goal":5,"Status":5,)"
        R"("Rewards":[{"ItemType":"Coins","Amount":100.0}]},{"Claimed":false,"GoalType":"Stars","Goal":10,)"
        R"("Status":4,"Rewards":[{"ItemType":"Packs","Amount":2.5},{"ItemType":"Coins","Amount":50.0}]}])";
    // The outer Claimed follows the kind of event, true for a win and false otherwise, and does
    // not depend on the milestones, which are the same throughout. Only the popup events carry a
    // trigger and a timer.
    const std::vector<EventCase> cases = {
        {"popup opened", [](auto& s, auto m) { s.SendOpenPopupEvent("Login", "LuckyStar", m, "CTA_Button"); },
         R"(Campaign_Popup "ActionType":"Opened","Claimed":false,)" + milestones +
             R"(,"TriggeredBy":"Login","CampaignName":"LuckyStar","CampaignTimer":90,"PopupActionTaken":"CTA_Button")"},
        {"popup closed, no action taken", [](auto& s, auto m) { s.SendClosedPopupEvent("Logo", "LuckyStar", m, ""); },
         R"(Campaign_Popup "ActionType":"Closed","Claimed":false,)" + milestones +
             R"(,"TriggeredBy":"Logo","CampaignName":"LuckyStar","CampaignTimer":90)"},
        {"win opened", [](auto& s, auto m) { s.SendOpenWinEvent("VododEzeru", m); },
         R"(Campaign_Win "ActionType":"Opened","Claimed":true,)" + milestones + R"(,"CampaignName":"VododEzeru")"},
        {"win closed", [](auto& s, auto m) { s.SendCloseWinEvent("VododEzeru", m); },
         R"(Campaign_Win "ActionType":"Closed","Claimed":true,)" + milestones + R"(,"CampaignName":"VododEzeru")"},
        {"lose opened", [](auto& s, auto m) { s.SendOpenLoseEvent("Halloween", m); },
         R"(Campaign_End "ActionType":"Opened","Claimed":false,)" + milestones + R"(,"CampaignName":"Halloween")"},
        {"lose closed", [](auto& s, auto m) { s.SendCloseLoseEvent("Halloween", m); },
         R"(Campaign_End "ActionType":"Closed","Claimed":false,)" + milestones + R"(,"CampaignName":"Halloween")"},
    };
    for (const auto& [name, send, json] : cases) {
        // A new recorder for each row keeps the count at one and stops an event of one case from
        // being compared with another.
        const auto analytics = std::make_shared<test::JsonAnalytics>();
        // The service and the campaign are temporaries that this row drops when the statement
        // ends, so the event has to be recorded by the time the call returns.
        send(*std::make_shared<CrmCampaignAnalyticsService>(analytics), std::make_shared<ReportedCampaign>());
        ASSERT_EQ(analytics->Sent.size(), 1U) << name;
        EXPECT_EQ(analytics->Sent.front(), test::JsonAnalytics::Expected(json)) << name;
    }
}

}  // namespace
}  // namespace brim::liveops
