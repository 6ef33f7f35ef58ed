#include <optional>
#include <set>
#include <utility>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/core/type_name.h"
#include "engine/data/json.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/local_storage.h"
#include "frame/logging/log_config.h"
#include "frame/scene/scroll_rect_element_screen_culling.h"
#include "homestead/hud/entry_controllers.h"
#include "hud/views/loading_screen_contract.h"
#include "liveops/halloween/halloween_controllers.h"
#include "liveops/luckystar/lucky_star_widget_controller.h"
#include "liveops/stylemytile/smt_views.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "liveops/vododezeru/vodod_ezeru_v2_widget_controller.h"
#include "liveops/zizariri/ziza_riri_controllers.h"
#include "lobby/gallery/gallery_contract.h"
#include "lobby/gallery/tile_preview.h"
#include "lobby/map/energy_video_controllers.h"
#include "lobby/map/map_hint_controllers.h"
#include "lobby/map/map_navigator_controller.h"
#include "lobby/map/map_widget_slots.h"
#include "lobby/map/tile_manager.h"
#include "lobby/map/tile_view.h"
#include "lobby/overview/map_preview.h"
#include "lobby/overview/maps_overview_contract.h"
#include "net/account/game_session.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/rpc/communication_pause.h"
#include "net/segments/segment_features_service.h"
#include "platform/ad_network.h"
#include "progress/economy/economy.h"
#include "progress/manager/string_extensions.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "support/homestead_test.h"
#include "support/player_test.h"
#include "support/slow_server.h"
#include "support/windows.h"
#include "tiles/render/tile_image_provider_contract.h"
#include "tiles/sharing/share_contract.h"
#include "tiles/views/feature_looks.h"
#include "tiles/views/game_ui_manager_contract.h"

namespace brim::lobby {
namespace {

using namespace testing;

constexpr auto kValley = "1_OutDoor";
constexpr auto kSpendPopup = "SpentEnergyForColorTilePopup";

// Hears the names of the controllers that start, in their order, until the game ends.
class StartedControllers : public frame::Target {
public:
    static std::shared_ptr<StartedControllers> Listen() {
        const auto listener = std::make_shared<StartedControllers>();
        frame::LogManager::Default().Config.AddTarget(frame::LogLevel::Info, frame::LogLevel::Info, listener);
        return listener;
    }

    std::vector<std::string> Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_names, {});
    }

    void Write(const frame::Entry& entry, frame::IFormatter&) override {
        constexpr std::string_view kStarting = "Starting '";
        if (entry.Message.starts_with(kStarting)) {
            const std::scoped_lock lock(_mutex);
            _names.push_back(entry.Message.substr(kStarting.size(), entry.Message.size() - kStarting.size() - 1));
        }
    }
    void Write(const std::string&) override {}

private:
    std::mutex _mutex;
    std::vector<std::string> _names;
};

class LobbyTest : public test::PlayerTest {
protected:
    LobbyTest() { Offline = true; }

    auto Game() const { return Get<progress::IGameModel>(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }
    static Vec2 MapPosition() { return GetShowing("MapArea/Tiles").AnchoredPosition(); }
    static float MapZoom() { return GetShowing("MapArea/Zoom").LocalScale().x; }

    void EnterValley() {
        PlayWithoutTutorial(12);
        OpenMap("Willow Valley");
    }

    void Finish(const std::string& mapId, int x, int z, int stars = 3) const {
        const auto tile = Game()->GetTileState(mapId, x, z);
        tile->IsBoughtByEnergy = true;
        tile->CompletedHight = stars;
        tile->EarnedStars = stars;
    }

    // Until the ground and what stands on it have earned the first star.
    void ColourToTheFirstStar(const progress::TileState& tile) {
        ColourInRounds([&] { return tile.EarnedStars != 0; }, 40);
    }

    void GoToOverview() {
        Tap("BottomPanelView/Maps");
        WaitFor("MapsOverviewScreen");
    }

    void LeaveTile() {
        Tap("TileBackButtonView/back");
        WaitFor("GalleryButton");
    }
};

// The welcome gift, whose collect the server carries out and whose answer it loses.
class LostGiftAnswerTest : public test::PlayerTest {
protected:
    LostGiftAnswerTest() {
        TolerateErrors("|ApiRequestManager|");
        TolerateErrors("|JsonFormatter|");
    }

    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }
    std::shared_ptr<progress::PlayerProgressData> record() const {
        return Get<progress::ILocalPlayerProgressDataService>()->ProgressData();
    }
    std::int64_t UserId() const { return std::stoll(Get<net::GameSession>()->UserId().value()); }

    // Collects the welcome gift from its popup, and gives its claim the time to run its course.
    void TakeTheGift() {
        ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
        RunFor(0.5);
        Tap("CompensationBonusPopup/Collect");
        RunFor(3);
    }
};

TEST_F(LostGiftAnswerTest, TheGiftIsPaidOnceAtTheNextLaunch) {
    PlayWithoutTutorial();
    const double coins = Coins();
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/bonuses/v3/bonus/collect");
    TakeTheGift();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    Server->SetFault(localserver::LocalServer::Fault::None);

    for (int launch = 0; launch < 2; ++launch) {
        QuitAndPlayAgain();
        RunFor(3);
        EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
        EXPECT_EQ(Coins(), coins + 250);
    }
}

// A server that stalls on the collect: the player moves on at once, and once the collect has timed out the gift is
// paid, once, when the overview opens again with the server back.
TEST_F(LostGiftAnswerTest, AStalledCollectHoldsNoScreenAndIsPaidOnceTheServerIsBack) {
    TolerateErrors("|HttpService|");
    PlayWithoutTutorial();
    const double coins = Coins();
    Server->SetFault(localserver::LocalServer::Fault::Stall, "/bonuses/v3/bonus/collect");
    ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
    RunFor(0.5);
    Tap("CompensationBonusPopup/Collect");
    RunFor(1);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    OpenMap("Sunny Corner");
    RunFor(45);
    EXPECT_EQ(Coins(), coins);
    Server->SetFault(localserver::LocalServer::Fault::None);

    Tap("BottomPanelView/Maps");
    WaitFor("MapsOverviewScreen");
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
}

// The server's copy of the save is newer, but was written before the claim left and the prize fell due.
TEST_F(LostGiftAnswerTest, AServerCopyThatWinsKeepsWhatTheDeviceWasOwed) {
    PlayWithoutTutorial(12);
    const double coins = Coins();
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    auto serverCopy =
        FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(*progress->ProgressData()));
    serverCopy->CachedId += 100;
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/bonuses/v3/bonus/collect");
    TakeTheGift();
    Server->SetFault(localserver::LocalServer::Fault::None);
    Get<liveops::ISmtProgressModel>()->OweTileReward({kValley, {2, 2}});
    ASSERT_TRUE(progress->ProgressData()->UnansweredClaims);
    // Another device's write, made from the copy that the server holds now.
    serverCopy->ServerCopyId = progress->ProgressData()->ServerCopyId;
    const auto written = Await(Get<net::IUserDataService>()->SaveUserData(serverCopy, {}));
    ASSERT_TRUE(written && written->isSuccess);

    std::int64_t prize = 0;
    const auto tile = Get<liveops::IStyleMyTileService>()->GetTile({2, 2}, kValley);
    ASSERT_TRUE(tile);
    for (const auto& reward : tile->reward) {
        prize += reward.type == progress::BrimfieldRewardTypes::Coins ? reward.amount : 0;
    }
    ASSERT_GT(prize, 0);

    for (int launch = 0; launch < 2; ++launch) {
        QuitAndPlayAgain();
        if (launch == 0) {
            WaitFor("SmtRewardPopup");
            RunFor(0.6);
            Tap("Collect");
        }
        RunFor(3);
        EXPECT_FALSE(IsShowing("SmtRewardPopup"));
        EXPECT_EQ(Coins(), coins + 250 + static_cast<double>(prize));
    }
}

