/*
 * Plays the voting rules through the game's own services against a local server whose faults,
 * tokens and database the tests control. One half is the player's own tiles: they are sent, count
 * down, get a score and pay a reward. The other half is rounds of votes on pairs of other tiles,
 * which are fetched, voted on, sent and cleared. Most tests begin with PlayWithQuest, then skip
 * time, restart the game or break the server, and check what is left.
 */
#include "engine/data/json.h"
#include "frame/controllers/controller_factory.h"
#include "homestead/vote/vote_received_indicator_controller.h"
#include "net/account/user_data_contract.h"
#include "progress/models/game_model.h"
#include "support/homestead_test.h"
#include "voting/core/voting_helper.h"
#include "voting/others/voting_other_service.h"

namespace brim::voting {
namespace {

using namespace testing;
using Fault = localserver::LocalServer::Fault;
using net::SkuId;

// Three different cards on one block of ground: its score depends on its price alone.
const VotingTileData kTile{
    {{{0, 0, 0}, {}, 1, 0}, {{1, 1, 1}, {}, 710, 0}, {{2, 1, 1}, {}, 710, 1}, {{3, 1, 1}, {}, 720, 0}}};

// Hands out the same pairs every time, and knows no other call.
class PairsOnlyApi : public IVotingApi {
public:
    explicit PairsOnlyApi(VotingPairsResponse pairs) : _pairs(std::move(pairs)) {}

    Reply<VotingPairsResponse> GetItemsForVoting(const std::string&, int) override {
        // Each call gets its own copy, so a caller that changes its reply does not change the next
        // one.
        return FromResult(std::make_shared<VotingPairsResponse>(_pairs));
    }
    Reply<VotingRewardPromisesResponse> GetRewardPromises(const std::string&) override { Unknown(); }
    Reply<VotingProgressResponse> GetUserProgress(const std::string&) override { Unknown(); }
    Reply<SendToVoteItemResponse> SendItemToVoting(const std::string&, const VotingItemDto&) override { Unknown(); }
    Reply<VoteResponse> Vote(const std::string&, const VotesDto&) override { Unknown(); }

private:
    // Being marked as never returning, it lets the calls above end without a value to return.
    [[noreturn]] static void Unknown() { throw std::logic_error("not a call of this test"); }

    VotingPairsResponse _pairs;
};

class VotingRules : public test::HomesteadTest {
protected:
    VotingRules() {
        TolerateErrors("|ApiRequestManager|");
        TolerateErrors("|HttpService|");
    }

    std::shared_ptr<IVotingOtherService> Others() const { return Get<IVotingOtherService>(); }
    // The mission becomes the first coordinate and the second is 0, so a tile sent as mission 3 is
    // asked for later as "3.0". The result is empty when the tile was not accepted, be it a repeat
    // or a server that is down.
    std::optional<VoteItemStatus> Send(int mission, std::int64_t price) {
        return Await(Voting()->SendToVoting("Homestead", {mission, 0}, kTile, price));
    }
    std::string StatusOf(const std::string& id) const { return Voting()->GetItemStatus(id).value().status; }

    // Keeps the order of the units, which the tests compare along with the kinds.
    std::vector<SkuId> RewardOf(const std::string& id) const {
        std::vector<SkuId> kinds;
        // Kept in a local variable, so that the units live as long as the loop that walks them.
        const auto bonus = Voting()->GetRealRewards(id);
        for (const auto& unit : bonus.value().skuUnits) {
            kinds.push_back(unit.SkuType());
        }
        return kinds;
    }

