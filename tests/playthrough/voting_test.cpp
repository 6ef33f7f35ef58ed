#include <ranges>
#include <set>

#include "engine/gfx/texture.h"
#include "engine/resources/resources.h"
#include "frame/controllers/controller_factory.h"
#include "frame/controllers/scene_context.h"
#include "homestead/scene/homestead_controller.h"
#include "net/account/game_session.h"
#include "net/account/user_data_contract.h"
#include "net/rpc/communication_pause.h"
#include "support/homestead_test.h"
#include "support/server_journal.h"
#include "support/slow_server.h"
#include "tiles/data/blocks_lib.h"
#include "voting/common/vote_stars_bar_view.h"
#include "voting/core/voting_constants.h"
#include "voting/core/voting_reward_service.h"
#include "voting/core/voting_service.h"
#include "voting/others/voting_other_service.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::voting {
namespace {

using namespace testing;
using Fault = localserver::LocalServer::Fault;

// Three different cards, whose score depends on their price alone, and two blocks that cannot be drawn.
const VotingTileData kTile{{{{0, 0, 0}, {}, 1, 99},
                            {{0, 1, 0}, {}, 987654, 0},
                            {{1, 1, 1}, {}, 710, 0},
                            {{2, 1, 1}, {}, 710, 1},
                            {{3, 1, 1}, {}, 720, 0}}};

class TileVoting : public test::HomesteadTest {
protected:
    TileVoting() {
        ServerSettings.Gifts.clear();
        TolerateErrors("|ApiRequestManager|");
        TolerateErrors("|HttpService|");
        TolerateErrors("|JsonFormatter|");  // An answer that was lost on the way.
    }