// A folder killed with a Style My Tile prize owed, whose save the server holds, is reinstalled: the new folder pays the
// prize and writes on. The old folder then comes back, and takes the copy that has paid it, which pays it no more.
TEST_F(LostGiftAnswerTest, AStyleMyTilePrizePaidByAReinstallIsNotPaidAgainByTheFolderThatComesBack) {
    PlayWithoutTutorial(12);
    std::int64_t prize = 0;
    const auto tile = Get<liveops::IStyleMyTileService>()->GetTile({2, 2}, kValley);
    ASSERT_TRUE(tile);
    for (const auto& reward : tile->reward) {
        prize += reward.type == progress::BrimfieldRewardTypes::Coins ? reward.amount : 0;
    }
    ASSERT_GT(prize, 0);
    Get<liveops::ISmtProgressModel>()->OweTileReward({kValley, {2, 2}});
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    Get<progress::ILocalPlayerProgressDataService>()->FlushProgress();
    const double coins = Coins();

    KillKeepingTheFolderAndReinstall();
    WaitFor("SmtRewardPopup");
    RunFor(0.6);
    Tap("Collect");
    RunFor(3);
    ASSERT_EQ(Coins(), coins + static_cast<double>(prize));
    record()->CachedId += 50;  // As after a few tiles.
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);

    ComeBackAndPlay();
    RunFor(3);
    EXPECT_FALSE(IsShowing("SmtRewardPopup"));
    EXPECT_EQ(Coins(), coins + static_cast<double>(prize));
    EXPECT_TRUE(record()->SmtProgressData.OwedTileRewards.empty());
}

// The server gives the gift out and its answer is lost; the game is killed, and comes back in a new data folder on the
// same device. The server's copy of the save was written before the gift was taken, and still the gift is paid once.
TEST_F(LostGiftAnswerTest, AGiftClaimedJustBeforeAReinstallIsPaidOnce) {
    PlayWithoutTutorial(12);
    const double coins = Coins();
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/bonuses/v3/bonus/collect");
    TakeTheGift();
    ASSERT_EQ(Coins(), coins);
    ASSERT_THAT(Server->CollectedBonuses(UserId()), SizeIs(1));
    Server->SetFault(localserver::LocalServer::Fault::None);

    ReinstallAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
    KillAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Coins(), coins + 250);
}

// Another device on the account has written a copy with more play in it; this device's claim of the gift meets that
// copy, and its save gives way. The game starts again from the copy, and pays the gift over it, once.
TEST_F(LostGiftAnswerTest, AGiftClaimedAsItsSaveGivesWayIsPaidOnceOverTheCopyThatWon) {
    PlayWithoutTutorial(12);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    const auto other = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(*record()));
    other->GameWealth.PaidCoins.Amount = 4321;
    other->CachedId += 100;
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(other, {}))->isSuccess);

    TakeTheGift();
    ASSERT_TRUE(RunUntil([] { return Runtime::Current().IsQuitting(); }));
    EXPECT_THAT(Server->CollectedBonuses(UserId()), IsEmpty());
    for (int launch = 0; launch < 2; ++launch) {
        QuitAndPlayAgain();
        RunFor(3);
        EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
        EXPECT_EQ(Coins(), 4321 + 250);
    }
    EXPECT_THAT(Server->CollectedBonuses(UserId()), SizeIs(1));
}

// A new player's claim: the write of its record is stored and its answer lost, and the game is killed.
TEST_F(LostGiftAnswerTest, ANewPlayersClaimWhoseWriteWentUnansweredIsPaidOnceAfterAKill) {
    PlayWithoutTutorial();
    const double coins = Coins();
    ASSERT_EQ(record()->ServerCopyId, "");
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/player/set-user-data");
    TakeTheGift();
    EXPECT_THAT(Server->CollectedBonuses(UserId()), IsEmpty());
    EXPECT_TRUE(record()->UnansweredClaims);
    Server->SetFault(localserver::LocalServer::Fault::None);

    KillAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
    KillAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Coins(), coins + 250);
    ReinstallAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_THAT(Server->CollectedBonuses(UserId()), SizeIs(1));
}

// Two devices are open on one account. The other one collects the gift first; this one's collect meets a refused write
// and gives way with its claim waiting, as it does for a second gift of the same kind that only it takes. Once the
// other's paid record has reached the server, this one's next launch takes it, and pays the second gift alone.
TEST_F(LostGiftAnswerTest, AGiftPaidByAnotherDeviceOpenAtTheSameTimeIsNotPaidAgain) {
    TolerateErrors("|UserDataService|");
    PlayWithoutTutorial(12);
    const auto userData = Get<net::IUserDataService>();
    ASSERT_TRUE(Await(userData->SaveUserData(record(), {}))->isSuccess);
    ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
    const auto gifts = Get<net::IUserBonusService>()->GetCompensationBonuses();
    ASSERT_THAT(gifts, SizeIs(1));
    const auto gift = gifts.front().id;
    constexpr double kSecondGift = 1000;
    Server->GrantBonus(UserId(), {29, Json::array({{{"skuId", 203}, {"skuData", {{"amount", kSecondGift}}}}})});

    // The other device, with the record as both read it: its claim reaches the server, then its collect.
    auto other = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(*record()));
    other->CachedId += 20;
    other->UnansweredClaims = {{.BonusId = gift, .Rewards = {{progress::BrimfieldRewardTypes::Coins, 250}}}};
    ASSERT_TRUE(Await(userData->SaveUserData(other, {}))->isSuccess);
    ASSERT_TRUE(Await(Get<net::IUserBonusService>()->TryCollectBonus(gift)).Receipt);
    other->GameWealth.PaidCoins.Amount += 250;
    other->UnansweredClaims.reset();
    other->NotePaid(gift);
    const double paidOnTheOther = other->GameWealth.PaidCoins.Amount;

    TakeTheGift();
    ASSERT_EQ(record()->ServerCopyId, "") << "this device gave way";
    ASSERT_TRUE(record()->UnansweredClaims);
    OpenMap("Sunny Corner");
    Tap("BottomPanelView/Maps");
    WaitFor("MapsOverviewScreen");
    TakeTheGift();
    ASSERT_THAT(*record()->UnansweredClaims, SizeIs(2));
    // The other device leaves a tile.
    other->CachedId += 1;
    ASSERT_TRUE(Await(userData->SaveUserData(other, {}))->isSuccess);

    for (int launch = 0; launch < 2; ++launch) {
        QuitAndPlayAgain();
        RunFor(3);
        EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
        EXPECT_EQ(Coins(), paidOnTheOther + kSecondGift);
        EXPECT_FALSE(record()->UnansweredClaims);
    }
    EXPECT_THAT(Server->CollectedBonuses(UserId()), SizeIs(2));
}

// A gift is collected only once the server's copy of the save holds its claim. Where the copy could not be written,
// the server still offers the gift after a reinstall; where it was written and its answer lost, the copy pays it.
struct UnsavedClaim {
    std::string Name;
    localserver::LocalServer::Fault Fault;
    bool IsOfferedAgain;

    friend void PrintTo(const UnsavedClaim& claim, std::ostream* out) { *out << claim.Name; }
};

class UnsavedClaimTest : public LostGiftAnswerTest, public WithParamInterface<UnsavedClaim> {};

TEST_P(UnsavedClaimTest, IsNotCollectedAndIsPaidOnceAfterAReinstall) {
    PlayWithoutTutorial(12);
    const double coins = Coins();
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    Server->SetFault(GetParam().Fault, "/player/set-user-data");
    TakeTheGift();
    EXPECT_THAT(Server->CollectedBonuses(UserId()), IsEmpty());
    EXPECT_TRUE(record()->UnansweredClaims);
    Server->SetFault(localserver::LocalServer::Fault::None);

    ReinstallAndPlayAgain();
    RunFor(3);
    ASSERT_EQ(IsShowing("CompensationBonusPopup/Collect"), GetParam().IsOfferedAgain);
    if (GetParam().IsOfferedAgain) {
        Tap("CompensationBonusPopup/Collect");
        RunFor(3);
    }
    EXPECT_EQ(Coins(), coins + 250);
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnsavedClaimTest,
                         Values(UnsavedClaim{"Refused", localserver::LocalServer::Fault::Fail, true},
                                UnsavedClaim{"AnswerLost", localserver::LocalServer::Fault::Lose, false}),
                         [](const auto& info) { return info.param.Name; });

