#include <optional>
#include <set>
#include <utility>

#include "hud/hud_test.h"
#include "hud/popups/out_of_popup_controllers.h"
#include "lobby/lobby_installer.h"
#include "lobby/map/energy_video_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "services/ads/video_rewards.h"

namespace brim::hud {
namespace {

using namespace testing;

class VideoOffersTest : public HudTest {
protected:
    VideoOffersTest() {
        Scene().AddView<lobby::MapWidgetSlots, lobby::MapWidgetSlots>(kit::Layer::Widgets);
        Scene().Container().BindInstance(std::make_shared<lobby::MapFeatureSlots>());
        lobby::InstallLobbyAds(Scene());
    }

    auto OfferEnergy() { return Root().CreateAndAddController<OutOfEnergyPopupController>("OutOfEnergy"); }

    // What the map runs as it opens.
    template <class TController>
    Task<> PayOwed() {
        co_await Root().CreateAndAddController<TController>();
    }
};

TEST_F(VideoOffersTest, AWatchedVideoPaysBeforeTheClaimAndTheCounterFollowsTheFlight) {
    const auto amount = Progress.Economy->CurrentCoinsRVSystem().CoinsRVAmount;
    const auto offer = Root().CreateAndAddController<OutOfCoinsPopupController>("OutOfCoins");
    Press("Watch", "out-of-coins");
    RunFor(2);
    Screenshot("ad-video");
    EXPECT_TRUE(Audio->MusicPaused);

    ASSERT_TRUE(RunUntil([] { return IsShowing("Claim"); }));
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500 + amount);
    EXPECT_EQ(Counter("Coins"), "500");
    Press("Claim", "claim-coins");

    EXPECT_FALSE(Await(offer).Result().Submitted);
    EXPECT_NE(Counter("Coins"), "500");
    EXPECT_EQ(Progress.Manager->GetCoinsRVCounter(kMapId), 1);
    EXPECT_FALSE(Audio->MusicPaused);
    EXPECT_FALSE(IsShowing("Fade"));
    EXPECT_THAT(Analytics->Reports, ElementsAre("opened OutOfCoins", "RVShown OutOfCoins", "RVCompleted OutOfCoins",
                                                "opened RV Claim Coins", "closed RV Claim Coins", "closed OutOfCoins"));
}

TEST_F(VideoOffersTest, ASkippedVideoPaysNothing) {
    const auto offer = OfferEnergy();
    Press("Watch");
    Press("Skip");
    Await(offer);

    EXPECT_EQ(Progress.Packs->PacksCollected(), 0);
    EXPECT_EQ(Progress.Manager->GetEnergyRVCounter(kMapId), 0);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("GenericPopupController ADRV"));
}

TEST_F(VideoOffersTest, TheLastVideoOfTheLimitLocksTheOfferForADay) {
    Progress.Manager->UpdateEnergyRVCounter(Progress.Config->EnergyRVLimitPerDay - 1, kMapId);
    const auto offer = OfferEnergy();
    Press("Watch", "out-of-energy");
    Press("Claim", "claim-energy");
    Await(offer);
    EXPECT_EQ(Counter("Energy"), "1");

    const auto locked = OfferEnergy();
    Press("Watch", "out-of-energy-locked");
    EXPECT_FALSE(IsShowing("Ad"));
    EXPECT_THAT(TextOf("Watch"), StartsWith("23:59:"));
    Press("close");
    Await(locked);

    PassHours(24);
    OfferEnergy();
    Press("Watch");
    EXPECT_TRUE(IsShowing("Ad"));
}

// One video may pay one pack or several, and the offer and the claim say which.
TEST_F(VideoOffersTest, TheOfferAndTheClaimCountThePacksTheyPay) {
    for (const auto& [packs, offered, claimed] :
         {std::tuple(1, "Get 1 pack", "1 PACK"), std::tuple(3, "Get 3 packs", "3 PACKS")}) {
        Progress.Config->AddEnergyPerRV = packs;
        const auto offer = OfferEnergy();
        ASSERT_TRUE(RunUntil([] { return IsShowing("Watch"); }));
        EXPECT_EQ(TextOf("Watch"), offered);
        Press("Watch");
        ASSERT_TRUE(RunUntil([] { return IsShowing("Claim"); }));
        EXPECT_THAT(TextsOnScreen(), Contains(claimed));
        Press("Claim");
        Await(offer);
    }
}

