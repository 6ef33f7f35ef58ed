/*
 * Drives campaign services through their states by setting the game clock, ticking the timer and
 * sending events. A launch makes a new service while the fixture's progress, session and campaign
 * data stay, so launching again stands for restarting the game. Tests change that shared data and
 * then read the state, goal, progress and prize that come of it.
 */
#include <nlohmann/json.hpp>

#include "core/timer_service.h"
#include "engine/data/json.h"
#include "liveops/luckystar/lucky_star_service.h"
#include "liveops/zizariri/ziza_riri_service.h"
#include "net/account/game_session.h"
#include "support/controller_test.h"
#include "support/test_progress.h"

namespace brim::liveops {
namespace {

using enum CampaignState;
using core::GameFeature;
using progress::BrimfieldRewardTypes;

const DateTime kStart(2026, 3, 3), kEnd(2026, 3, 9);

// The services over the real progress, with a tick that the test gives.
class CrmCampaignTest : public test::ControllerTest {
protected:
    CrmCampaignTest() {
        Session->SetFeatures({GameFeature::LuckyStar, GameFeature::ZizaRiriReskin});
        Application().BindSelf<CrmCampaignDependencies>();
        Application().BindPerRequest<CrmCampaignStateMachine, ZizaRiriCampaignStateMachine>();
        // Assigning through the base pointer sets just the part that both campaigns share. The
        // rewards sit in a different member of each type, so they are set separately.
        for (CrmCampaignStaticData* data :
             std::initializer_list<CrmCampaignStaticData*>{StarData.get(), TileData.get()}) {
            *data = {{5, kStart, kEnd}, 10};
        }
        StarData->CampaignRewards.Rewards =
            TileData->CampaignRewards = {{BrimfieldRewardTypes::Coins, 2}, {BrimfieldRewardTypes::Packs, 3}};
        Progress.Stars->AddStars(50, false);
    }

    // As a launch of the game would.
    template <class TService = VododEzerUervice>
    std::shared_ptr<TService> LaunchAt(DateTime now) {
        game_clock::SetNow(now);
        const auto service = Application().Instantiate<TService>();
        Await(service->Initialize({}));
        Launched.push_back(service);
        return service;
    }

    void TickAt(DateTime now) {
        game_clock::SetNow(now);
        Timer->OnUpdate();
    }

    // Coin prizes are checked against this price: the reward's 2 is a factor, so a prize priced 25
    // tiles ahead is 2 * PriceAhead(25).
    int PriceAhead(int tiles) const {
        return Progress.Economy->Model()->DecorationValueAt(Progress.Game->GetCurrentTileDecorationCostIndex() + tiles);
    }

    template <class T>
    std::shared_ptr<T> Own() {
        return Provide<T, T>();
    }