// A claim ends unpaid only when the server itself says that it granted no such bonus; a failure keeps it.
TEST_F(LostGiftAnswerTest, OnlyTheServersRefusalEndsAClaim) {
    PlayWithoutTutorial();
    const double coins = Coins();
    const auto record = [this] { return Get<progress::ILocalPlayerProgressDataService>()->ProgressData(); };
    record()->UnansweredClaims = {{.BonusId = 987'654, .Rewards = {{progress::BrimfieldRewardTypes::Coins, 1000}}}};
    Get<progress::ILocalPlayerProgressDataService>()->SaveProgress();
    for (const auto fault : {localserver::LocalServer::Fault::Fail, localserver::LocalServer::Fault::None}) {
        Server->SetFault(fault, "/bonuses/v3/bonus/collect");
        QuitAndPlayAgain();
        RunFor(3);
        Server->SetFault(localserver::LocalServer::Fault::None);
        EXPECT_EQ(record()->UnansweredClaims.has_value(), fault != localserver::LocalServer::Fault::None);
        EXPECT_EQ(Coins(), coins);
    }
}

// Each claim of several is sent once and settled in one round, though every answer takes its claim out of the record.
TEST_F(LostGiftAnswerTest, SeveralClaimsAreSettledInOneRound) {
    PlayWithoutTutorial();
    const auto record = [this] { return Get<progress::ILocalPlayerProgressDataService>()->ProgressData(); };
    record()->UnansweredClaims.emplace();
    for (const std::int64_t bonus : {987'651, 987'652, 987'653}) {
        record()->UnansweredClaims->push_back(
            {.BonusId = bonus, .Rewards = {{progress::BrimfieldRewardTypes::Coins, 1}}});
    }
    Get<progress::ILocalPlayerProgressDataService>()->SaveProgress();
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(record()->UnansweredClaims.has_value());
}

// The server holds the first read of its copy of the save for longer than the game waits for it, and answers every
// other call at once, or, when told so, every other but the first write that comes after that read. The launch goes on
// without the copy, and the calls that follow the time-out wait for a while.
class StalledLaunchReadTest : public LostGiftAnswerTest {
protected:
    StalledLaunchReadTest() {
        TolerateErrors("|HttpService|");
        TolerateErrors("Communications with server is paused");
        Server.emplace(localserver::LocalServer::Options{
            .DataFolder = DataFolder() / "server",
            .Settings = ServerSettings,
            .Witness = [stalls = _stalls, answer = _slow.Witness()](const localserver::Request& request) {
                if (request.Path.ends_with("/get-user-data") && stalls->Read.exchange(false)) {
                    answer(request);
                } else if (request.Path.ends_with("/set-user-data") && !stalls->Read && stalls->Write.exchange(false)) {
                    answer(request);
                }
            }});
        HeldWorkers = _slow.Held();
    }

    void PlayAgainWithTheReadStalled(bool andTheNextWrite = false) {
        RestartEngine();
        _stalls->Write = andTheNextWrite;
        _stalls->Read = true;
        Play();
    }

    static std::string CoinsCounter() {
        return GetShowing("TopPanelView/Coins/Amount").GetInChildren<ui::Label>()->Text();
    }

private:
    struct Stalls {
        std::atomic<bool> Read = false;
        std::atomic<bool> Write = false;
    };
    const std::shared_ptr<Stalls> _stalls = std::make_shared<Stalls>();
    test::SlowServer _slow{net::CommunicationPause::kLength};
};

// A claim of the welcome gift made while the calls wait, whether the gift was taken then or its answer was lost before
// the launch, is paid within a few seconds of the server's answering again, with no other step of the player's, and the
// counter shows it; a kill then pays nothing more. The server answers again as soon as the read has timed out, or, when
// the claim's first write stalls too, once that write has timed out in its turn.
struct WaitingClaim {
    std::string Name;
    bool IsFromTheLastLaunch;
    bool StallsTheWrite;
    double Seconds;  // Within which it is paid.

    friend void PrintTo(const WaitingClaim& claim, std::ostream* out) { *out << claim.Name; }
};

class WaitingClaimTest : public StalledLaunchReadTest, public WithParamInterface<WaitingClaim> {};

TEST_P(WaitingClaimTest, IsPaidOnceTheServerIsBack) {
    PlayWithoutTutorial(12);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    if (GetParam().IsFromTheLastLaunch) {
        Server->SetFault(localserver::LocalServer::Fault::Lose, "/bonuses/v3/bonus/collect");
        TakeTheGift();
        Server->SetFault(localserver::LocalServer::Fault::None);
    }
    const double coins = Coins();
    PlayAgainWithTheReadStalled(GetParam().StallsTheWrite);
    if (!GetParam().IsFromTheLastLaunch) {
        ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
        RunFor(0.5);
        ASSERT_TRUE(Get<net::CommunicationPause>()->HasStalled());
        Tap("CompensationBonusPopup/Collect");
    }
    ASSERT_TRUE(RunUntil([] { return !IsShowing("CompensationBonusPopup"); }));

    EXPECT_TRUE(RunUntil([&] { return Coins() == coins + 250; }, GetParam().Seconds));
    RunFor(0.5);
    EXPECT_EQ(CoinsCounter(), progress::ToShortenedString(coins + 250));
    EXPECT_FALSE(record()->UnansweredClaims);
    KillAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
    EXPECT_EQ(Coins(), coins + 250);
    EXPECT_THAT(Server->CollectedBonuses(UserId()), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Claims, WaitingClaimTest,
                         Values(WaitingClaim{"TakenMeanwhile", false, false, 5},
                                WaitingClaim{"FromTheLastLaunch", true, false, 5},
                                WaitingClaim{"TakenMeanwhileWithItsWriteStalled", false, true, 20}),
                         [](const auto& info) { return info.param.Name; });

// Meanwhile another device has written a copy with more play in it. The claim meets that copy as soon as the calls go
// out again, and gives way: the game starts again from the copy, and pays the gift over it, once.
TEST_F(StalledLaunchReadTest, AGiftTakenWhileTheCallsWaitMeetsTheCopyThatMovedOnAndIsPaidOverIt) {
    PlayWithoutTutorial(12);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    const auto other = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(*record()));
    other->GameWealth.PaidCoins.Amount = 4321;
    other->CachedId += 100;
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(other, {}))->isSuccess);
    PlayAgainWithTheReadStalled();
    TakeTheGift();

    EXPECT_TRUE(
        RunUntil([] { return Runtime::Current().IsQuitting(); }, net::CommunicationPause::kLength.TotalSeconds() + 5));
    EXPECT_THAT(Server->CollectedBonuses(UserId()), IsEmpty());
    for (int launch = 0; launch < 2; ++launch) {
        QuitAndPlayAgain();
        RunFor(3);
        EXPECT_FALSE(IsShowing("CompensationBonusPopup"));
        EXPECT_EQ(Coins(), 4321 + 250);
    }
    EXPECT_THAT(Server->CollectedBonuses(UserId()), SizeIs(1));
}

TEST_F(LobbyTest, ATileIsBoughtAndColouredAndItsStarUnlocksAMap) {
    PlayWithoutTutorial(11);
    Screenshot("1-overview");
    Tap("MapPreview_Willow Valley");
    WaitFor("ExplanationPopup");
    Tap("close");
    RunFor(0.5);
    ASSERT_TRUE(IsShowing("MapsOverviewScreen")) << "a locked card does not open";

    OpenMap("Sunny Corner");
    Screenshot("2-first-map");
    const int packs = Packs();
    Tap("WorldTile[0,1]");
    WaitFor(kSpendPopup);
    Tap("close");
    RunFor(0.5);
    EXPECT_EQ(Packs(), packs);

    Tap("WorldTile[0,1]");
    WaitFor(kSpendPopup);
    Tap("Play");
    WaitFor("TileBackButtonView");
    const auto tile = Game()->GetTileState("0_Tutorial", 0, 1);
    const int packsLeft = packs - Game()->GetCurrentMapTileData({0, 1})->EnergyCost;
    EXPECT_EQ(Packs(), packsLeft);
    EXPECT_EQ(tile->SumDecorationsCost, Get<progress::IEconomicModel>()->DecorationValues()[0]);
    EXPECT_THAT(tile->Decorations, Not(IsEmpty()));

    ColourToTheFirstStar(*tile);
    ASSERT_EQ(tile->EarnedStars, 1);
    RunFor(1);
    Screenshot("3-first-star");
    LeaveTile();
    RunFor(1);
    Screenshot("4-unlocked");
    Tap("MapUnlockedWidget/Ribbon");
    WaitFor("WorldTile[5,4]");
    EXPECT_EQ(Game()->LastMapPlayedId(), kValley);
    EXPECT_FALSE(IsShowing("MapUnlockedWidget")) << "a map is announced once";

    QuitAndPlayAgain();
    WaitFor("MapsOverviewScreen");
    EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"1/12", "0/90"}));
    OpenMap("Sunny Corner");
    Tap("WorldTile[0,1]");
    WaitFor("TileBackButtonView");
    EXPECT_EQ(Packs(), packsLeft) << "an opened tile is free";
}

