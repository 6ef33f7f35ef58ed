#include "hud/gifts/compensation_bonus_controller.h"
#include "hud/gifts/update_app_reward_popup_controller.h"
#include "hud/hud_test.h"
#include "net/bonuses/user_bonus_contract.h"
#include "platform/device.h"
#include "progress/economy/economy.h"
#include "progress/manager/string_extensions.h"
#include "progress/models/resource_models.h"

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

struct FakeBonuses : net::IUserBonusService {
    using Receipt = std::shared_ptr<net::CollectUserBonusResponse>;

    Task<bool> Refresh() override { return FromResult(true); }
    std::vector<net::UserBonusDto> GetCompensationBonuses() const override { return Gifts; }
    Task<Receipt> CollectBonus(std::int64_t) override { return Reply.GetTask(); }
    Task<net::BonusCollectOutcome> TryCollectBonus(std::int64_t id) override { co_return {co_await CollectBonus(id)}; }
    Task<net::UserRegularBonusResponse> GetRegularBonuses() override { co_return {}; }
    Task<net::ConvertRegularBonusToCollectResponse> ConvertRegularBonusToCollect(net::BonusTypeId) override {
        co_return {};
    }
    std::vector<net::UserBonusDto> BonusesOfKind(net::BonusTypeId) const override { return {}; }

    std::vector<net::UserBonusDto> Gifts;
    TaskCompletionSource<Receipt> Reply;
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

    const std::shared_ptr<FakeBonuses> _server = Provide<FakeBonuses, net::IUserBonusService>();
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

}  // namespace
}  // namespace brim::hud
