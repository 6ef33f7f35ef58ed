#include "hud/gifts/bonus_claims.h"
#include "hud/gifts/compensation_bonus_controller.h"
#include "hud/gifts/update_app_reward_popup_controller.h"
#include "hud/hud_test.h"
#include "lobby/lobby_installer.h"
#include "lobby/map/energy_video_controllers.h"
#include "lobby/map/map_feature_slots.h"
#include "lobby/map/map_widget_slots.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/rpc/communication_pause.h"
#include "platform/device.h"
#include "progress/economy/economy.h"
#include "progress/manager/string_extensions.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"

namespace brim::hud {
namespace {

using namespace testing;

class UpdateGiftTest : public HudTest {
protected:
    bool IsGivenOn(std::string version) {
        platform::Device::Current().ApplicationVersion = std::move(version);
        const auto gift = Root().CreateAndAddController<UpdateAppRewardPopupController>();
        const bool isGiven = IsShowing("Collect");
        if (isGiven) {
            CounterWhileOpen = Counter("Coins");
            TextsWhileOpen = TextsOnScreen();
            Press("Collect", "update-gift");
        }
        Await(gift);
        return isGiven;
    }

    std::string CounterWhileOpen;
    std::vector<std::string> TextsWhileOpen;
};

TEST_F(UpdateGiftTest, ComesOnceForEachUpdateAndWaitsForTheTutorial) {
    EXPECT_FALSE(IsGivenOn("1.2"));
    EXPECT_FALSE(IsGivenOn("1.2.0"));
    Progress.Record().TutorialActive = true;
    EXPECT_FALSE(IsGivenOn("1.2.1"));
    Progress.Record().TutorialActive = false;
    EXPECT_TRUE(IsGivenOn("1.2.1"));
    EXPECT_EQ(CounterWhileOpen, "500") << "the counter waits for the coins to land";
    EXPECT_THAT(TextsWhileOpen, Contains("200"));
    EXPECT_FALSE(IsGivenOn("1.2.1"));
    EXPECT_EQ(Counter("Coins"), "700");

    Progress.Storage->SetData(SavedAppVersionData{"beta"});
    EXPECT_FALSE(IsGivenOn("1.3"));
}

// A harvest while the gift is open shows the harvest and not the gift, and Collect counts up from there.
TEST_F(UpdateGiftTest, TheCounterCountsTheGiftUpThoughAHarvestComesWhileItIsOpen) {
    Progress.Storage->SetData(SavedAppVersionData{"1.0"});
    platform::Device::Current().ApplicationVersion = "1.1";
    const auto gift = Root().CreateAndAddController<UpdateAppRewardPopupController>();
    ASSERT_TRUE(IsShowing("Collect"));
    Application().Resolve<progress::IOnlineEconomyModel>()->SetHarvestingUpdateDate(DateTime::Now());
    RunFor(0.5);
    const double balance = Application().Resolve<progress::ICoinsModel>()->CoinsCollected();
    EXPECT_EQ(Counter("Coins"), progress::ToShortenedString(balance - 200));

    std::vector<double> shown;
    Press("Collect");
    EXPECT_TRUE(RunUntil([&] {
        shown.push_back(std::stod(Counter("Coins")));
        return !gift.IsPending();
    }));
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << PrintToString(shown);
    EXPECT_GE(shown.front(), std::stod(progress::ToShortenedString(balance - 200)));
    EXPECT_EQ(Counter("Coins"), progress::ToShortenedString(balance));
}

// The version that the gift marks as given reaches the file in the same write as its coins, whenever the game is
// killed: before it, the gift is still owed to the next launch.
TEST_F(UpdateGiftTest, AKillLeavesTheGiftOwedOrPaidAndNeverOnlyMarkedAsGiven) {
    Progress.Storage->SetData(SavedAppVersionData{"1.0"});
    Progress.Service->FlushProgress();
    const auto inFile = [this] {
        const auto file = InFile();
        return std::pair(file.Read<SavedAppVersionData>("SavedAppVersionData").SavedAppVersion,
                         file.Progress().GameWealth.PaidCoins.Amount);
    };
    const auto owed = inFile();
    ASSERT_EQ(owed, std::pair(std::string("1.0"), 500.0));
    const auto paid = std::pair(std::string("1.1"), 500.0 + UpdateAppRewardPopupController::RewardAmount);
    const auto owedOrPaid = [&] {
        EXPECT_THAT(inFile(), AnyOf(Eq(owed), Eq(paid)));
        return !HasFailure();
    };

    platform::Device::Current().ApplicationVersion = "1.1";
    const auto gift = Root().CreateAndAddController<UpdateAppRewardPopupController>();
    ASSERT_TRUE(owedOrPaid()) << "as the gift opens";
    ASSERT_TRUE(RunUntil([&] { return !owedOrPaid() || IsShowing("Collect"); }));
    ASSERT_FALSE(HasFailure());
    Tap("Collect");
    ASSERT_TRUE(RunUntil([&] { return !owedOrPaid() || !gift.IsPending(); }));
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(inFile(), paid);
}

// The server's copy of the record: it takes each write while it is up, and keeps the claims of the last one.
struct FakeUserData : net::IUserDataService {
    Task<std::shared_ptr<net::SetPlayerDataResponse>> SaveUserData(std::shared_ptr<progress::PlayerProgressData> data,
                                                                   std::stop_token) override {
        if (!IsUp || (Pause && Pause->HasStalled() && !Pause->TakeTrial())) {
            co_return nullptr;
        }
        if (IsStalled) {
            ++Trials;
            Pause->Note(false);
            co_return nullptr;
        }
        if (Pause) {
            Pause->Note(true);
        }
        Claims.clear();
        for (const auto& claim : data->UnansweredClaims.value_or(std::vector<progress::UnansweredClaim>())) {
            Claims.push_back(claim.BonusId);
        }
        co_return std::make_shared<net::SetPlayerDataResponse>(net::SetPlayerDataResponse{.isSuccess = true});
    }
    Task<std::shared_ptr<net::PlayerDataResponse>> GetUserData(std::stop_token) override { co_return nullptr; }