TEST_F(LobbyTest, TheMapFollowsTheFingerWithinItsLimitsAndADragIsNoTap) {
    EnterValley();
    RunFor(1);
    Screenshot("5-hint");
    EXPECT_TRUE(IsShowing("MapTilesIndicatorView/Hand"));

    const Vec2 start = ScreenPointOf(GetShowing("WorldTile[2,2]"));
    input::Press(0, start);
    Step();
    input::Move(0, start + Vec2(-80, 60));
    RunFor(0.3);
    input::Release(0, start + Vec2(-80, 60));
    RunFor(1.5);
    EXPECT_LT(glm::distance(ScreenPointOf(GetShowing("WorldTile[2,2]")), start + Vec2(-80, 60)), 1);
    EXPECT_FALSE(IsShowing(kSpendPopup));
    EXPECT_FALSE(IsShowing("MapTilesIndicatorView"));

    const Vec2 pointer = ScreenPointOf(GetShowing("WorldTile[4,1]"));
    input::Wheel(pointer, 1);
    Step();
    EXPECT_LT(glm::distance(ScreenPointOf(GetShowing("WorldTile[4,1]")), pointer), 1)
        << "the wheel zooms about the pointer";

    const Vec2 middle = Vec2(screen::Size()) / 2.0f;
    for (int fling = 0; fling < 4; ++fling) {
        Drag(middle, middle - Vec2(200, 0));
        RunFor(1);
    }
    EXPECT_NEAR(glm::length(MapPosition()), Panner::kMaxDistance, 30);
    EXPECT_TRUE(screen::WorldRect().Contains(GetShowing("WorldTile[5,4]").Position())) << "the far corner is in reach";

    const float zoom = MapZoom();
    input::Press(1, middle - Vec2(50, 0));
    input::Press(2, middle + Vec2(50, 0));
    Step();
    input::Move(2, middle + Vec2(70, 0));
    Step();
    EXPECT_NEAR(MapZoom(), zoom + 0.42f, 1e-3);
    input::Release(2, middle + Vec2(70, 0));
    RunFor(0.1);
    input::Release(1, middle - Vec2(50, 0));
    RunFor(0.5);
    EXPECT_FALSE(IsShowing(kSpendPopup)) << "the last finger of a pinch taps nothing";

    input::Wheel(middle, -50);
    Step();
    EXPECT_EQ(MapZoom(), PinchZoom::kMinScale);
}

TEST_F(LobbyTest, TheGalleryListsTheBestTilesFirstAndChargesWithoutAsking) {
    PlayWithoutTutorial(12);
    Finish(kValley, 2, 2, 1);
    Finish(kValley, 3, 2);
    OpenMap("Willow Valley");
    const auto* loadedTile = &GetShowing("WorldTile[0,0]");
    Tap("gallery");
    WaitFor("GalleryUI");
    Screenshot("6-gallery");
    const auto gallery = Get<IGalleryView>();
    ASSERT_EQ(gallery->CountOfPreviews(), 30);
    EXPECT_EQ(gallery->GetPreviewAt(0)->Coords(), Vec2i(3, 2));
    EXPECT_EQ(gallery->GetPreviewAt(1)->Coords(), Vec2i(2, 2));

    Tap("GalleryUI/close");
    WaitFor("GalleryButton");
    EXPECT_EQ(&GetShowing("WorldTile[0,0]"), loadedTile) << "the map is not loaded again";

    Tap("gallery");
    WaitFor("GalleryUI");
    const auto closed = gallery->GetPreviewAt(2);
    const progress::Coords2D coords{closed->Coords().x, closed->Coords().y};
    const int cost = Game()->GetCurrentMapTileData(coords)->EnergyCost;
    Get<progress::IPacksModel>()->UpdatePacks(cost - 1, true);
    Tap(closed->Owner());
    WaitFor("OutOfEnergyPopup");
    EXPECT_FALSE(Game()->IsTileBoughByEnergy(coords));
    Tap("OutOfEnergyPopup/close");
    RunFor(0.5);

    Get<progress::IPacksModel>()->UpdatePacks(cost, true);
    Tap(closed->Owner());
    WaitFor("TileBackButtonView");
    EXPECT_EQ(Packs(), 0);
    EXPECT_FALSE(IsShowing("GalleryUI"));
}

// A popup over the gallery keeps its ribbon below the gallery's title, and follows a resize at once.
TEST_F(LobbyTest, APopupOverTheGalleryKeepsBelowItsTitleInAWindowOfAnyShape) {
    PlayWithoutTutorial(12);
    Finish(kValley, 2, 2, 1);
    Finish(kValley, 3, 2);
    OpenMap("Willow Valley");
    Tap("gallery");
    WaitFor("GalleryUI");
    const auto closed = Get<IGalleryView>()->GetPreviewAt(2);
    const int cost = Game()->GetCurrentMapTileData({closed->Coords().x, closed->Coords().y})->EnergyCost;
    const auto textOf = [](std::string_view path) { return GetShowing(path).GetInChildren<ui::Label>()->Text(); };
    const auto panelSize = [] {
        const Vec2 size = GetShowing("OutOfEnergyPopup/Ribbon").Parent()->Size();
        return std::pair(size.x, size.y);
    };
    std::optional<std::pair<float, float>> size;
    // From its first frame the popup says what the counter's caption says, and keeps one size, whether a refill runs
    // or none does and the counter fills the balance as the popup shows.
    for (const auto& [state, refill] :
         {std::pair("counting", DateTime::Now().AddHours(0.5)), std::pair("no refill", DateTime())}) {
        Get<progress::IOnlineEconomyModel>()->SetEnergyUpdateDate(refill);
        Get<progress::IPacksModel>()->UpdatePacks(cost - 1, true);
        Tap(closed->Owner());
        AwaitShowing("OutOfEnergyPopup");
        std::set<std::string> captions;
        for (int frame = 0; frame < 75; ++frame) {
            const auto at = std::string(state) + " at frame " + std::to_string(frame);
            const auto caption = IsShowing("TopPanelView/Energy/Info") ? textOf("TopPanelView/Energy/Info") : "";
            captions.insert(caption);
            const auto texts = TextsOnScreen();
            const auto said = [&](const std::string& text) { return std::ranges::count(texts, text) > 0; };
            EXPECT_EQ(said("Your energy is full"), caption == "Full") << at;
            EXPECT_EQ(said("More energy in"), !caption.empty() && caption != "Full") << at;
            ASSERT_EQ(IsShowing("OutOfEnergyPopup/Clock"), said("More energy in")) << at;
            if (said("More energy in")) {
                EXPECT_EQ(textOf("OutOfEnergyPopup/Clock"), caption) << at;
            }
            if (!size) {
                size = panelSize();
            }
            EXPECT_EQ(panelSize(), *size) << at << " (\"" << caption << "\"): the popup changed its size";
            Step();
        }
        if (refill == DateTime()) {
            EXPECT_GT(captions.size(), 1) << "the counter filled the balance while the popup showed";
            break;
        }
        Tap("OutOfEnergyPopup/close");
        ASSERT_TRUE(RunUntil([] { return !IsShowing("OutOfEnergyPopup"); }));
    }
    test::ExpectPopupBelow(*this, "OutOfEnergyPopup", "GalleryUI/Ribbon");
}