    // Members are initialised before the constructor's body, in this order, so the session and the
    // campaign data are there when the body fills them.
    test::TestProgress Progress{Application()};
    const std::shared_ptr<net::GameSession> Session = Own<net::GameSession>();
    const std::shared_ptr<core::ITimerService> Timer = Own<core::ITimerService>();
    const std::shared_ptr<LuckyStarCrmCampaignStaticData> StarData = Own<LuckyStarCrmCampaignStaticData>();
    const std::shared_ptr<ZizaRiriReskinCrmCampaignStaticData> TileData = Own<ZizaRiriReskinCrmCampaignStaticData>();
    std::vector<CrmCampaign> Launched;
};

// The start and the end moments both belong to the run. A player who has not seen the intro can
// join the star campaign until five hours before its end: 301 minutes before gives Intro, 300
// gives Completed. One second after the end, a run that was joined is Finished, and one never
// joined is Completed.
TEST_F(CrmCampaignTest, ALaunchResumesWhereTheDatesAndTheFlagsSay) {
    const struct {
        DateTime Now;
        bool IntroWasShown;
        bool RewardCollected;
        CampaignState Expected;
    } cases[] = {
        {kStart.AddSeconds(-1), false, false, NotStarted},
        {kStart, false, false, Intro},
        {kStart, true, false, InProgress},
        {kStart, true, true, Completed},
        {kEnd.AddMinutes(-301), false, false, Intro},
        {kEnd.AddHours(-5), false, false, Completed},
        {kEnd, true, false, InProgress},
        {kEnd.AddSeconds(1), true, false, Finished},
        {kEnd.AddSeconds(1), false, false, Completed},
    };
    for (const auto& each : cases) {
        const auto record = std::make_shared<LuckyStarFeatureProgressData>();
        record->CampaignId = 5;
        record->IntroWasShown = each.IntroWasShown;
        record->RewardCollected = each.RewardCollected;
        Progress.Record().FeaturesData["LuckyStar"] = record;
        EXPECT_EQ(NameOf(LaunchAt(each.Now)->StateId()), NameOf(each.Expected)) << each.Now.ToString();
    }
    EXPECT_EQ(LaunchAt<ZizaRiriReskinService>(kEnd.AddMinutes(-1))->StateId(), Intro) << "it can be joined to the last";

    Session->SetFeatures({});
    const auto disabled = LaunchAt(kStart);
    EXPECT_EQ(disabled->StateId(), Disabled);
    EXPECT_THROW(disabled->SetIntroWasShown(), core::FeatureNotActiveException);
}

TEST_F(CrmCampaignTest, ItWaitsForItsDateAndStarsAndDoesNotEndWhilePaused) {
    // One more than the fixture's 50 stars, so the date alone does not start the campaign; the
    // star added later does, at the next tick.
    StarData->StartCampaignStarsCondition = 51;
    const auto campaign = LaunchAt(kStart.AddDays(-1));
    std::vector<CampaignState> seen;
    campaign->CampaignStateChanged.Add(this, [&](ICrmCampaignService&, CampaignState state) { seen.push_back(state); });
    TickAt(kStart);
    EXPECT_FALSE(campaign->IsActive());
    Progress.Stars->AddStars(1, false);
    TickAt(kStart);
    EXPECT_EQ(campaign->CampaignModel()->GoalValue(), 65);

    campaign->SendEvent(FinishCampaignEvent());
    campaign->SendEvent(CompleteIntroStateEvent());
    campaign->SendEvent(PauseCampaignStateEvent(PauseStateEventSource::TileBuilder));
    // Past the end, but paused: this tick does not finish the run, while the same tick after
    // resuming does.
    TickAt(kEnd.AddHours(1));
    campaign->SendEvent(ResumeCampaignStateEvent());
    EXPECT_TRUE(campaign->InProgress());
    TickAt(kEnd.AddHours(1));
    campaign->SendEvent(CompleteCampaignEvent(true));
    // InProgress appears once: pausing and resuming raise no change, and the finish event sent
    // during the intro has no effect.
    EXPECT_THAT(seen, testing::ElementsAre(Intro, InProgress, Finished, PendingComplete, Completed));
    EXPECT_TRUE(campaign->IsRewardCollected());
}

TEST_F(CrmCampaignTest, StarsCountOnlyWhileItRunsAndNeverPastTheGoal) {
    const auto campaign = LaunchAt(kStart);
    const auto model = campaign->CampaignModel();
    EXPECT_EQ(model->GetDto().Coins, 2 * PriceAhead(25));
    // These 3 come during the intro and do not count, so 130 more make 130 and not 133; the last
    // 10 stop at the goal of 135.
    Progress.Stars->AddStars(3, false);
    campaign->SendEvent(CompleteIntroStateEvent());
    Progress.Stars->AddStars(130, false);
    EXPECT_EQ(model->ProgressValue(), 130);
    Progress.Stars->AddStars(10, false);
    EXPECT_TRUE(campaign->IsGoalAchieved());
    // The 518400 seconds are the six days from kStart to kEnd.
    EXPECT_EQ(WriteJson(ValueRef::To(*campaign->GetStatus())), Json::parse(R"({"CampaignID": "LuckyStar_20260303",
        "CampaignTimer": 518400.0, "CampaignGoal": {"Stars": 135}, "CampaignStatus": {"Stars": 135}})"));
}

TEST_F(CrmCampaignTest, GoalAndPrizeAreKeptForARunAndStartAfreshWithTheNext) {
    const auto first = LaunchAt<ZizaRiriReskinService>(kStart);
    first->CompleteTile();
    Progress.Stars->AddStars(71, false);

    const auto again = LaunchAt<ZizaRiriReskinService>(kStart)->CampaignModel()->GetDto();
    EXPECT_EQ(again.Progress, 1);
    // This launch and the next have the same stars and the same date, but the run with id 5 keeps
    // its 14 while id 6 gets 10.
    EXPECT_EQ(again.Goal, 14);
    EXPECT_EQ(again.Coins, 2 * PriceAhead(10));

    TileData->Id = 6;
    const auto next = LaunchAt<ZizaRiriReskinService>(kStart)->CampaignModel()->GetDto();
    EXPECT_EQ(next.Progress, 0);
    EXPECT_EQ(next.Goal, 10);
}

}  // namespace
}  // namespace brim::liveops