    // Plays one round to its end: takes up the stored round or fetches a new one, votes on the
    // pairs that are still open, sends the votes, clears the pairs and updates the user's
    // progress. The pairs are cleared so that the next call starts a new round, and the progress
    // comes last so that the caller's check of the cap follows the round just sent.
    std::shared_ptr<VoteResponse> FinishRound() {
        EXPECT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
        while (!Others()->IsVotesFinished()) {
            // The current pair is asked for again on each pass, since a vote moves the round on to
            // the next one.
            Others()->AddVote(Others()->CurrentPair().id, 1);
        }
        const auto reply = Await(Others()->SendVotes(nullptr));
        Others()->ClearPairs();
        Await(Voting()->UpdateUserProgress());
        return reply;
    }
};

TEST(VotableId, OneThatCannotBeReadIsTheOrigin) {
    EXPECT_EQ(VotingHelper::GetCoordByItemId(VotingHelper::GetTileId({-1, 2})), (progress::Coords2D{-1, 2}));
    // In turn: nothing, one number, three numbers, a part that is no number, and a number beyond
    // what 32 bits hold. The line above shows that a negative coordinate is still read properly.
    for (const auto* id : {"", "3", "1.2.3", "3.x", "99999999999.1"}) {
        EXPECT_EQ(VotingHelper::GetCoordByItemId(id), progress::Coords2D()) << id;
    }
}

TEST_F(VotingRules, ATileCountsDownGetsItsScoreAndPaysOnce) {
    PlayWithQuest();
    int reminders = 0;
    // Shown as soon as it comes.
    Voting()->TileRewardIsReadyReminder.Add(this, [&] {
        ++reminders;
        Voting()->CountReminderShown();
    });
    // The first send has to get through although the server has just dropped the session it would
    // use.
    Server->ExpireTokens(localserver::TokenKind::Session);
    EXPECT_EQ(Send(0, 0).value().timerSec, 90);
    // The same tile cannot be sent twice.
    EXPECT_FALSE(Send(0, 0));
    // With the same blocks in each tile, only the prices 0, 90, 150 and 500 can set the rewards
    // below apart.
    for (const auto& [mission, price] : {std::pair(1, 90), {2, 150}, {3, 500}}) {
        Send(mission, price);
    }
    RunFor(1);
    EXPECT_EQ(StatusOf("0.0"), "PENDING");
    // One second has run, so the countdown may be anywhere from 86 to 90.
    EXPECT_NEAR(Voting()->GetItemRewardCountdown("0.0"), 88, 2);

    // Together with the second that already ran, this also carries the tile that was sent last
    // past its 90 seconds.
    Skip(TimeSpan::FromSeconds(90));
    EXPECT_EQ(StatusOf("3.0"), "READY");
    EXPECT_EQ(Voting()->GetTileVoteScore("3.0"), 5);
    EXPECT_THAT(RewardOf("0.0"), ElementsAre(SkuId::VoteSpecialOffer));
    EXPECT_THAT(RewardOf("1.0"), ElementsAre(SkuId::MultiplierCoins, SkuId::Packs));
    EXPECT_THAT(RewardOf("2.0"), ElementsAre(SkuId::HomesteadCurrency, SkuId::MultiplierCoins, SkuId::Packs));
    EXPECT_THAT(RewardOf("3.0"), ElementsAre(SkuId::RareItem, SkuId::MultiplierCoins, SkuId::Packs));
    // The best option promised three rewards, as many as the tile really got.
    EXPECT_THAT(Voting()->GetPromisedRewards("3.0").options.back().rewards, SizeIs(3));

    // Four tiles have their rewards, yet one reminder has come. The nine checks that follow add
    // four more, not nine, which makes 5.
    EXPECT_EQ(reminders, 1);
    for (int i = 0; i < 9; ++i) {
        Voting()->CheckVotingReminders();
    }
    EXPECT_EQ(reminders, 5);

    // Read before the collect, because both collects must name the same bonus. The second one has
    // to return the first receipt and pay nothing new.
    const auto bonusId = Voting()->GetRealRewards("3.0")->id;
    const auto receipt = Await(Voting()->CollectReward(bonusId, 3));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(StatusOf("3.0"), "REWARDED");
    const auto again = Await(Voting()->CollectReward(bonusId, 3));
    ASSERT_TRUE(again) << "a collect whose answer was lost is answered again";
    EXPECT_EQ(again->id, receipt->id);
    EXPECT_EQ(StatusOf("3.0"), "REWARDED");
}

TEST_F(VotingRules, ATileSentWithTheServerDownArrivesAfterBothRestart) {
    PlayWithQuest();
    // The server is gone before the tile is sent, so the send fails and the tile stays pending on
    // the player's side alone.
    Server.reset();
    const auto tile = Get<progress::IGameModel>()->GetTileState("Homestead", {0, 0});
    tile->CompleteTile();
    Get<progress::IGameModel>()->SaveTile(tile);
    EXPECT_FALSE(Send(0, 100));
    EXPECT_EQ(StatusOf("0.0"), "PENDING");

    Offline = true;
    QuitAndPlayAgain();
    EXPECT_TRUE(Homestead()->IsVotingActive());
    // No countdown runs for a tile that the server has not taken. A value above 0 after the second
    // restart is therefore the sign that it arrived, without another call to Send.
    EXPECT_EQ(Voting()->GetItemRewardCountdown("0.0"), 0);

    Offline = false;
    QuitAndPlayAgain();
    EXPECT_TRUE(RunUntil([&] { return Voting()->GetItemRewardCountdown("0.0") > 0; }, 3));
}

TEST_F(VotingRules, AReminderLetsGoOfTheVoteWhenItStopsAfterTheQuest) {
    PlayWithQuest();
    // Nobody may be subscribed yet, or the checks below would say nothing about this controller.
    ASSERT_FALSE(Voting()->TileRewardIsReadyReminder.HasSubscribers());
    const auto reminder = frame::ControllerFactory::Create<homestead::VoteReceivedIndicatorController>();
    reminder->Start();
    EXPECT_TRUE(Voting()->TileRewardIsReadyReminder.HasSubscribers());

    // Goes one second past the end of the quest, so that the stop comes when voting is no longer
    // active. A controller that unsubscribed only during an active vote would leave its handler
    // behind.
    Skip(Homestead()->GetQuest()->EndDate.AddSeconds(1) - DateTime::Now());
    ASSERT_FALSE(Homestead()->IsVotingActive());
    reminder->Stop();
    EXPECT_FALSE(Voting()->TileRewardIsReadyReminder.HasSubscribers());
}

TEST_F(VotingRules, ASecondStartFromAScreenOutlivesThatScreen) {
    Launch();
    // Set before the main scene is reached, so that the first start of voting fails and the
    // service refuses its calls.
    Server->SetFault(Fault::Fail, "/voting");
    RunToMainScene();
    EXPECT_THROW(Voting()->GetItemsStatus(), core::FeatureNotActiveException);

    Server->SetFault(Fault::None);
    std::stop_source screen;
    Await(Voting()->Initialize(screen.get_token()));
    // The token covers the start alone. Once Initialize is done, stopping the screen must neither
    // end the voting nor break later calls.
    screen.request_stop();
    EXPECT_TRUE(Voting()->IsActive());
    EXPECT_TRUE(Await(Voting()->UpdateUserProgress()));
}

TEST_F(VotingRules, ARoundSurvivesTheServersCopyAndRoundsStopCountingAtTheCap) {
    PlayWithQuest();
    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
    EXPECT_EQ(Others()->PairsAmount(), 5);
    EXPECT_THAT(Others()->Rewards(), SizeIs(2));
    Others()->AddVote(Others()->CurrentPair().id, 2);
    // The trip through JSON gives a separate copy, so raising its id leaves the live progress as
    // it was. The saved copy is then ahead of the local one when the game starts again.
    const auto copy = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(
        ToJsonText(Get<progress::ILocalPlayerProgressDataService>()->ProgressData()));
    copy->CachedId += 100;
    Await(Get<net::IUserDataService>()->SaveUserData(copy, {}));
    QuitAndPlayAgain();
    Others()->AddVote(Others()->CurrentPair().id, 2);
    RunFor(0.2);
    QuitAndPlayAgain();
    // One vote was given before each restart, so a count of 2 means that neither was lost.
    EXPECT_EQ(Others()->VotesCount(), 2);

    // The first pass finishes the resumed round, where 2 of the 5 pairs already have a vote. Each
    // of the three rounds pays two rewards.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(Voting()->IsCapAchieved());
        EXPECT_THAT(FinishRound()->rewards, Optional(SizeIs(2)));
    }
    EXPECT_NEAR(Voting()->CapTime().TotalHours(), 4, 0.01);
    // The fourth round falls under the cap: the reply still carries a list of rewards, but an
    // empty one.
    EXPECT_THAT(FinishRound()->rewards, Optional(IsEmpty()));

    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
    EXPECT_EQ(Others()->PairsAmount(), 10);
    // Five hours take the clock past the four hours of the cap, after which a refreshed round
    // counts again.
    Skip(TimeSpan::FromHours(5));
    EXPECT_FALSE(Voting()->IsCapAchieved());
    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
    EXPECT_FALSE(Others()->IsWithoutProgress());
}

TEST_F(VotingRules, EachFailureOfARoundReachesItsOwnHandler) {
    PlayWithQuest();
    std::vector<std::string> heard;
    const auto hear = [&](std::string what) {
        // The list is captured by reference and the name by value, because the parameter is gone
        // by the time the handler runs.
        return [&heard, what] { return heard.push_back(what), CompletedTask(); };
    };
    Others()->ApiExceptionsHandler = hear("error");

    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
    // The unknown id is turned down only when the votes are sent, and the handler given to
    // SendVotes hears of it.
    Others()->AddVote("unknown", 1);
    EXPECT_FALSE(Await(Others()->SendVotes(hear("not found"))));

    // Damages the third pair of the stored round, so looking at the first pair alone would not
    // reveal it.
    VotingRecordOf(*Get<progress::ILocalPlayerProgressDataService>())->VotesData->Response.pairs[2].votables.erase("2");
    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, true)));
    EXPECT_EQ(Others()->VotesCount(), 0) << "a round with half a pair is not resumed";

    // The old server goes away before its levels are emptied, so that after the restart there is
    // nothing to make pairs from.
    Server.reset();
    ServerSettings.Voting.Level.clear();
    QuitAndPlayAgain();
    EXPECT_FALSE(Await(Others()->RefreshPairs(hear("no content"), false)));
    EXPECT_FALSE(Others()->IsPairsExist());
    // The match is exact: "error" is not in the list, so the unknown vote did not go to the
    // general handler.
    EXPECT_THAT(heard, ElementsAre("not found", "no content"));
}