    bool IsUp = true;
    // Its calls are refused while this says that the server has stalled, but for the one that it lets through.
    std::shared_ptr<net::CommunicationPause> Pause;
    // Each write that reaches it times out, and so pauses the calls again.
    bool IsStalled = false;
    int Trials = 0;
    std::vector<std::int64_t> Claims;
};

struct FakeBonuses : net::IUserBonusService {
    using Receipt = std::shared_ptr<net::CollectUserBonusResponse>;

    Task<bool> Refresh() override { return FromResult(true); }
    std::vector<net::UserBonusDto> GetCompensationBonuses() const override { return Gifts; }
    // Notes whether the server's copy of the record held the claim as the collect came.
    Task<Receipt> CollectBonus(std::int64_t id) override {
        Collects.emplace_back(id, Copy && std::ranges::count(Copy->Claims, id) > 0);
        return Reply.GetTask();
    }
    Task<net::BonusCollectOutcome> TryCollectBonus(std::int64_t id) override { co_return {co_await CollectBonus(id)}; }
    Task<net::UserRegularBonusResponse> GetRegularBonuses() override { co_return {}; }
    Task<net::ConvertRegularBonusToCollectResponse> ConvertRegularBonusToCollect(net::BonusTypeId) override {
        co_return {};
    }
    std::vector<net::UserBonusDto> BonusesOfKind(net::BonusTypeId) const override { return {}; }

