/*
 * Checks the coin and energy rules: how amounts are rounded and shown, what the price and harvest
 * tables hold, and what the player gains while playing or away. Most cases set stored amounts and
 * dates, move the game clock by hand, run one update and compare the result, often together with
 * the events it raised. The exact comparisons of dates rely on the clock standing still unless a
 * test moves it. Tests that need their own settings use the plain controller fixture, so that they
 * can bind those before TestProgress is built.
 */
#include "progress/economy/store_round_formatter.h"
#include "progress/manager/game_timer.h"
#include "progress/manager/string_extensions.h"
#include "support/controller_test.h"
#include "support/test_progress.h"

namespace brim::progress {
namespace {

using testing::ElementsAre;

TEST(Amounts, AreCutToTheirLeadingDigits) {
    const struct {
        double Value;
        int Round;
        bool ToUp;
        std::int64_t Expected;
    } cases[] = {{99.5, 0, true, 100},        {1234.5, 0, true, 1240}, {1234.5, 0, false, 1230}, {428.57, 1, true, 430},
                 {45.2, 1, true, 46},         {56789, 1, true, 57000}, {-5, 0, true, -5},        {0.4, 0, false, 0},
                 {430.0000001, 1, true, 430}, {NAN, 1, true, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(StoreRoundFormatter::Format(each.Value, 3, each.Round, each.ToUp), each.Expected) << each.Value;
    }
    EXPECT_EQ(TileState{.SumDecorationsCost = 50}.OneDecorationCost(), 0);
}

// A unit takes over only well past its first thousand: 1.5e9 still reads in M as 1,500M, while
// 1.25e10 has moved on to B. B is the largest unit here, so 2e12 becomes 2,000B.
TEST(Amounts, AreShortenedForCounters) {
    const std::pair<double, std::string> cases[] = {{9999, "9,999"},      {12345, "12.3K"},  {100000, "100K"},
                                                    {12345678, "12.3 M"}, {1.5e9, "1,500M"}, {1.25e10, "12.5B"},
                                                    {2e12, "2,000B"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToShortenedString(value), text);
    }
}

class Economy : public test::ControllerTest {
protected:
    // Gives tests a writable reference to the stored record, so they can set amounts and dates
    // directly before CatchUp works on them.
    GameWealth& Wealth() const { return Progress.Record().GameWealth; }
    void CatchUp() { Application().Resolve<IOfflineEconomyModel>()->CalculateAddedOfflineGameResources(); }

    // Must stay declared before Tables, whose initializer reads Progress.Economy; members are
    // initialized in declaration order.
    test::TestProgress Progress{Application()};
    std::shared_ptr<IEconomicModel> Tables = Progress.Economy->Model();
    std::shared_ptr<IOnlineEconomyModel> Online = Application().Resolve<IOnlineEconomyModel>();
};

TEST_F(Economy, TablesCoverEveryTile) {
    const auto& prices = Tables->DecorationValues();
    // Fatal on purpose: taking the first 16 entries of a shorter table would be undefined
    // behaviour.
    ASSERT_EQ(prices.size(), 64u);
    EXPECT_THAT(std::span(prices).first(16),
                ElementsAre(50, 100, 150, 200, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140));

    ASSERT_EQ(Tables->HarvestingValues().size(), 65u);
    EXPECT_THAT(Tables->HarvestingValues()[5].HarvestingPerStar, ElementsAre(6, 7, 8));
    EXPECT_EQ(Tables->GetHarvestingAmount(0), 2);
    EXPECT_EQ(Tables->GetHarvestingAmount(4), 12);
    // Star counts beyond the table give the same amount as 65 * 3 = 195 stars.
    EXPECT_EQ(Tables->GetHarvestingAmount(5000), Tables->GetHarvestingAmount(65 * 3));

    // Matches the mean of four prices starting at index 2: (150 + 200 + 10 + 20) / 4 = 95. A
    // negative start gives 0.
    EXPECT_EQ(Tables->GetAverageMapTileCost(2, 4), 95);
    EXPECT_EQ(Tables->GetAverageMapTileCost(-1, 4), 0);
}

using EconomySettings = test::ControllerTest;

TEST_F(EconomySettings, ShapeTheHarvestAndTheVideoRewards) {
    // Bound before TestProgress is constructed, so the economy is built with these values in
    // place.
    Application().BindInstance(std::make_shared<EconomicConfig>(
        EconomicConfig{.BaseIncreaseValue = 0, .FirstIncreasedRVMapsCount = 0, .HarvestingFactors = {{1, 2, 5}}}));
    const test::TestProgress progress(Application());

    const auto& harvest = progress.Economy->Model()->HarvestingValues();
    EXPECT_EQ(harvest[6].HarvestingPerStar[0], 15);
    EXPECT_EQ(harvest[7].HarvestingPerStar[0], 16);

    EXPECT_THAT(progress.Economy->CurrentCoinsRVSystem(), testing::FieldsAre(8, 125));
    progress.Stars->AddStars(60, true);
    progress.Manager->Activate();
    EXPECT_THAT(progress.Economy->CurrentCoinsRVSystem(), testing::FieldsAre(16, 5)) << "the last map has no entry";
}

TEST_F(EconomySettings, AsShippedPayAHarvestWorthWaitingFor) {
    InstallProgressSettings(Application());
    const test::TestProgress progress(Application());
    progress.Stars->AddStars(12, true);
    // Compares the reward with half of the fifth price instead of a fixed number, so the settings
    // can be tuned as long as this relation holds.
    EXPECT_GT(Application().Resolve<IOnlineEconomyModel>()->CalculateRewardCoinsPerPeriod(),
              progress.Economy->Model()->DecorationValues()[4] / 2);
}

TEST_F(Economy, ANewPlayerStartsFullAndIsRefilledWhenTheDateComes) {
    std::vector<int> refills;
    std::vector<double> countdown;
    Online->RewardEnergy.Add(this, [&](int packs) { refills.push_back(packs); });
    Online->EnergyTimerTick.Add(this, [&](TimeSpan left) { countdown.push_back(left.TotalSeconds()); });
    std::vector<std::string> reports;
    Progress.Manager->UpdatedEnergyAmount.Add(this,
                                              [&](const std::string& kind, const std::string& reason, int change) {
                                                  reports.push_back(fmt::format("{} {} {}", kind, reason, change));
                                              });
    Online->UpdateEnergy(1);
    EXPECT_EQ(Progress.Packs->PacksCollected(), 12);
    EXPECT_TRUE(countdown.empty());
    EXPECT_THAT(reports, ElementsAre("Package FreeEconomy/PackagesByFreeTimerReward 12"));

    // The refill date is 2 seconds ahead, so nothing is due until the clock moves. The three
    // updates below give only two ticks: 2 seconds left before the jump, then 36, the full period,
    // once the refill of 3 has been paid.
    Online->SetEnergyUpdateDate(DateTime::Now().AddSeconds(2));
    Online->UpdateEnergy(0);
    Online->UpdateEnergy(0.5f);
    game_clock::SetNow(DateTime::Now().AddSeconds(2));
    Online->UpdateEnergy(0.5f);
    EXPECT_THAT(refills, ElementsAre(3));
    EXPECT_THAT(countdown, ElementsAre(2, 36));
}

TEST_F(Economy, TheHarvestFollowsTheStars) {
    std::vector<double> harvests;
    Online->RewardCoins.Add(this, [&](double coins) { harvests.push_back(coins); });
    Progress.Config->CoinRateMultiplier = 1440;
    Progress.Stars->AddStars(4, true);

    Online->UpdateHarvesting(1);
    game_clock::SetNow(DateTime::Now().AddSeconds(61));
    Online->UpdateHarvesting(1);
    Online->CollectHarvestedCoins(true);
    // Four stars are worth 12 in the tables; the first reward equals that and the second is twice
    // as much. The tolerance absorbs floating-point error.
    EXPECT_THAT(harvests, ElementsAre(testing::DoubleNear(12, 1e-4), testing::DoubleNear(24, 1e-4)));
}

TEST_F(Economy, TimeAwayRefillsEnergyUpToTheCap) {
    const struct {
        double PeriodsAgo;
        int Packs;
        int PacksAfter;
        double PeriodsToNext;
    } cases[] = {{2.5, 1, 10, 0.5}, {0, 1, 1, 0}, {-1, 1, 1, 1}, {500, 1, 12, -399}, {0.5, 15, 15, 0.5}};
    std::vector<std::string> reports;
    Progress.Manager->UpdatedEnergyAmount.Add(this,
                                              [&](const std::string& kind, const std::string& reason, int change) {
                                                  reports.push_back(fmt::format("{} {} {}", kind, reason, change));
                                              });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.PeriodsAgo);
        Wealth().BlockEnergy = {each.Packs, DateTime::Now().AddSeconds(-36 * each.PeriodsAgo)};
        CatchUp();
        EXPECT_EQ(Wealth().BlockEnergy.Amount, each.PacksAfter);
        EXPECT_EQ((Wealth().BlockEnergy.UpdateDate - DateTime::Now()).TotalSeconds(), 36 * each.PeriodsToNext);
    }
    // Only the first and fourth cases add packs, 9 and 11; a catch-up that changes nothing reports
    // nothing.
    EXPECT_THAT(reports, ElementsAre("Package FreeEconomy/OfflineCollectedBlockPackages 9",
                                     "Package FreeEconomy/OfflineCollectedBlockPackages 11"));
}

TEST_F(Economy, TimeAwayPaysAShareOfTheHarvest) {
    const struct {
        double MinutesAgo;
        double Paid;
        double MinutesToNext;
    } cases[] = {{10, 56, 0}, {180, 117, -159}, {-100 * 60, 0, 0}, {-30 * 60, 0, 30 * 60}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.MinutesAgo);
        Wealth().PaidCoins = {0, 7, DateTime::Now().AddMinutes(-each.MinutesAgo)};
        CatchUp();
        EXPECT_EQ(Wealth().PaidCoins.Amount, each.Paid);
        EXPECT_EQ((Wealth().PaidCoins.LastAccumulationCoinsDate - DateTime::Now()).TotalMinutes(), each.MinutesToNext);
    }
}