    std::shared_ptr<IVotingOtherService> Round() const { return Get<IVotingOtherService>(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }
    std::pair<double, int> Wealth() const { return {Tokens()->Amount(), Packs()}; }
    std::tuple<double, int, double> Purse() const {
        return {Tokens()->Amount(), Packs(), Get<progress::ICoinsModel>()->CoinsCollected()};
    }
    // Collects the first mission's reward, and answers the purse that a second collect of as much would leave.
    std::tuple<double, int, double> CollectTheFirstReward() {
        const auto [tokens, packs, coins] = Purse();
        TapMission(0);
        WaitFor("VotingResultView");
        Tap("COLLECT");
        WaitForTrail();
        const auto [tokensOnce, packsOnce, coinsOnce] = Purse();
        EXPECT_GT(tokensOnce, tokens);
        EXPECT_GT(coinsOnce, coins);
        return {2 * tokensOnce - tokens, 2 * packsOnce - packs, 2 * coinsOnce - coins};
    }
    int FreeCards() const { return Get<homestead::IHomesteadFreeCardsModel>()->FreeCardsAmount(); }
    void MarkSeen(const std::string& step) { Get<frame::ILocalStorage>()->SetData(step, true); }

    // On the overview, past every tutorial of voting.
    void PlayAsVeteran() {
        EnterHomestead();
        Homestead()->MarkTutorialCompleted();
        for (const auto* step :
             {VotingWidgetTutorialController::StepPrefKey, "VotingOtherTutorial_Intro", "VotingOtherTutorial_Select",
              VotingConstants::TutorialVoteReceivedIndicatorStep, VotingConstants::TutorialVoteReceivedTrailStep}) {
            MarkSeen(step);
        }
        Tap("BackButton/back");
        WaitFor("MapsOverviewScreen");
    }

    void OpenVoting() {
        Tap("VotingWidget/Vote");
        WaitFor("VotingOtherPairView");
    }

    void LeaveVoting() { Tap("VotingOtherBackButtonView/back"); }

    void Choose(const std::string& tile) {
        ASSERT_TRUE(RunUntil([&] { return GetShowing(tile + "/Tile").TakesPointer(); }));
        RunFor(0.1);
        Tap(tile + "/Tile");
    }

    void VoteInAHurry(int pairs) {
        for (int pair = 0; pair < pairs; ++pair) {
            Choose("BottomTile");
            if (IsShowing("Skip")) {
                Tap("Skip");
            }
        }
    }

    // Finishes the current mission behind the screen's back.
    void SendMission(std::int64_t price) {
        const int id = Missions()->GetCurrentMission()->Id;
        Missions()->CompleteCurrentMission();
        ASSERT_TRUE(Await(Voting()->SendToVoting("Homestead", {id, 0}, kTile, price)));
    }

    void OpenResults(std::initializer_list<int> prices) {
        PlayAsVeteran();
        for (const int price : prices) {
            SendMission(price);
        }
        Missions()->CompletedChest(1);
        Skip(TimeSpan::FromSeconds(95));
        QuitAndEnterAgain();
    }

    std::string Reports() const { return Json(test::ReadJournal(DataFolder(), "analytics")).dump(); }

    // Before the first launch: the server answers each call only just within its time-out once it slows down.
    void AnswerSlowly() {
        Server.emplace(localserver::LocalServer::Options{
            .DataFolder = DataFolder() / "server", .Settings = ServerSettings, .Witness = _slow.Witness()});
        HeldWorkers = _slow.Held();
    }
    void SlowDown() { _slow.SetSlow(true); }
    void SpeedUp() { _slow.SetSlow(false); }
    bool IsServerPaused() const { return Get<net::CommunicationPause>()->IsPaused(); }

    // A screen that waits on such a server keeps the player for one time-out, not for all of its calls in a row.
    void ExpectCoveredForOneTimeOutAtMost(const std::string& cover) {
        RunFor(0.5);
        EXPECT_TRUE(IsShowing(cover));
        EXPECT_TRUE(RunUntil([&cover] { return !IsShowing(cover); }, 10)) << cover;
    }

private:
    test::SlowServer _slow{TimeSpan::FromSeconds(9), false};
};

TEST(VoteScore, HasOneOrTwoDecimalsAndNoLeadingZero) {
    for (const auto& [score, text] :
         {std::pair(0.0f, ".0"), {0.5f, ".5"}, {3.7f, "3.7"}, {4.256f, "4.26"}, {5.0f, "5.0"}}) {
        EXPECT_EQ(VoteStarsBarView::ScoreText(score), text);
    }
}

TEST_F(TileVoting, AFirstRoundIsTaughtSurvivesARestartAndPaysItsPrize) {
    EnterHomestead();
    EXPECT_FALSE(IsShowing("VotingWidget"));
    Homestead()->MarkTutorialCompleted();
    QuitAndEnterAgain();
    Screenshot("widget-tutorial");
    Tap(GetShowing("VotingWidget/TutorialPointer"));
    Press("VotingOtherIntroPopup", "Let's vote", "VotingOtherIntroPopup");
    WaitFor("TutorialPointer");
    Screenshot("select-tutorial");
    Choose("TopTile");
    RunFor(1.1);
    Screenshot("liked");
    VoteInAHurry(1);

    QuitAndEnterAgain();
    EXPECT_THAT(TextsOnScreen(), Contains("2/5"));
    Screenshot("trail-widget");
    OpenVoting();
    EXPECT_FALSE(IsShowing("VotingOtherIntroPopup") || IsShowing("TutorialPointer"));
    Screenshot("pair");
    const int packs = Packs();
    VoteInAHurry(3);
    EXPECT_FALSE(IsShowing("Skip"));
    Press("VotingPrizeScreenView", "Box", "VotingPrizeScreenView");
    Press("VotingPrizeScreenView", "Claim");
    RunFor(1);
    Screenshot("prize-flight");
    EXPECT_TRUE(RunUntil([this] { return Round()->IsPairsExist(); }));
    EXPECT_EQ(Packs(), packs + 1);
    const auto ballots = test::ReadJournal(DataFolder(), "votes");
    ASSERT_THAT(ballots, SizeIs(1)) << "a round is sent in one call";
    EXPECT_EQ(ballots[0]["votes"], 5);

    VoteInAHurry(1);
    LeaveVoting();
    WaitForTrail();
    EXPECT_THAT(TextsOnScreen(), Contains("1/5"));
    EXPECT_THAT(Reports(), AllOf(HasSubstr("Voting_Start"), HasSubstr("FAKE"), HasSubstr("Voting_Reward")));
}

// Only the pair showing holds its full pictures: each pair to come makes the sizes it is drawn at from the files
// again, and holds none when it shows either.
TEST_F(TileVoting, OnlyThePairShowingHoldsItsFullPictures) {
    PlayAsVeteran();
    OpenVoting();
    const auto pictures = [this](const VotingPairData& pair) {
        std::set<std::shared_ptr<BitmapTexture>> found;
        for (const auto& [choice, tile] : pair.votables) {
            for (const auto& block : tile.data.TileBlocks) {
                if (const auto* data = Get<tiles::BlocksLib>()->GetBlockData(block.BlockId)) {
                    if (auto picture =
                            std::dynamic_pointer_cast<BitmapTexture>(data->GetSpriteAt(block.BlockImageIndex))) {
                        found.insert(std::move(picture));
                    }
                }
            }
        }
        return found;
    };
    const auto pairs = Round()->PairsToCome();
    ASSERT_THAT(pairs, SizeIs(Ge(3)));
    const auto first = pictures(pairs[0]);
    EXPECT_THAT(first, Contains(Truly([](const auto& picture) { return picture->HoldsFullPixels(); })));
    std::set<std::shared_ptr<BitmapTexture>> later;
    for (const auto& pair : pairs | std::views::drop(1)) {
        for (const auto& picture : pictures(pair)) {
            if (!first.contains(picture)) {
                later.insert(picture);
            }
        }
    }
    ASSERT_THAT(later, Not(IsEmpty()));
    const auto holdingFull = [&later] {
        return std::ranges::count_if(later, [](const auto& picture) { return picture->HoldsFullPixels(); });
    };
    EXPECT_EQ(holdingFull(), 0);
    VoteInAHurry(2);
    RunFor(1);
    EXPECT_EQ(holdingFull(), 0) << "a pair drawn from the sizes made for it";
}

// A round's pictures are let go of once the next round shows and no pair draws them, however many rounds are played.
TEST_F(TileVoting, APassedRoundsPicturesAreLetGoOf) {
    PlayAsVeteran();
    OpenVoting();
    const auto paths = [this](const std::vector<VotingPairData>& pairs) {
        std::set<std::string> found;
        for (const auto& pair : pairs) {
            for (const auto& [choice, tile] : pair.votables) {
                for (const auto& block : tile.data.TileBlocks) {
                    const auto* data = Get<tiles::BlocksLib>()->GetBlockData(block.BlockId);
                    if (const auto path = data ? data->PicturePathAt(block.BlockImageIndex) : std::nullopt) {
                        found.insert(*path);
                    }
                }
            }
        }
        return found;
    };
    const auto firstRound = Round()->PairsToCome();
    ASSERT_THAT(firstRound, SizeIs(5));
    // The last pair of a round is still on the screen as the next round begins.
    auto passed = paths({firstRound.begin(), firstRound.end() - 1});
    for (const auto& path : paths({firstRound.back()})) {
        passed.erase(path);
    }
    std::vector<std::pair<std::string, std::weak_ptr<Texture>>> drawn;
    for (const auto& path : passed) {
        drawn.emplace_back(path, resources::LoadSprite(path));
    }
    VoteInAHurry(5);
    Press("VotingPrizeScreenView", "Box");
    Press("VotingPrizeScreenView", "Claim");
    ASSERT_TRUE(RunUntil([this] { return Round()->IsPairsExist(); }));
    const auto toCome = paths(Round()->PairsToCome());
    RunFor(2);

    std::size_t kept = 0;
    for (const auto& [path, picture] : drawn) {
        kept += !toCome.contains(path) && !picture.expired();
    }
    EXPECT_THAT(drawn, Not(IsEmpty()));
    EXPECT_EQ(kept, 0);
}

TEST_F(TileVoting, AtTheCapATimerShowsUntilVotesCountAgain) {
    ServerSettings.Voting.VotesGoal = ServerSettings.Voting.RoundsPerCap = 1;
    PlayAsVeteran();
    OpenVoting();
    VoteInAHurry(1);
    Press("VotingPrizeScreenView", "Claim");
    Choose("TopTile");
    RunFor(1);
    EXPECT_THAT(TextsOnScreen(), Contains(StartsWith("03:59:")));
    Screenshot("capped");
    LeaveVoting();
    WaitFor("MapsOverviewScreen");
    EXPECT_THAT(TextsOnScreen(), Contains(StartsWith("03:59:")));
    Screenshot("capped-widget");

    OpenVoting();
    Skip(TimeSpan::FromHours(4));
    VoteInAHurry(1);
    RunFor(1);
    EXPECT_THAT(TextsOnScreen(), Contains("0/1"));
    EXPECT_THAT(Reports(), HasSubstr("MapOverviewScreen"));
}

TEST_F(TileVoting, ASlowServerHoldsTheVoteForOneTimeOutAtMost) {
    AnswerSlowly();
    PlayAsVeteran();
    SlowDown();
    Tap("VotingWidget/Vote");
    ExpectCoveredForOneTimeOutAtMost("LoadingScreenView");
    // The server answered every call, and the popup waits on the player: nothing refuses the calls meanwhile.
    RunFor(0.5);
    EXPECT_TRUE(IsShowing("NoConnectionView"));
    EXPECT_FALSE(IsServerPaused());
    Press("NoConnectionView", "OK");
    WaitFor("MapsOverviewScreen");
}

// The first collect writes its claim into the server's copy of the save, and that takes the screen's time: the player
// is told that the server is out of reach. The copy holds the claim now, so the next tap collects, once.
TEST_F(TileVoting, ASlowServerHoldsAVotesResultAndItsCollectForOneTimeOutEach) {
    AnswerSlowly();
    OpenResults({150});
    const auto wealth = Wealth();
    SlowDown();
    TapMission(0);
    ExpectCoveredForOneTimeOutAtMost("SpinnerScreenView");
    // The cover's time ran out, but the server never stalled: the collect goes to it at once.
    EXPECT_FALSE(IsServerPaused());
    Tap("COLLECT");
    ExpectCoveredForOneTimeOutAtMost("SpinnerScreenView");
    Press("NoConnectionView", "OK");
    EXPECT_EQ(Wealth(), wealth);
    Tap("COLLECT");
    ExpectCoveredForOneTimeOutAtMost("SpinnerScreenView");
    WaitForTrail();
    EXPECT_GT(Wealth().first, wealth.first);
    const auto paid = Wealth();
    SpeedUp();
    QuitAndEnterAgain();
    EXPECT_EQ(Wealth(), paid);
}

// A server that never answers the write of the claim holds the collect for one time-out, and is given nothing to
// collect; once it answers again, the collect pays once.
TEST_F(TileVoting, AStalledWriteOfTheClaimHoldsTheCollectForOneTimeOutAndCollectsNothing) {
    OpenResults({150});
    const auto wealth = Wealth();
    const auto userId = std::stoll(Get<net::GameSession>()->UserId().value());
    TapMission(0);
    WaitFor("VotingResultView");
    Server->SetFault(Fault::Stall, "/player/set-user-data");
    WaitsForWorkers = false;
    Tap("COLLECT");
    ExpectCoveredForOneTimeOutAtMost("SpinnerScreenView");
    Press("NoConnectionView", "OK");
    EXPECT_EQ(Wealth(), wealth);
    EXPECT_THAT(Server->CollectedBonuses(userId), IsEmpty());

    Server->SetFault(Fault::None);
    RunFor(net::CommunicationPause::kLength.TotalSeconds());
    Tap("COLLECT");
    WaitForTrail();
    EXPECT_GT(Wealth().first, wealth.first);
    EXPECT_THAT(Server->CollectedBonuses(userId), SizeIs(1));
}

// Voting that could not start at launch is started on the way into the mode: against a slow server that keeps the
// player for one time-out, not for each of its calls, and then says so.
TEST_F(TileVoting, ASlowServerHoldsTheWayIntoTheModeForOneTimeOutAtMost) {
    AnswerSlowly();
    PlayAsVeteran();
    for (const auto* key : {VotingService::UserProgressStorageKey, VotingRewardService::UserPromisesStorageKey}) {
        Get<frame::ILocalStorage>()->ClearData(key);
    }
    TolerateErrors("|RemoteDownloader|");
    TolerateErrors("|AnalyticsService|");
    SlowDown();
    QuitAndPlayAgain();
    ASSERT_FALSE(Voting()->IsActive());
    WaitFor("HomesteadCRMPopup");
    RunFor(net::CommunicationPause::kLength.TotalSeconds());  // Past any pause that the launch's gifts began.
    Tap("HomesteadCRMPopup/Let's go");
    EXPECT_TRUE(RunUntil([] { return IsShowing("NoConnectionView"); },
                         net::CommunicationPause::kScreenAllowance.TotalSeconds() + 0.5));
    Press("NoConnectionView", "OK", "NoConnectionView");
    WaitFor("MapsOverviewScreen");
}

TEST_F(TileVoting, ACollectAfterASlowResultWorksAtOnceOnceTheServerIsQuickAgain) {
    AnswerSlowly();
    OpenResults({150});
    const double tokens = Tokens()->Amount();
    SlowDown();
    TapMission(0);
    ExpectCoveredForOneTimeOutAtMost("SpinnerScreenView");
    SpeedUp();
    Tap("COLLECT");
    RunFor(0.5);
    EXPECT_FALSE(IsShowing("NoConnectionView"));
    WaitForTrail();
    EXPECT_GT(Tokens()->Amount(), tokens);
}

TEST_F(TileVoting, ARoundThatCouldNotBeSentIsSettledOnTheNextVisit) {
    ServerSettings.Voting.VotesGoal = 1;
    PlayAsVeteran();
    OpenVoting();
    Server->SetFault(Fault::Fail, "/voting");
    VoteInAHurry(1);
    Press("NoConnectionView", "OK");
    WaitFor("MapsOverviewScreen");
    Tap("VotingWidget/Vote");
    Press("NoConnectionView", "close");
    WaitFor("MapsOverviewScreen");

    // The votes get through, but their answer is lost.
    Server->SetFault(Fault::None);
    Await(Round()->SendVotes(nullptr));
    const int packs = Packs();
    OpenVoting();
    Press("VotingPrizeScreenView", "Claim");
    EXPECT_EQ(Packs(), packs + 1);
    Choose("TopTile");
    EXPECT_EQ(Round()->VotesCount(), 1);
}

// The server counts the votes and the answer is lost: the next visit is paid what the round was promised when it was
// dealt, and a round dealt during the cool-down was promised nothing.
TEST_F(TileVoting, ARoundWhoseAnswerIsLostPaysOnlyWhatItWasPromised) {
    ServerSettings.Voting.VotesGoal = ServerSettings.Voting.RoundsPerCap = 1;
    PlayAsVeteran();
    const int packs = Packs();
    const auto voteAndLoseTheAnswer = [this](int pairs) {
        Server->SetFault(Fault::Lose, "/voting/homestead-1/votes");
        VoteInAHurry(pairs);
        Press("NoConnectionView", "OK");
        WaitFor("MapsOverviewScreen");
        Server->SetFault(Fault::None);
    };
    OpenVoting();
    voteAndLoseTheAnswer(1);
    OpenVoting();
    Press("VotingPrizeScreenView", "Claim");
    EXPECT_EQ(Packs(), packs + 1);

    ASSERT_TRUE(RunUntil([this] { return Round()->IsPairsExist() && Round()->IsWithoutProgress(); }));
    voteAndLoseTheAnswer(VotingOtherService::FakeVotesCount);
    OpenVoting();
    RunFor(2);
    EXPECT_FALSE(IsShowing("VotingPrizeScreenView"));
    EXPECT_EQ(Packs(), packs + 1);
}

// A game killed as soon as the server has counted the round is paid the round's prize once, at its next visit.
TEST_F(TileVoting, AKillAsTheRoundReachesTheServerPaysItsPrizeOnce) {
    ServerSettings.Voting.VotesGoal = ServerSettings.Voting.RoundsPerCap = 1;
    PlayAsVeteran();
    const int packs = Packs();
    OpenVoting();
    VoteInAHurry(1);
    ASSERT_TRUE(RunUntil([this] { return !test::ReadJournal(DataFolder(), "votes").empty(); }, 5));
    KillAndPlayAgain();
    Press("HomesteadCRMPopup", "close");
    WaitFor("MapsOverviewScreen");
    OpenVoting();
    Press("VotingPrizeScreenView", "Claim");
    EXPECT_EQ(Packs(), packs + 1);

    QuitAndPlayAgain();
    Press("HomesteadCRMPopup", "close");
    OpenVoting();
    RunFor(2);
    EXPECT_FALSE(IsShowing("VotingPrizeScreenView"));
    EXPECT_EQ(Packs(), packs + 1);
}

// The server takes the collect and its answer is lost: the reward comes once, at the next tap or the next launch.
TEST_F(TileVoting, ACollectWhoseAnswerIsLostPaysOnceWhenSentAgain) {
    OpenResults({150, 150, 150});
    const auto [tokens, packs] = Wealth();
    TapMission(0);
    WaitFor("VotingResultView");
    Tap("COLLECT");
    WaitForTrail();
    const auto [tokensOnce, packsOnce] = Wealth();
    ASSERT_GT(tokensOnce, tokens);
    const auto paidTimes = [&](int times) {
        return std::pair(tokens + times * (tokensOnce - tokens), packs + times * (packsOnce - packs));
    };

    for (const bool isLeft : {false, true}) {
        TapMission(isLeft ? 2 : 1);
        WaitFor("VotingResultView");
        Server->SetFault(Fault::Lose, "/bonuses");
        Tap("COLLECT");
        Press("NoConnectionView", "OK");
        Server->SetFault(Fault::None);
        Tap(isLeft ? "BackButton/back" : "COLLECT");
        WaitForTrail();
        EXPECT_EQ(Wealth(), paidTimes(2));
    }
    EXPECT_EQ(Voting()->GetItemStatus("2.0").value().status, "REWARDED");
    for (int launch = 0; launch < 2; ++launch) {
        QuitAndEnterAgain();
        EXPECT_EQ(Wealth(), paidTimes(3));
    }
}

// The server gives the reward out and its answer is lost; the game is killed before it sends the collect again, and
// comes back in a new data folder on the same device, from a copy of the save written before that collect.
TEST_F(TileVoting, ACollectJustBeforeAReinstallPaysOnce) {
    OpenResults({150, 150});
    const auto paidTwice = CollectTheFirstReward();
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(progress->ProgressData(), {}))->isSuccess);