    std::vector<net::UserBonusDto> Gifts;
    TaskCompletionSource<Receipt> Reply;
    std::shared_ptr<const FakeUserData> Copy;
    std::vector<std::pair<std::int64_t, bool>> Collects;
};

class ServerGiftTest : public HudTest {
protected:
    static constexpr int kPromotion = 29, kCompensation = 30, kCoins = 203, kPacks = 204;

    void AddGift(int type, std::initializer_list<std::pair<int, float>> units) {
        auto& gift = _server->Gifts.emplace_back();
        gift.id = std::ssize(_server->Gifts);
        gift.bonusTypeId = type;
        for (const auto& [sku, amount] : units) {
            gift.skuUnits.push_back({{amount}, sku});
        }
    }

    void Confirm() { _server->Reply.TrySetResult(std::make_shared<net::CollectUserBonusResponse>()); }

    const std::shared_ptr<net::CommunicationPause> _pause = Provide<net::CommunicationPause, net::CommunicationPause>();
    const std::shared_ptr<FakeUserData> _copy = Provide<FakeUserData, net::IUserDataService>();
    const std::shared_ptr<FakeBonuses> _server = [this] {
        auto server = Provide<FakeBonuses, net::IUserBonusService>();
        server->Copy = _copy;
        return server;
    }();
};

TEST_F(ServerGiftTest, AcceptableGiftsComeOneAfterAnother) {
    AddGift(kPromotion, {{kCoins, 1}, {kCoins, 1}});
    AddGift(31, {{kCoins, 1}});
    AddGift(kPromotion, {{kCoins, 9000}});
    AddGift(kPromotion, {{kPacks, 5}, {kCoins, 100}});
    AddGift(kCompensation, {{kCoins, 250.7f}, {999, 3}});
    Confirm();

    const auto gifts = Root().CreateAndAddController<CompensationBonusController>();
    Press("close");
    Press("Collect", "gift-promotion");
    ASSERT_TRUE(RunUntil([] { return IsShowing("Collect") && TextOf("Title") == "Sorry"; }));
    EXPECT_EQ(Counter("Coins"), "600");
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("250.7"), Not(Contains("100"))));
    Press("Collect", "gift-compensation");
    Await(gifts);

    EXPECT_EQ(Progress.Coins->CoinsCollected(), 850);
    EXPECT_EQ(Counter("Energy"), "5");
}

TEST_F(ServerGiftTest, AGiftThatTheServerDidNotTakeIsNotPaid) {
    AddGift(kPromotion, {{kCoins, 100}});
    _server->Reply.TrySetResult(FakeBonuses::Receipt());
    const auto gifts = Root().CreateAndAddController<CompensationBonusController>();
    Press("Collect");
    Await(gifts);

    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500);
}

TEST_F(ServerGiftTest, ACollectedGiftIsPaidThoughThePlayerHasMovedOn) {
    AddGift(kPromotion, {{kCoins, 100}});
    const auto gifts = Root().CreateAndStart<CompensationBonusController>();
    Press("Collect");
    Step();
    Root().RemoveController(gifts);
    Confirm();
    Step();

    EXPECT_EQ(Progress.Coins->CoinsCollected(), 600);
    EXPECT_EQ(Counter("Coins"), "600");
}

// Until the server's copy of the record holds the claim, the gift is not collected; the claim waits on the device, and
// the next round collects it once the copy has been written.
TEST_F(ServerGiftTest, AGiftIsCollectedOnlyOnceTheServersCopyHoldsItsClaim) {
    AddGift(kPromotion, {{kCoins, 100}});
    Confirm();
    _copy->IsUp = false;
    const auto gifts = Root().CreateAndAddController<CompensationBonusController>();
    Press("Collect");
    Await(gifts);
    EXPECT_THAT(_server->Collects, IsEmpty());
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500);
    ASSERT_TRUE(Progress.Record().UnansweredClaims);

    _copy->IsUp = true;
    _server->Gifts.clear();
    Await(Root().CreateAndAddController<CompensationBonusController>());
    EXPECT_THAT(_server->Collects, ElementsAre(Pair(1, true)));
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 600);
    EXPECT_FALSE(Progress.Record().UnansweredClaims);
}