TEST_F(Economy, OnlyAReturnFromAPauseAsksForTheCatchUp) {
    int syncs = 0;
    Progress.Manager->DoSyncEconomy.Add(this, [&] { ++syncs; });
    // A resume with no pause before it must not count, and neither must the second of two resumes
    // in a row.
    Scenes::NotifyPause(false);
    Scenes::NotifyPause(true);
    EXPECT_EQ(syncs, 0);
    Scenes::NotifyPause(false);
    Scenes::NotifyPause(false);
    EXPECT_EQ(syncs, 1);
}

TEST_F(Economy, ACountdownShowsTheTimeLeftAndStops) {
    const auto timer = std::make_shared<GameTimer>();
    std::vector<std::string> shown;
    // Both callbacks write to the same list, which lets the final check prove that the stop comes
    // after the last text and that no zero is shown.
    timer->TimerStopped.Add(this, [&] { shown.push_back("stopped"); });
    StartRoutine(*Progress.Manager,
                 timer->UpdateTimerRoutine(DateTime::Now().AddSeconds(2), [&](auto& left) { shown.push_back(left); }));
    for (int second = 0; second < 3; ++second) {
        Step(TimeSpan::FromSeconds(1));
    }
    EXPECT_THAT(shown, ElementsAre("00:00:02", "00:00:01", "stopped"));
}

}  // namespace
}  // namespace brim::progress