    TapMission(1);
    WaitFor("VotingResultView");
    Server->SetFault(Fault::Lose, "/bonuses");
    Tap("COLLECT");
    WaitFor("NoConnectionView");
    Server->SetFault(Fault::None);
    ReinstallAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Purse(), paidTwice);
    EXPECT_FALSE(Get<progress::ILocalPlayerProgressDataService>()->ProgressData()->UnansweredClaims);
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Purse(), paidTwice);
}

// The collect's answer is lost and the game killed; a reinstall pays the reward, and its record reaches the server.
// Then the killed folder comes back, still holding the claim: the reward is paid once in whichever copy goes on, the
// server's when the reinstall has saved more often since, and the folder's own when it has played further offline.
class ReturningFolderTest : public TileVoting, public WithParamInterface<bool> {};

TEST_P(ReturningFolderTest, PaysAClaimThatTheReinstallPaidNoMore) {
    const bool folderPlayedOn = GetParam();
    OpenResults({150, 150});
    const auto paidTwice = CollectTheFirstReward();
    const auto record = [this] { return Get<progress::ILocalPlayerProgressDataService>()->ProgressData(); };
    const auto writeToServer = [&] {
        ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record(), {}))->isSuccess);
    };
    writeToServer();

    TapMission(1);
    WaitFor("VotingResultView");
    Server->SetFault(Fault::Lose, "/bonuses");
    Tap("COLLECT");
    WaitFor("NoConnectionView");
    Server->SetFault(Fault::None);
    if (folderPlayedOn) {
        record()->CachedId += 200;  // As after many tiles whose writes did not reach the server.
        Get<progress::ILocalPlayerProgressDataService>()->SaveProgress();
        Get<progress::ILocalPlayerProgressDataService>()->FlushProgress();
    }
    const double folderSaves = record()->CachedId;
    KillKeepingTheFolderAndReinstall();
    RunFor(3);
    ASSERT_EQ(Purse(), paidTwice);
    ASSERT_FALSE(record()->UnansweredClaims);
    writeToServer();
    ASSERT_EQ(record()->CachedId > folderSaves, !folderPlayedOn);

    ComeBackAndPlay();
    RunFor(3);
    EXPECT_EQ(Purse(), paidTwice);
    EXPECT_FALSE(record()->UnansweredClaims);
    writeToServer();
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_EQ(Purse(), paidTwice);
    EXPECT_THAT(Server->CollectedBonuses(std::stoll(Get<net::GameSession>()->UserId().value())), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Choices, ReturningFolderTest, Values(false, true), [](const auto& info) {
    return info.param ? "TheFolderPlayedOn" : "TheServerCopyHasMoreSaves";
});