// The claims that the pause after a stall held back go, with no one waiting for them, as soon as the server answers
// again, well before the pause would have ended: the counter shows the gift at once. A prize that the player has not
// seen yet waits for the round that tells of it.
TEST_F(ServerGiftTest, ClaimsHeldBackByAStalledServerGoAsSoonAsItAnswersAgain) {
    Confirm();
    _copy->Pause = _pause;
    _pause->Note(false);
    const auto claims = Application().Resolve<IBonusClaims>();
    using enum progress::BrimfieldRewardTypes;
    EXPECT_FALSE(Await(claims->Claim({.BonusId = 1, .Rewards = {{Coins, 100}}})));
    EXPECT_FALSE(Await(claims->Claim({.BonusId = 2, .Rewards = {{Coins, 10}}, .IsUnseen = true})));
    EXPECT_THAT(_server->Collects, IsEmpty());

    RunFor(3);
    EXPECT_THAT(_server->Collects, ElementsAre(Pair(1, true)));
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 600);
    EXPECT_EQ(Counter("Coins"), "600");
    const auto told = Await(claims->Settle());
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_EQ(told.front().BonusId, 2);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 610);
}

// A server that stays away, as on a device that has lost its network without a word, is asked now and then, and less
// often as the time goes by, with no screen waiting; the gift is paid soon after it answers again.
TEST_F(ServerGiftTest, AServerThatStaysAwayIsAskedNowAndThenUntilItAnswers) {
    Confirm();
    _copy->Pause = _pause;
    _copy->IsStalled = true;
    _pause->Note(false);
    using enum progress::BrimfieldRewardTypes;
    EXPECT_FALSE(Await(Application().Resolve<IBonusClaims>()->Claim({.BonusId = 1, .Rewards = {{Coins, 100}}})));
    RunFor(300);
    EXPECT_THAT(_copy->Trials, AllOf(Ge(5), Le(15)));
    EXPECT_THAT(_server->Collects, IsEmpty());

    _copy->IsStalled = false;
    EXPECT_TRUE(
        RunUntil([&] { return !_server->Collects.empty(); }, net::CommunicationPause::kLength.TotalSeconds() + 2));
    EXPECT_THAT(_server->Collects, ElementsAre(Pair(1, true)));
    EXPECT_EQ(Counter("Coins"), "600");
}

// A gift paid late tells what one paid at the maps overview tells: the map's energy chest, offered to a player with
// next to no energy, goes once the gift's packs are credited.
TEST_F(ServerGiftTest, APacksGiftPaidLateTellsTheMapsChest) {
    Scene().AddView<lobby::MapWidgetSlots, lobby::MapWidgetSlots>(kit::Layer::Widgets);
    Scene().Container().BindInstance(std::make_shared<lobby::MapFeatureSlots>());
    lobby::InstallLobbyAds(Scene());
    Progress.Packs->UpdatePacks(1, true);
    Root().CreateAndStart<lobby::RvChestController>();
    ASSERT_TRUE(IsShowing("Chest"));
    Confirm();
    _copy->Pause = _pause;
    _pause->Note(false);

    using enum progress::BrimfieldRewardTypes;
    EXPECT_FALSE(Await(Application().Resolve<IBonusClaims>()->Claim({.BonusId = 1, .Rewards = {{Packs, 2}}})));
    EXPECT_TRUE(IsShowing("Chest"));
    EXPECT_TRUE(
        RunUntil([&] { return !_server->Collects.empty(); }, net::CommunicationPause::kLength.TotalSeconds() + 2));
    Step();
    EXPECT_EQ(Progress.Packs->PacksCollected(), 3);
    EXPECT_FALSE(IsShowing("Chest"));
}

}  // namespace
}  // namespace brim::hud