TEST_F(LobbyTest, TheRefillStartsWhenATileTakesTheEnergyBelowTheCap) {
    EnterValley();
    const auto nextRefillAfterBuying = [this](int packs, int index) {
        Get<progress::IPacksModel>()->UpdatePacks(packs, true);
        Get<progress::IOnlineEconomyModel>()->SetEnergyUpdateDate(DateTime::Now() + TimeSpan::FromHours(500));
        Tap("gallery");
        WaitFor("GalleryUI");
        Tap(Get<IGalleryView>()->GetPreviewAt(index)->Owner());
        WaitFor("TileBackButtonView");
        const auto wait = Game()->UserProgression()->GameWealth.BlockEnergy.UpdateDate - DateTime::Now();
        LeaveTile();
        return wait;
    };
    const int cap = Game()->MaxEnergyAmount();
    EXPECT_LT(nextRefillAfterBuying(cap, 0), TimeSpan::FromHours(100));
    EXPECT_GT(nextRefillAfterBuying(cap - 1, 1), TimeSpan::FromHours(100)) << "a running refill is not restarted";
}

TEST_F(LobbyTest, AMapIsCompleteWithEveryStarAndNotOneFewer) {
    PlayWithoutTutorial();
    for (int tile = 0; tile < 4; ++tile) {
        Finish("0_Tutorial", tile / 2, tile % 2, tile == 0 ? 2 : 3);
    }
    OpenMap("Sunny Corner");
    EXPECT_FALSE(Game()->IsCompletedMap("0_Tutorial"));

    Finish("0_Tutorial", 0, 0);
    GoToOverview();
    OpenMap("Sunny Corner");
    Screenshot("7-complete");
    EXPECT_TRUE(Game()->IsCompletedMap("0_Tutorial"));
}

TEST_F(LobbyTest, AnUnreadableLevelIsToldAndLeadsBackToTheOverview) {
    PlayWithoutTutorial(12);
    TolerateErrors("This map cannot be loaded");
    Get<core::WorldsData>()->Worlds[0].JsonAsset = "levels/missing";
    Tap("MapPreview_Sunny Corner");
    WaitFor("SystemNotice");
    WaitFor("MapsOverviewScreen");
    EXPECT_EQ(Game()->CurrentMapData(), nullptr);
    OpenMap("Willow Valley");
}

// Both maps' pictures are never held at once: the last map's tiles are gone before the next map's pictures are made.
TEST_F(LobbyTest, AMapLetsGoOfTheLastMapsTilesBeforeMakingItsOwnPictures) {
    PlayWithoutTutorial(70);
    OpenMap("Willow Valley");
    const std::weak_ptr<Texture> lastMaps = Get<tiles::ITileImageProvider>()->GetTileImage(kValley, {3, 2});
    ASSERT_FALSE(lastMaps.expired());
    GoToOverview();
    Tap(CentredMapCard("Coral Bay"));
    bool goneBefore = false;
    ASSERT_TRUE(RunUntil([&] {
        if (Game()->CurrentMapData()->Name != kValley) {
            return true;
        }
        goneBefore = lastMaps.expired();
        return false;
    }));
    EXPECT_TRUE(goneBefore);
    WaitFor("GalleryButton");
}

// The map is loaded anew as the player leaves a tile, so its tiles' pictures do not wait under the tile screen.
TEST_F(LobbyTest, AnOpenTileLetsGoOfTheMapsTilePicturesAndTheMapDrawsThemAgain) {
    PlayWithoutTutorial(11);
    OpenMap("Sunny Corner");
    // Not the tile opened, whose picture the popup that sells it may keep.
    const std::weak_ptr<Texture> mapsTile = Get<tiles::ITileImageProvider>()->GetTileImage("0_Tutorial", {0, 0});
    ASSERT_FALSE(mapsTile.expired());
    Tap("WorldTile[0,1]");
    WaitFor(kSpendPopup);
    Tap("Play");
    WaitFor("TileBackButtonView");
    RunFor(0.1);
    EXPECT_TRUE(mapsTile.expired());

    LeaveTile();
    WaitFor("WorldTile[0,1]");
    // Held by the provider, by this test and by the map's tile that shows it.
    EXPECT_GE(Get<tiles::ITileImageProvider>()->GetTileImage("0_Tutorial", {0, 0}).use_count(), 3);
}

TEST_F(LobbyTest, OnlyTheFirstEntranceOfALaterMapBringsAnAd) {
    ServerSettings.Homestead = {};
    struct EverySwitchOn : net::ISegmentFeaturesService {
        bool IsFeatureActive(const std::string&) const override { return true; }
    };
    PlayWithoutTutorial(70);
    Application().Unbind<net::ISegmentFeaturesService>();
    Application().Bind<net::ISegmentFeaturesService>().To<EverySwitchOn>();
    int ads = 0;
    Get<platform::AdNetwork>()->InterstitialAdOpenedEvent.Add(this, [&] { ++ads; });

    OpenMap("Willow Valley");
    Tap("gallery");
    WaitFor("GalleryUI");
    Tap("GalleryUI/close");
    WaitFor("GalleryButton");
    EXPECT_EQ(ads, 0);

    for (int visit = 0; visit < 2; ++visit) {
        GoToOverview();
        OpenMap("Coral Bay");
        EXPECT_EQ(ads, 1);
    }
    EXPECT_THAT(
        Get<frame::ILocalStorage>()->GetData<std::vector<std::string>>(MapNavigatorController::VisitedMapsKeyName),
        ElementsAre("2_Seaside"));
}

TEST_F(LobbyTest, AMapStartsItsWidgetsInTheirOrder) {
    PlayWithoutTutorial(12);
    const auto started = StartedControllers::Listen();
    OpenMap("Willow Valley");

    const std::vector<std::string> widgets{
        SimpleName(typeid(MapUnlockedWidgetController)),
        SimpleName(typeid(lobby::RvChestController)),
        "SmtWidgetController",
        SimpleName(typeid(homestead::HomesteadWidgetController)),
        SimpleName(typeid(liveops::LuckyStarWidgetController)),
        SimpleName(typeid(liveops::VododEzeruV2WidgetController)),
        SimpleName(typeid(liveops::ZizaRiriReskinWidgetController)),
        SimpleName(typeid(liveops::ZizaRiriRegularWidgetController)),
        SimpleName(typeid(liveops::HalloweenWidgetController)),
    };
    auto names = started->Take();
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(widgets, name) == 0; });
    EXPECT_EQ(names, widgets);
}

// A tile first lets the campaigns wait, then starts each feature's controller in the design's order.
TEST_F(LobbyTest, ATileStartsItsFeaturesInTheirOrder) {
    PlayWithoutTutorial(12);
    Finish(kValley, 0, 0);
    GoToOverview();
    OpenMap("Willow Valley");
    const auto started = StartedControllers::Listen();
    Tap("WorldTile[0,0]");
    WaitFor("TileBackButtonView");

    const std::vector<std::string> features{
        "CrmCampaignPauseController",
        "SmtTileController",
        SimpleName(typeid(liveops::ZizaRiriReskinOnTileController)),
        SimpleName(typeid(liveops::ZizaRiriRegularOnTileController)),
        SimpleName(typeid(liveops::LuckyStarWidgetController)),
        SimpleName(typeid(liveops::VododEzeruV2WidgetController)),
        SimpleName(typeid(homestead::HomesteadWidgetController)),
        SimpleName(typeid(liveops::HalloweenWidgetController)),
        "HalloweenHandleStateTileController",
    };
    auto names = started->Take();
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(features, name) == 0; });
    EXPECT_EQ(names, features);
}