TEST_F(TileVoting, ARoundSettledOnTheNextVisitMayLeaveNothingMoreToVoteOn) {
    ServerSettings.Voting.VotesGoal = 1;
    PlayAsVeteran();
    OpenVoting();
    Server->SetFault(Fault::Fail, "/voting/homestead-1/votes");
    VoteInAHurry(1);
    Press("NoConnectionView", "OK");
    WaitFor("MapsOverviewScreen");

    Server.reset();
    ServerSettings.Voting.Level.clear();
    QuitAndEnterAgain();
    Tap("VotingWidget/Vote");
    Press("VotingPrizeScreenView", "Claim");
    WaitFor("Try again later");
    EXPECT_FALSE(Round()->IsPairsExist());
    Tap("Try again later");
    WaitForTrail();
}

TEST_F(TileVoting, WithNothingToVoteOnTheScreenSaysSo) {
    ServerSettings.Voting.Level.clear();
    PlayAsVeteran();
    OpenVoting();
    Screenshot("no-content");
    Tap("Try again later");
    WaitFor("MapsOverviewScreen");
}

TEST_F(TileVoting, ATileIsShownToAnotherPlayerButNeverToItsBuilder) {
    const auto realTilesInPair = [this] {
        return std::ranges::count_if(Round()->CurrentPair().votables,
                                     [](const auto& tile) { return !tile.second.isFake; });
    };
    PlayAsVeteran();
    SendMission(100);
    OpenVoting();
    EXPECT_EQ(realTilesInPair(), 0);

    // Another device, on the same server.
    std::filesystem::remove_all(DataFolder() / "preferences");
    std::filesystem::remove(DataFolder() / "device-id");
    RestartEngine();
    PlayAsVeteran();
    OpenVoting();
    EXPECT_EQ(realTilesInPair(), 1);
    VoteInAHurry(2);
    EXPECT_EQ(Round()->VotesCount(), 2);
}