TEST_F(VotingRules, APairThatLacksATileIsAFailedFetch) {
    PlayWithQuest();
    // Built by hand to get the prepared reply in place of the server's. Its only pair has a tile
    // "1" and no tile "2".
    const auto round = std::make_shared<VotingOtherService>(
        Get<progress::ILocalPlayerProgressDataService>(),
        std::make_shared<PairsOnlyApi>(VotingPairsResponse{.pairs = {{.id = "7", .votables = {{"1", {}}}}}}),
        Get<net::IExecutionStrategies>());
    Await(round->Initialize("homestead-1", {.cap = 1, .votesGoal = 1}, {}));
    int errors = 0;
    round->ApiExceptionsHandler = [&errors] { return ++errors, CompletedTask(); };
    EXPECT_FALSE(Await(round->RefreshPairs(nullptr, false)));
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(round->IsPairsExist());
}

TEST_F(VotingRules, AnotherPlayerSeesTheTileAgainstOneOfTheSameMission) {
    PlayWithQuest();
    Send(4, 100);
    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, false)));
    EXPECT_THAT(Others()->CurrentPair().votables, Each(Pair(_, testing::Field(&VotableData::isFake, true))));

    // Hands the tile to another user in the server's own database, since a player is not shown
    // their own tile: before this, both sides of the pair were fake.
    localserver::Database(DataFolder() / "server" / "server.db").Run("UPDATE votables SET user_id = 99");
    ASSERT_TRUE(Await(Others()->RefreshPairs(nullptr, false)));
    const auto tiles = Others()->CurrentPair().votables;
    EXPECT_THAT(tiles, Each(Pair(_, testing::Field(&VotableData::localId, "4.0"))));
    // The real tile may be on either side, so the test finds it first. It must match what was
    // sent, block for block, while its fake rival has more than 64 blocks.
    const bool isFirstReal = !tiles.at("1").isFake;
    EXPECT_EQ(ToJsonText(tiles.at(isFirstReal ? "1" : "2").data), ToJsonText(kTile));
    EXPECT_THAT(tiles.at(isFirstReal ? "2" : "1").data.TileBlocks, SizeIs(Gt(64)));
}

}  // namespace
}  // namespace brim::voting
