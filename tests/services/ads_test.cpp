/*
 * Plays video and interstitial ads on a test HUD and checks the yes-or-no answer that each request
 * gives. The fixture resolves the ad network and the reward service from one application; a test
 * asks for an ad, taps its buttons or raises events on the network object, then awaits the answer.
 * The reward tests resolve several reward objects from that application to see which state they
 * share and which each one keeps.
 */
#include "hud/ads/ad_controllers.h"
#include "platform/ad_network.h"
#include "services/ads/video_rewards.h"
#include "support/controller_test.h"
#include "support/fake_analytics.h"
#include "support/fake_audio.h"
#include "support/test_hud.h"
#include "support/test_progress.h"

namespace brim::services {
namespace {

using namespace testing;

class AdsTest : public test::ControllerTest {
protected:
    AdsTest() {
        Provide<test::FakeAudio, hud::IAudioManager, hud::IViewAudioManager>();
        test::InstallHud(Application(), Scene());
        _network = Application().Resolve<platform::AdNetwork>();
        _ads = Application().Resolve<IVideoRewardService>();
    }

    void Press(std::string_view button) {
        RunFor(0.1);
        Tap(button);
    }

    test::TestProgress _progress{Application()};
    // Member initializers run before the constructor body, so the fake analytics are provided
    // before the body resolves the reward service.
    const std::shared_ptr<test::FakeAnalytics> _analytics = Provide<test::FakeAnalytics, IAnalyticsService>();
    std::shared_ptr<platform::AdNetwork> _network;
    std::shared_ptr<IVideoRewardService> _ads;
};

TEST_F(AdsTest, ARewardCountsOnlyShortlyAfterTheClose) {
    // The reward event has to follow the close in time: half a second after Skip it counts, four
    // seconds after it does not.
    for (const auto& [seconds, counts] : {std::pair{0.5, true}, {4, false}}) {
        const auto video = _ads->PlayVideo("bf_coins");
        Press("Skip");
        RunFor(seconds);
        _network->RewardedVideoAdRewardedEvent("bf_coins");
        EXPECT_EQ(Await(video), counts);
    }
}

TEST_F(AdsTest, OtherAdsNeverAnswerForAVideo) {
    const auto first = _ads->PlayVideo("bf_coins");
    const auto second = _ads->PlayVideo("bf_energy");
    EXPECT_TRUE(Await(first));
    RunFor(0.1);
    ASSERT_TRUE(IsShowing("Ad"));

    // The first video's close timer runs out meanwhile.
    _network->InterstitialAdLoadFailedEvent("no fill");
    _network->InterstitialAdClosedEvent();
    EXPECT_TRUE(Await(second));
}

TEST_F(AdsTest, TheDailyCountIsSharedByAKindAndEndsAtMidnight) {
    const auto watched = Application().Resolve<CoinsVideoReward>();
    const auto other = Application().Resolve<CoinsVideoReward>();
    EXPECT_FALSE(other->CanPlayVideo());
    other->SetPlayCountPerDate(1);
    EXPECT_TRUE(other->CanPlayVideo());

    const auto video = watched->ShowVideo();
    EXPECT_TRUE(other->HasUnrewardedWatch());
    EXPECT_TRUE(Await(video));
    EXPECT_TRUE(other->HasUnrewardedWatch() && other->CanPlayVideo()) << "the answer is stored as it is paid for";
    watched->Paid();
    EXPECT_FALSE(other->HasUnrewardedWatch());
    EXPECT_FALSE(other->CanPlayVideo());
    EXPECT_EQ(Application().Resolve<EnergyVideoReward>()->CountCurrentDate(), 0);

    // The clock moves to the first moment of the next day, and the one paid watch no longer uses
    // up the limit of 1.
    game_clock::SetNow(DateTime::Now().Date().AddDays(1));
    EXPECT_TRUE(other->CanPlayVideo());
}

TEST_F(AdsTest, EachHolderOfAKindKeepsTheValueItSet) {
    const auto coins = Application().Resolve<CoinsVideoReward>();
    const auto energy = Application().Resolve<EnergyVideoReward>();
    coins->SetRewardValue(125);
    energy->SetRewardValue(5);
    EXPECT_EQ(coins->Result().CoinsRewardValue, 125);
    EXPECT_EQ(energy->Result().EnergyRewardValue, 5);
    // A newly resolved coins reward reads 0, not 125, so the value belongs to the object, unlike
    // the daily count.
    EXPECT_EQ(Application().Resolve<CoinsVideoReward>()->Result().CoinsRewardValue, 0);

    const auto empty = Application().Resolve<EmptyReward>();
    empty->SetPlayCountPerDate(5);
    // This kind ignores the count of 5 and has no practical limit.
    EXPECT_EQ(empty->PlayCountPerDate(), std::numeric_limits<int>::max());
    EXPECT_EQ(empty->Result().RewardValue(), 0);
}

TEST_F(AdsTest, AnAdThatCannotBeShownAnswersFalseAndHoldsNothingUp) {
    _network->FailsToShow = true;
    EXPECT_FALSE(Await(_ads->PlayVideo("bf_coins")));
    EXPECT_FALSE(Await(_ads->PlayInterstitial("")));

    _network->FailsToShow = false;
    _network->CappedPlacement = "bf_coins";
    EXPECT_FALSE(Await(_ads->PlayVideo("bf_coins")));

    const auto video = _ads->PlayVideo("bf_energy");
    Press("Skip");
    EXPECT_FALSE(Await(video));
}

TEST_F(AdsTest, AnInterstitialAnswersWhetherItWasClicked) {
    for (const auto& [button, clicked] : {std::pair{"Cheers!", true}, {"Skip", false}}) {
        const auto ad = Root().CreateAndAddController<hud::AdInterstitialShowController>();
        RunFor(1);
        Screenshot("ad-interstitial");
        Press(button);
        EXPECT_EQ(Await(ad).Result().Value, clicked);
    }
    EXPECT_THAT(_analytics->Reports, ElementsAre("AdShown", "AdClicked", "AdShown"));
}

TEST_F(AdsTest, TheApplicationKeyStaysOutOfTheLog) {
    // An empty key would be a substring of every line. The Contains check shows that a line about
    // the key was logged at all, so the Each check cannot pass on an empty log.
    ASSERT_THAT(_network->AppKey, Not(IsEmpty()));
    EXPECT_THAT(Logged(), AllOf(Contains(HasSubstr("appKey")), Each(Not(HasSubstr(_network->AppKey)))));
}

}  // namespace
}  // namespace brim::services