// At launch the overview greets the player: its banners, the server's bonuses, the login popups, then the campaigns.
TEST_F(LobbyTest, TheOverviewStartsItsFeaturesInTheirOrderAtLaunch) {
    PlayWithoutTutorial(12);
    RestartEngine();
    Launch();
    const auto started = StartedControllers::Listen();
    RunToMainScene();
    const std::vector<std::string> features{
        "SmtFeatureForMosController",       "HomesteadBannerController",         "HalloweenBannerController",
        "CompensationBonusController",      "HomesteadStartGamePopupController", "CrmCampaignInfoController",
        "CrmCampaignHandleStateController",
    };
    std::vector<std::string> names;
    ASSERT_TRUE(RunUntil([&] {
        std::ranges::copy(started->Take(), std::back_inserter(names));
        return std::ranges::count(names, features.back()) != 0;
    })) << PrintToString(names);
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(features, name) == 0; });
    EXPECT_EQ(names, features);
}

TEST_F(LobbyTest, TheSkyTurnsBackAfterACelebrationAndAtOnceWhenItIsCutShort) {
    PlayWithoutTutorial();
    const Color& sky = Get<tiles::BackgroundView>()->Gradient()->Style.Bottom;
    const float blue = sky.B;

    Get<tiles::IGameUIManager>()->ShowLevelCompleteAnimation({});
    RunFor(3.2);
    EXPECT_LT(sky.B, blue - 0.1f);
    RunFor(1.5);
    EXPECT_NEAR(sky.B, blue, 1e-4);
    EXPECT_FALSE(IsShowing("LevelCompleteStroke"));

    std::stop_source leave;
    Get<tiles::IGameUIManager>()->ShowLevelCompleteAnimation(leave.get_token());
    RunFor(0.6);
    leave.request_stop();
    RunFor(0.2);
    EXPECT_NEAR(sky.B, blue, 1e-4);
}

TEST_F(LobbyTest, ASharedPhotoLastsUntilTheNextStart) {
    PlayWithoutTutorial();
    const auto path = Get<tiles::IPhotoshootHelper>()->SavePhotoForSharing();
    EXPECT_EQ(Bitmap::Decode(resources::ReadFile(path)).Size(), screen::Size());
    QuitAndPlayAgain();
    WaitFor("MapsOverviewScreen");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LobbyTest, TheNewMapRibbonWaitsForTheAdOfTheMapsEntrance) {
    ServerSettings.Homestead = {};
    struct EverySwitchOn : net::ISegmentFeaturesService {
        bool IsFeatureActive(const std::string&) const override { return true; }
    };
    PlayWithoutTutorial(70);
    Application().Unbind<net::ISegmentFeaturesService>();
    Application().Bind<net::ISegmentFeaturesService>().To<EverySwitchOn>();
    Get<frame::ILocalStorage>()->SetData(MapUnlockedWidgetController::ViewedMapIdKey, std::string(kValley));
    int ads = 0;
    bool isAdUp = false;
    const auto network = Get<platform::AdNetwork>();
    network->InterstitialAdOpenedEvent.Add(this, [&] { ++ads, isAdUp = true; });
    network->InterstitialAdClosedEvent.Add(this, [&] { isAdUp = false; });

    Tap(CentredMapCard("Coral Bay"));
    bool isUnderTheAd = false;
    EXPECT_TRUE(RunUntil([&] {
        isUnderTheAd |= isAdUp && IsShowing("MapUnlockedWidget/Ribbon");
        return ads > 0 && !isAdUp && IsShowing("MapUnlockedWidget/Ribbon");
    }));
    EXPECT_FALSE(isUnderTheAd) << "the ribbon waits for the ad";
    RunFor(1);
    Screenshot("8-unlocked-after-ad");
}

// What a map shows as it comes in, entered from the overview or from one of its tiles, opens only once the loading
// overlay has faded out, rather than show through its fade.
TEST_F(LobbyTest, TheMapsEntryPopupsWaitForTheLoadingOverlayToBeGone) {
    MeetsStyleMyTilePopups = true;
    PlayWithoutTutorial(12);
    const auto overlay = Get<hud::ILoadingScreenView>();
    const auto opensInSight = [&](const std::string& popup) {
        EXPECT_TRUE(RunUntil([&] { return IsShowing(popup); })) << popup;
        EXPECT_FALSE(overlay->IsCovering()) << popup;
    };
    Tap(CentredMapCard("Willow Valley"));
    opensInSight("CrmPopup");
    Tap("CrmPopup/close");
    for (int gift = 0; gift < 2; ++gift) {
        WaitFor("SmtRewardPopup");
        Tap("Collect");
        RunFor(0.3);
    }

    Tap("WorldTile[0,0]");
    WaitFor(kSpendPopup);
    Tap("Play");
    WaitFor("TileBackButtonView");
    Tap("TileBackButtonView/back");
    ASSERT_TRUE(RunUntil([&] { return overlay->IsShown(); }));
    opensInSight("CrmPopup");
    RunFor(0.1);
    Screenshot("9-entry-popup-in-sight");
}

TEST_F(LobbyTest, TheOverviewOpensOnTheLastPlayedCardWhollyAboveTheBottomPanel) {
    PlayWithoutTutorial();
    for (const auto& [id, name] : {std::pair{"1_OutDoor", "Willow Valley"}, {"4_Winter", "Frosty Peaks"}}) {
        Game()->UserProgression()->LastMapPlayed = id;
        Game()->SaveUserData();
        QuitAndPlayAgain();
        WaitFor("MapsOverviewScreen");
        const auto card = GetShowing("MapPreview_" + std::string(name)).WorldRect();
        EXPECT_GE(card.Min.y, GetShowing("BottomPanelView/Dock").WorldRect().Max.y) << name;
    }
}

TEST_F(LobbyTest, WidgetsAndBannersLeaveTheMapAndTheCardsInReach) {
    PlayWithoutTutorial(12);
    const auto& banner = kit::Panel(Get<IMapsOverviewScreen>()->BannerSlot(), IMapsOverviewScreen::kBannerSize);
    const auto slots = Get<MapWidgetSlots>();
    for (int row = 0; row < 6; ++row) {
        kit::Panel(slots->Right(), MapWidgetSlots::kWidgetSize);
    }
    RunFor(0.1);
    EXPECT_LE(GetShowing("MapPreview_Sunny Corner").WorldRect().Max.y, banner.WorldRect().Min.y);

    for (int tile = 0; tile < 30; ++tile) {
        Finish(kValley, tile / 5, tile % 5, tile / 5 < 3 ? 3 : tile % 3);
    }
    OpenMap("Willow Valley");
    EXPECT_GT(slots->Right().WorldRect().Min.y, GetShowing("gallery").WorldRect().Max.y);

    Get<TileManager>()->Show(true);
    Get<TileManager>()->LoadStyleMyTiles({{{3, 2}}, {{2, 2}, true, true}});
    Get<TileManager>()->LoadMap(*Game()->CurrentMapData());
    RunFor(1.5);
    Screenshot("8-widgets");
    EXPECT_EQ(GetShowing("SmTile[3,2]").Position(), GetShowing("WorldTile[3,2]").Position());
    EXPECT_FALSE(IsShowing("SmTile[2,2]"));
}