TEST_F(TileVoting, AnOfferIsBoughtOnceWhateverFailsAndUsedUpWhenTurnedDown) {
    OpenResults({0, 0});
    const auto price = static_cast<double>(ServerSettings.Voting.OfferPrice);
    const int cards = FreeCards();
    Tokens()->UpdateAmount(price - 1, true);
    TapMission(0);
    WaitFor("VotingResultView");
    Screenshot("offer");
    Tap("BUY IT NOW");
    Press("HomesteadOutOfTokensVideoPopupView", "close");

    Tokens()->UpdateAmount(2 * price, true);
    Server->SetFault(Fault::Fail);
    Tap("BUY IT NOW");
    Press("NoConnectionView", "OK");
    Server->SetFault(Fault::None);
    Tap("BUY IT NOW");
    WaitForTrail();

    TapMission(1);
    WaitFor("VotingResultView");
    Tap("BackButton/back");
    WaitForTrail();
    EXPECT_EQ(Voting()->GetItemStatus("1.0").value().status, "REWARDED");
    EXPECT_EQ(Tokens()->Amount(), price);
    EXPECT_EQ(FreeCards(), cards + 1);
}

TEST_F(TileVoting, FourStarsPayTokensAndFiveARareCard) {
    OpenResults({150, 500});
    const double tokens = Tokens()->Amount();
    const int cards = FreeCards();
    for (const int mission : {0, 1}) {
        TapMission(mission);
        WaitFor("VotingResultView");
        Screenshot(fmt::format("result-{}", mission));
        Tap("COLLECT");
        WaitForTrail();
        EXPECT_EQ(Tokens()->Amount(), tokens + ServerSettings.Voting.GoodScoreTokens);
        EXPECT_EQ(FreeCards(), cards + mission);
    }
}

// Homestead's root can be started from the voting scene's tree too, a new one at each request, given the views of
// Homestead's top panel that it asks for.
TEST_F(TileVoting, TheVotingSceneMakesHomesteadsRoot) {
    struct TopPanel : Object, homestead::IHomesteadBackButtonView, homestead::IHomesteadCurrencyView {
        void SetActive(bool) override {}
        void SetActiveTokensAtoBViewHandler(bool) override {}
        void SetAmount(double) override {}
    };
    PlayAsVeteran();
    OpenVoting();
    auto& scene = *frame::SceneContextProvider::Container();
    const auto panel = std::make_shared<TopPanel>();
    scene.Bind<homestead::IHomesteadBackButtonView, homestead::IHomesteadCurrencyView>().ToInstance(panel);

    const auto root = frame::ControllerFactory::Create<homestead::HomesteadController>();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(frame::ControllerFactory::Create<homestead::HomesteadController>(), root);
}

}  // namespace
}  // namespace brim::voting