// The clock of the offer is the energy counter's caption, in every frame from the first, and the line above it agrees
// with it: a refill to wait for, a full balance, or no line at all while no refill runs. With no refill below the cap
// the balance fills within a second, and the popup hears of it with the counter. Whatever it says, and however that
// changes, the popup keeps the size of its first frame.
TEST_F(VideoOffersTest, TheEnergyOfferSaysWhatTheCounterSays) {
    const int cap = Progress.Game->MaxEnergyAmount();
    const auto economy = Application().Resolve<progress::IOnlineEconomyModel>();
    struct Case {
        std::string Name;
        int Packs;
        DateTime Refill;
        std::vector<std::string> First;
    };
    std::optional<Vec2> size;  // Of the first frame of the first case.
    for (const auto& [name, packs, refill, first] :
         {Case{"counting", cap - 1, DateTime::Now().AddHours(0.5).AddSeconds(0.5), {"More energy in", "00:30:00"}},
          Case{"full", cap, DateTime(), {"Your energy is full"}}, Case{"no-refill", cap - 1, DateTime(), {}}}) {
        RunFor(0.5);  // The popup opens between two ticks of the counter.
        economy->SetEnergyUpdateDate(refill);
        Progress.Packs->UpdatePacks(packs, true);
        const auto offer = OfferEnergy();
        std::set<std::string> captions;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            const auto at = name + " at frame " + std::to_string(frame);
            const auto caption = IsShowing("Energy/Info") ? TextOf("Energy/Info") : "";
            captions.insert(caption);
            const auto texts = TextsOnScreen();
            const auto said = [&](const std::string& text) { return std::ranges::count(texts, text) > 0; };
            if (frame == 0) {
                for (const auto& text : first) {
                    EXPECT_TRUE(said(text)) << at << ": " << text;
                }
            }
            EXPECT_EQ(said("More energy in"), !caption.empty() && caption != "Full") << at;
            EXPECT_EQ(said("Your energy is full"), caption == "Full") << at;
            ASSERT_EQ(IsShowing("OutOfEnergyPopup/Clock"), said("More energy in")) << at;
            if (said("More energy in")) {
                EXPECT_EQ(TextOf("OutOfEnergyPopup/Clock"), caption) << at;
            }
            const Vec2 now = GetShowing("OutOfEnergyPopup/Ribbon").Parent()->Size();
            if (!size) {
                size = now;
            }
            EXPECT_EQ(std::pair(now.x, now.y), std::pair(size->x, size->y))
                << at << " (\"" << caption << "\"): the popup changed its size";
        }
        EXPECT_EQ(captions.size() > 1, name != "full")
            << name << ": whether the caption changed while the popup showed";
        Press("OutOfEnergyPopup/close", "out-of-energy-" + name);
        Await(offer);
    }
}

TEST_F(VideoOffersTest, TheChestPaysWhileThePlayerHasNextToNoEnergy) {
    Root().CreateAndStart<lobby::RvChestController>();
    for (const auto* packs : {"1", "2"}) {
        Press("Chest", "chest");
        Press("Claim");
        EXPECT_TRUE(RunUntil([&] { return Counter("Energy") == packs; }));
        RunFor(0.1);
    }
    EXPECT_FALSE(IsShowing("Chest"));
    EXPECT_EQ(Progress.Manager->GetEnergyRVCounter(kMapId), 2);
}

TEST_F(VideoOffersTest, TheChestGoesOnceAnOfferHasFlownEnoughEnergyIn) {
    Progress.Packs->UpdatePacks(1, true);
    Root().CreateAndStart<lobby::RvChestController>();
    ASSERT_TRUE(IsShowing("Chest"));

    const auto offer = OfferEnergy();
    Press("Watch");
    Press("Claim");
    Await(offer);
    EXPECT_EQ(Counter("Energy"), "2");
    EXPECT_FALSE(IsShowing("Chest"));
}

TEST_F(VideoOffersTest, LeavingTheMapDuringTheChestsFlightStillTellsTheCounter) {
    const auto chest = Root().CreateAndStart<lobby::RvChestController>();
    Press("Chest");
    Press("Claim");
    Step();
    Root().RemoveController(chest);

    EXPECT_EQ(Counter("Energy"), "1");
}