// On a phone the widgets stand at the panels' edges over the sky above the map; in a wide window, beside the map. With
// every widget that can show at once (Style My Tile, the energy chest and two campaigns, as in Halloween week, and
// Homestead's across) none covers a tile, another widget or a panel, and the map keeps near the size that it has
// beside a single widget. The gallery's button keeps to the panels' edge in any window, and the hint's hand to its
// tile as the map makes room.
TEST_F(LobbyTest, MapWidgetsStandClearOfTheMapInAnyWindow) {
    PlayWithoutTutorial(12);
    OpenMap("Willow Valley");
    const auto slots = Get<MapWidgetSlots>();
    ASSERT_TRUE(IsShowing("SmtWidget"));
    std::vector<SceneObject*> others;
    for (auto* column : {&slots->Left(), &slots->Left(), &slots->Left(), &slots->Right()}) {
        others.push_back(&kit::Panel(*column, MapWidgetSlots::kWidgetSize));
    }
    const auto tiles = GetShowing("MapArea/Tiles").GetAllInChildren<TileView>();
    const auto mapWidth = [&] {
        std::optional<Rect> map;
        for (const auto& tile : tiles) {
            if (const auto drawn = DrawnRect(tile->Owner())) {
                map = map ? Rect{glm::min(map->Min, drawn->Min), glm::max(map->Max, drawn->Max)} : *drawn;
            }
        }
        return map ? map->Size().x : 0.0f;
    };
    const auto showOthers = [&](bool shown) {
        for (auto* widget : others) {
            widget->SetActive(shown);
        }
        RunFor(0.2);
    };

    auto windows = test::kWindows;
    windows.insert(windows.end(), {{1024, 768}, {2560, 1440}});
    for (const Vec2i& size : windows) {
        const auto name = test::NameOf(size);
        screen::SetSize(size);
        showOthers(false);
        const float besideOne = mapWidth();
        showOthers(true);
        Screenshot("9-widgets-" + name);
        EXPECT_GE(mapWidth(), besideOne * 0.85f) << name << ": the map shrinks from " << besideOne;

        std::vector<Rect> widgets;
        for (const auto* column : {&slots->Left(), &slots->Right()}) {
            for (const auto& widget : column->Children()) {
                if (!widget->ActiveSelf()) {
                    continue;
                }
                const auto drawn = DrawnRect(*widget);
                ASSERT_TRUE(drawn) << name << ": " << widget->Name();
                EXPECT_EQ(drawn, DrawnRect(*widget, false)) << name << ": " << widget->Name() << " is cut off";
                for (const auto& tile : tiles) {
                    const auto under = DrawnRect(tile->Owner());
                    EXPECT_TRUE(!under || drawn->Intersection(*under).IsEmpty())
                        << name << ": " << widget->Name() << " over " << tile->Owner().Name();
                }
                for (const auto* fixed : {"TopPanelView/Bar", "BottomPanelView/Dock", "gallery"}) {
                    EXPECT_TRUE(drawn->Intersection(*DrawnRect(GetShowing(fixed))).IsEmpty())
                        << name << ": " << widget->Name() << " over " << fixed;
                }
                for (const Rect& other : widgets) {
                    EXPECT_TRUE(drawn->Intersection(other).IsEmpty())
                        << name << ": " << widget->Name() << " over another";
                }
                widgets.push_back(*drawn);
            }
        }
        EXPECT_EQ(widgets.size(), 5u) << name;

        const auto hinted = DrawnRect(GetShowing("WorldTile[3,2]"));
        ASSERT_TRUE(hinted && IsShowing("MapTilesIndicatorView/Hand")) << name;
        EXPECT_TRUE(hinted->Contains(GetShowing("MapTilesIndicatorView/Hand").Position()))
            << name << ": the hint's hand";
        const auto bar = GetShowing("TopPanelView/Bar").WorldRect();
        const float tolerance = bar.Size().x / 100;
        if (size.x < size.y) {
            EXPECT_NEAR(slots->Left().WorldRect().Min.x, bar.Min.x, tolerance) << name;
            EXPECT_NEAR(slots->Right().WorldRect().Max.x, bar.Max.x, tolerance) << name;
        }
        EXPECT_NEAR(GetShowing("gallery").WorldRect().Max.x, bar.Max.x, tolerance) << name;
    }
}

// On the map the widgets that show share the two sides: a column two longer than the other gives its last ones to it,
// and takes them back as one of its own hides. A tile has no map to make room for, and each keeps to its own side.
TEST_F(LobbyTest, TheMapsWidgetsShareTheSidesWhereATileKeepsEachOnItsOwn) {
    EnterValley();
    const auto slots = Get<MapWidgetSlots>();
    ASSERT_TRUE(IsShowing("SmtWidget"));
    std::vector<SceneObject*> added;
    for (const auto* name : {"One", "Two", "Three"}) {
        added.push_back(&kit::Panel(slots->Left(), MapWidgetSlots::kWidgetSize));
        added.back()->SetName(name);
    }
    const auto sides = [&] {
        RunFor(0.1);
        std::vector<std::vector<std::string>> shown;
        for (const auto* column : {&slots->Left(), &slots->Right()}) {
            auto& names = shown.emplace_back();
            for (const auto& widget : column->Children()) {
                if (widget->ActiveSelf()) {
                    names.push_back(widget->Name());
                }
            }
        }
        return shown;
    };
    EXPECT_THAT(sides(), ElementsAre(ElementsAre("SmtWidget", "One"), ElementsAre("Two", "Three")));
    added[0]->SetActive(false);
    EXPECT_THAT(sides(), ElementsAre(ElementsAre("SmtWidget", "Two"), ElementsAre("Three")));
    added[0]->SetActive(true);
    EXPECT_THAT(sides(), ElementsAre(ElementsAre("SmtWidget", "One"), ElementsAre("Two", "Three")));

    Tap("WorldTile[0,0]");
    WaitFor(kSpendPopup);
    Tap("Play");
    WaitFor("TileBackButtonView");
    EXPECT_THAT(sides().at(1), IsEmpty());
    EXPECT_THAT(sides().at(0), IsSupersetOf({"One", "Two", "Three"}));
    LeaveTile();
    EXPECT_THAT(sides().at(1), ElementsAre("Two", "Three"));
}

// The map is framed anew while the popups of its entry hold the hint back, here for a column that fills: the hand
// shows at its tile all the same, and whole, below the counters, in every window after that.
TEST_F(LobbyTest, TheHintsHandShowsWholeAtItsTileAfterTheMapHasMoved) {
    MeetsStyleMyTilePopups = true;
    PlayWithoutTutorial(12);
    Tap(CentredMapCard("Willow Valley"));
    WaitFor("CrmPopup");
    for (int widget = 0; widget < 3; ++widget) {
        kit::Panel(Get<MapWidgetSlots>()->Left(), MapWidgetSlots::kWidgetSize);
    }
    for (int popup = 0; popup < 4 && !IsShowing("MapTilesIndicatorView/Hand"); ++popup) {
        DismissPopup();
        RunFor(1);
    }
    ASSERT_TRUE(IsShowing("MapTilesIndicatorView/Hand"));

    auto windows = test::kWindows;
    windows.emplace_back(1024, 768);
    for (const Vec2i& size : windows) {
        const auto name = test::NameOf(size);
        screen::SetSize(size);
        RunFor(0.2);
        Screenshot("hint-" + name);
        const auto& hand = GetShowing("MapTilesIndicatorView/Hand");
        const auto drawn = DrawnRect(hand);
        ASSERT_TRUE(drawn) << name;
        EXPECT_LT(glm::distance(hand.Position(), GetShowing("WorldTile[3,2]").Position() + Vec3(0, 0.3f, 0)), 1e-3f)
            << name << ": the hand points elsewhere";
        EXPECT_EQ(drawn, DrawnRect(hand, false)) << name << ": the hand is cut off";
        EXPECT_TRUE(drawn->Intersection(*DrawnRect(GetShowing("TopPanelView"))).IsEmpty())
            << name << ": the hand is under the counters";
    }
}

// Whatever stands fixed above the list, the list shows only below it, and the tags that stand out over the top of
// a card show whole, clear of it, while the list is at its top.
TEST_F(LobbyTest, TheCardsShowOnlyBelowTheCountersAndTheBannersWithTheirTagsWhole) {
    PlayWithoutTutorial(12);
    const auto overview = Get<IMapsOverviewScreen>();
    liveops::MakeSmtOverviewLook().SmtButtonTemplate(overview->GetPreviewAt(0)->UIContainter());
    const auto& list = overview->PreviewsContainer();
    std::vector<const SceneObject*> tags;
    const std::function<void(const SceneObject&)> collectTags = [&](const SceneObject& object) {
        for (const auto& child : object.Children()) {
            child->Name() == "Tag" ? tags.push_back(child.get()) : collectTags(*child);
        }
    };
    collectTags(list);
    ASSERT_THAT(tags, Not(IsEmpty()));

    for (const bool withBanner : {false, true}) {
        const SceneObject* banner = nullptr;
        if (withBanner) {
            banner = &kit::Panel(overview->BannerSlot(), IMapsOverviewScreen::kBannerSize);
        }
        for (const Vec2i& size : test::kWindows) {
            const auto name = test::NameOf(size) + (banner ? " under the banner" : " under the counters");
            screen::SetSize(size);
            overview->ScrollOverviewTo(1);
            RunFor(0.1);
            const float ceiling = banner ? DrawnRect(*banner)->Min.y : DrawnRect(GetShowing("TopPanelView/Bar"))->Min.y;
            int atTop = 0;
            for (const auto* tag : tags) {
                if (const auto drawn = DrawnRect(*tag); drawn && DrawnRect(*tag, false)->Max.y > ceiling - 1) {
                    EXPECT_EQ(drawn->Max.y, DrawnRect(*tag, false)->Max.y) << name << ": a tag at the top is cut off";
                    EXPECT_GE(ceiling - drawn->Max.y, screen::WorldRect().Size().y / 200)
                        << name << ": a tag at the top touches what stands above the list";
                    ++atTop;
                }
            }
            EXPECT_GT(atTop, 0) << name;
            for (const float position : {0.8f, 0.5f, 0.0f}) {
                overview->ScrollOverviewTo(position);
                RunFor(0.1);
                EXPECT_LE(DrawnRect(list)->Max.y, ceiling + 1e-3f) << name << ", the list scrolled to " << position;
            }
        }
    }
}

// The overview's cards and the gallery's are drawn only while some of what they draw is in view, and the screen is
// the same as with every card drawn, wherever the list stands.
TEST_F(LobbyTest, TheLongListsDrawOnlyTheCardsInViewAndLookTheSame) {
    PlayWithoutTutorial(12);
    const auto compare = [this](ui::ScrollView& list, const std::string& name) {
        const auto cards = list.Content().GetAllInChildren<frame::ScrollRectElementScreenCulling>();
        ASSERT_GT(cards.size(), 3u) << name;
        const auto& first = cards.front()->Owner();
        const auto& last = cards.back()->Owner();
        std::ignore = PicturesAlong(list, 97);  // Makes the pictures of every card at the size it is drawn.
        RunFor(1);
        list.SetOffset(0);
        Step({});
        EXPECT_TRUE(DrawnRect(first)) << name;
        EXPECT_FALSE(DrawnRect(last, false)) << name << ": the last card is drawn with the list at its top";

        const auto culled = PicturesAlong(list, 97);
        DrawEveryItem(list);
        const auto whole = PicturesAlong(list, 97);
        EXPECT_TRUE(DrawnRect(last, false)) << name;
        ASSERT_EQ(culled.size(), whole.size()) << name;
        for (std::size_t at = 0; at < culled.size(); ++at) {
            EXPECT_EQ(DifferingPixels(culled[at], whole[at]), 0) << name << " scrolled by " << 97 * at;
        }
    };
    compare(*GetShowing("MapsOverviewScreen").GetInChildren<ui::ScrollView>(), "the overview");
    OpenMap("Willow Valley");
    Tap("gallery");
    WaitFor("GalleryUI");
    RunFor(1);
    compare(*GetShowing("GalleryUI").GetInChildren<ui::ScrollView>(), "the gallery");
}

// A map opens whole in the room between the panels, in a window of any shape; a wider window shows it larger.
TEST_F(LobbyTest, AMapOpensWholeBetweenThePanelsInAWindowOfAnyShape) {
    PlayWithoutTutorial(12);
    std::map<std::string, float> widths;
    for (const Vec2i& size : {Vec2i(360, 640), Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(1280, 720)}) {
        const auto name = std::to_string(size.x) + "x" + std::to_string(size.y);
        screen::SetSize(size);
        GoToOverview();
        OpenMap("Willow Valley");
        RunFor(1);
        Screenshot("10-map-" + name);
        std::optional<Rect> map;
        for (const auto& tile : GetShowing("MapArea/Tiles").GetAllInChildren<TileView>()) {
            const auto drawn = DrawnRect(tile->Owner());
            ASSERT_TRUE(drawn) << name;
            map = map ? Rect{glm::min(map->Min, drawn->Min), glm::max(map->Max, drawn->Max)} : *drawn;
        }
        ASSERT_TRUE(map) << name;
        const Rect screen = screen::WorldRect();
        EXPECT_GE(map->Min.x, screen.Min.x) << name;
        EXPECT_LE(map->Max.x, screen.Max.x) << name;
        EXPECT_LE(map->Max.y, DrawnRect(GetShowing("TopPanelView/Bar"))->Min.y) << name;
        EXPECT_GE(map->Min.y, DrawnRect(GetShowing("BottomPanelView/Dock"))->Max.y) << name;
        widths[name] = map->Size().x / screen.Size().y;
    }
    EXPECT_GT(widths["1280x720"], 1.5f * widths["540x960"]) << "a landscape window keeps the map a phone's width";
}

// The stand-in of the phone's share sheet is a short notice that keeps off the screen's buttons.
TEST_F(LobbyTest, TheShareNoticeCoversNoButtonInAWindowOfAnyShape) {
    PlayWithoutTutorial(12);
    Finish(kValley, 0, 0);
    for (const Vec2i& size : {Vec2i(360, 640), Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(1280, 720)}) {
        const auto name = std::to_string(size.x) + "x" + std::to_string(size.y);
        screen::SetSize(size);
        GoToOverview();
        OpenMap("Willow Valley");
        Tap("WorldTile[0,0]");
        WaitFor("TileBackButtonView");
        RunFor(2);
        Tap("Share");
        RunFor(0.5);
        Screenshot("11-share-" + name);
        const auto* notice = Scenes::Persistent().Find("ShareSheet");
        ASSERT_TRUE(notice) << name;
        const auto covered = DrawnRect(*notice);
        ASSERT_TRUE(covered) << name;
        int buttons = 0;
        for (const auto& button : Scenes::World().GetAllInChildren<ui::Button>()) {
            if (const auto drawn = DrawnRect(button->Owner()); drawn && button->IsActiveAndEnabled()) {
                ++buttons;
                EXPECT_TRUE(drawn->Intersection(*covered).IsEmpty()) << name << ": " << button->Owner().Name();
            }
        }
        EXPECT_GE(buttons, 3) << name;
        LeaveTile();
        EXPECT_FALSE(Scenes::Persistent().Find("ShareSheet")) << name;
    }
}

class LobbyInAQuestTest : public test::HomesteadTest {
protected:
    LobbyInAQuestTest() { ServerSettings.Gifts.clear(); }
};

TEST_F(LobbyInAQuestTest, TakingUpTheQuestAtLaunchStartsNothingMoreOnTheClosingOverview) {
    PlayWithoutTutorial(kQuestStars);
    WaitFor("HomesteadCRMPopup");
    Tap("HomesteadCRMPopup/close");
    // From the second launch on, only the overview greets the player with the quest.
    QuitAndPlayAgain();
    WaitFor("HomesteadCRMPopup");
    const auto started = StartedControllers::Listen();
    Tap("HomesteadCRMPopup/Let's go");
    WaitForTrail();
    EXPECT_THAT(started->Take(), Not(Contains("CrmCampaignHandleStateController")));
}

}  // namespace
}  // namespace brim::lobby