// A video whose answer came too late to be paid is paid once as the map opens. An energy video is paid even when its
// answer never came, as when the game ended while it played; a coins video is not, for nothing was earned yet. One that
// answered with its reward counts towards the day's cap, as it would have had it been paid at once.
TEST_F(VideoOffersTest, AVideoOwedIsPaidOnce) {
    const auto coins = Progress.Economy->CurrentCoinsRVSystem().CoinsRVAmount;
    const auto energy = Progress.Config->AddEnergyPerRV;
    const auto packsAtStart = Progress.Packs->PacksCollected();
    struct Kind {
        std::string Name;
        std::vector<std::string> Marks;
        std::function<Task<>()> PayOwed;
        std::function<double()> Balance;
        double Paid;
        std::function<int()> Plays;
        int Counted;
    };
    const auto packs = [this] { return double(Progress.Packs->PacksCollected()); };
    const auto coinsHeld = [this] { return Progress.Coins->CoinsCollected(); };
    const auto payEnergy = [this] { return PayOwed<lobby::UnrewardedEnergyWatchController>(); };
    const auto payCoins = [this] { return PayOwed<lobby::UnrewardedCoinsWatchController>(); };
    const auto energyPlays = [this] {
        return Scene().Container().Resolve<services::EnergyVideoReward>()->CountCurrentDate();
    };
    const auto coinsPlays = [this] {
        return Scene().Container().Resolve<services::CoinsVideoReward>()->CountCurrentDate();
    };
    const std::vector<Kind> kinds = {
        {"an energy video that never answered",
         {"EnergyVideoReward_UnrewardedWatchKey"},
         payEnergy,
         packs,
         double(energy),
         energyPlays,
         0},
        {"an energy video answered and not paid",
         {"EnergyVideoReward_UnrewardedWatchKey", "EnergyVideoReward_RewardOwedKey"},
         payEnergy,
         packs,
         double(energy),
         energyPlays,
         1},
        {"a coins video that never answered",
         {"CoinsVideoReward_UnrewardedWatchKey"},
         payCoins,
         coinsHeld,
         0,
         coinsPlays,
         0},
        {"a coins video answered and not paid",
         {"CoinsVideoReward_UnrewardedWatchKey", "CoinsVideoReward_RewardOwedKey"},
         payCoins,
         coinsHeld,
         double(coins),
         coinsPlays,
         1},
    };
    for (const auto& [name, marks, payOwed, balance, paid, plays, counted] : kinds) {
        SCOPED_TRACE(name);
        const double before = balance();
        const int playsBefore = plays();
        for (const auto& mark : marks) {
            Progress.Storage->SetData(mark, true);
        }
        const auto first = payOwed();
        if (paid > 0) {
            Press("Claim");
        }
        Await(first);
        Await(payOwed());
        EXPECT_EQ(balance(), before + paid);
        EXPECT_EQ(plays(), playsBefore + counted);
    }
    EXPECT_EQ(Counter("Energy"), std::to_string(packsAtStart + 2 * energy));
    EXPECT_EQ(Counter("Coins"), std::to_string(500 + coins));
}

// The offer that played a coins video may be gone by the time the video answers: the coins are owed to the map.
TEST_F(VideoOffersTest, ACoinsVideoThatAnswersAfterItsOfferWentIsPaidAtTheMap) {
    const auto coins = Progress.Economy->CurrentCoinsRVSystem().CoinsRVAmount;
    const auto offer = Root().CreateAndStart<OutOfCoinsPopupController>("OutOfCoins");
    Press("Watch");
    ASSERT_TRUE(IsShowing("Ad"));
    Root().RemoveController(offer);
    ASSERT_TRUE(RunUntil([] { return !IsShowing("Ad"); }));
    RunFor(1);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500);

    const auto owed = PayOwed<lobby::UnrewardedCoinsWatchController>();
    Press("Claim");
    Await(owed);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500 + coins);
}

// The mark of a video that has not answered yet and the prize that its answer pays reach the file in one write, so
// that a kill at any moment leaves the prize owed to the next launch or paid, whatever else is written meanwhile.
TEST_F(VideoOffersTest, AKillLeavesAVideosPrizeOwedOrPaid) {
    constexpr auto kEnergy = "EnergyVideoReward_UnrewardedWatchKey";
    constexpr auto kCoins = "CoinsVideoReward_UnrewardedWatchKey";
    // Beside the coins' mark from the moment the video answers with its reward: what says that the coins are owed.
    constexpr auto kCoinsOwed = "CoinsVideoReward_RewardOwedKey";
    // Another value written as the answer is told, before the prize is paid, reaches the file with all that waits.
    int otherWrites = 0;
    Analytics->Sent = [&](const std::string& report) {
        if (report.starts_with("RVCompleted")) {
            Progress.Storage->SetData("AnotherFeaturesValue", ++otherWrites);
        }
    };
    const auto packsIn = [](const File& file) { return double(file.Progress().GameWealth.BlockEnergy.Amount); };
    const auto coinsIn = [](const File& file) { return file.Progress().GameWealth.PaidCoins.Amount; };
    const auto owed = [this](std::vector<const char*> marks, std::function<Task<>()> payOwed) {
        return [this, marks, payOwed] {
            for (const auto* mark : marks) {
                Progress.Storage->SetData(mark, true);
            }
            return AnyTask(payOwed());
        };
    };
    struct Way {
        std::string Name;
        const char* Mark;
        std::function<double(const File&)> Prize;
        std::function<AnyTask()> Start;
        const char* Owed = nullptr;  // For a kind that owes only what answered with its reward.
        bool IsAnswered = false;     // From the start.
    };
    const std::vector<Way> ways = {
        {"the out-of-energy offer", kEnergy, packsIn, [this] { return AnyTask(OfferEnergy()); }},
        {"the map's chest", kEnergy, packsIn,
         [this] { return AnyTask(Root().CreateAndAddController<lobby::RvShowAndClaimPackController>()); }},
        {"an energy video owed, paid as the map opens", kEnergy, packsIn,
         owed({kEnergy}, [this] { return PayOwed<lobby::UnrewardedEnergyWatchController>(); })},
        {"the out-of-coins offer", kCoins, coinsIn,
         [this] { return AnyTask(Root().CreateAndAddController<OutOfCoinsPopupController>("OutOfCoins")); },
         kCoinsOwed},
        {"a coins video owed, paid as the map opens", kCoins, coinsIn,
         owed({kCoins, kCoinsOwed}, [this] { return PayOwed<lobby::UnrewardedCoinsWatchController>(); }), kCoinsOwed,
         true},
    };
    for (const auto& [way, mark, prizeIn, start, owedMark, isAnswered] : ways) {
        SCOPED_TRACE(way);
        const int writesBefore = otherWrites;
        Progress.Service->FlushProgress();
        const double before = prizeIn(InFile());
        const double paid = mark == kEnergy ? Progress.Config->AddEnergyPerRV
                                            : double(Progress.Economy->CurrentCoinsRVSystem().CoinsRVAmount);
        const auto owedOrPaid = [&] {
            const auto file = InFile();
            const bool marked = file.Read<bool>(mark);
            const double stored = prizeIn(file);
            EXPECT_TRUE(marked ? stored == before : stored == before + paid) << marked << " " << stored;
            if (owedMark && marked && (isAnswered || otherWrites > writesBefore)) {
                EXPECT_TRUE(file.Read<bool>(owedMark)) << "the answer is stored as it comes";
            }
            return !HasFailure();
        };
        const auto flow = start();
        if (IsShowing("Watch")) {
            Press("Watch");
        }
        ASSERT_TRUE(RunUntil([&] { return !owedOrPaid() || IsShowing("Claim"); }));
        ASSERT_FALSE(HasFailure());
        Tap("Claim");
        ASSERT_TRUE(RunUntil([&] { return !owedOrPaid() || !flow.IsPending(); }));
        ASSERT_FALSE(HasFailure());
        const auto file = InFile();
        EXPECT_FALSE(file.Read<bool>(mark));
        EXPECT_FALSE(owedMark && file.Read<bool>(owedMark));
        EXPECT_EQ(prizeIn(file), before + paid);
    }
    Analytics->Sent = nullptr;
    EXPECT_EQ(otherWrites, 3) << "once for each way that shows a video";
}

}  // namespace
}  // namespace brim::hud
