/*
 * Plays the homestead quest against a test server and a movable clock, then checks the shipped
 * data of each mission. Tests start with Play or PlayWithQuest, move time with Skip or RunFor, and
 * relaunch with QuitAndPlayAgain, so what they read after a relaunch had to survive it. A new
 * campaign is set up by dropping the server and raising the campaign id before the relaunch.
 */
#include <set>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/resources/resources.h"
#include "homestead/inventory/inventory_data_post_process.h"
#include "homestead/model/homestead_models.h"
#include "homestead/model/homestead_static_data.h"
#include "homestead/service/homestead_retention_scheduler.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "support/engine_test.h"
#include "support/homestead_test.h"

namespace brim::homestead {
namespace {

using namespace testing;
using liveops::CampaignState;

// Both helpers ask for the state object at each call rather than keep it, so they follow the
// campaign through its transitions.
class HomesteadRules : public test::HomesteadTest {
protected:
    CampaignState State() const { return Homestead()->CampaignState()->Id(); }
    void Send(const liveops::ICampaignStateEvent& event) const { Homestead()->CampaignState()->SendEvent(event); }
};

using HomesteadSettingsTest = test::EngineTest;

// The settings write a quest's dates as "MM/dd/yyyy H:mm"; any other spelling is no date at all.
TEST_F(HomesteadSettingsTest, QuestDatesAreReadAndWrittenInTheSettingsForm) {
    const auto shipped = resources::LoadSettings<HomesteadStaticData>("homestead");
    ASSERT_NE(shipped->GetQuest(), nullptr);
    EXPECT_EQ(shipped->GetQuest()->StartDate, DateTime(2025, 9, 1));
    EXPECT_EQ(shipped->GetQuest()->EndDate, DateTime(2025, 9, 29));

    // The hour may have one digit and is written back that way. The year-first EndDate raises no
    // error: it reads as unset and is written as the first day of year 1.
    const auto quest = FromJsonText<QuestData>(R"({"StartDate":"01/31/2024 9:05","EndDate":"2024-02-28"})");
    EXPECT_EQ(quest.StartDate, DateTime(2024, 1, 31, 9, 5));
    EXPECT_TRUE(quest.EndDate.dateTime.IsUnset());
    EXPECT_THAT(ToJsonText(quest), HasSubstr(R"("StartDate":"01/31/2024 9:05","EndDate":"01/01/0001 0:00")"));
}

TEST_F(HomesteadRules, TheQuestKeepsItsWindowAndItsProgressUntilANewCampaign) {
    PlayWithQuest();
    EXPECT_TRUE(Homestead()->IsVotingActive());
    EXPECT_EQ(Homestead()->AnalyticsCampaignId(), "Homestead_20260302");
    Tokens()->Add(120, true);
    // The same cell gets card 500 and then 501; the later choice replaces the earlier, so 501
    // alone is expected after the relaunch.
    Get<IHomesteadMissionsBlocksModel>()->SetUsedCardId(1, {2, 1}, 500, false);
    Get<IHomesteadMissionsBlocksModel>()->SetUsedCardId(1, {2, 1}, 501, true);
    Missions()->CompleteCurrentMission();
    Missions()->CompletedChest(0);

    Skip(TimeSpan::FromDays(3));
    QuitAndPlayAgain();
    // Still 28 days after the 2 March of the campaign id, though three days have passed: a
    // relaunch does not move the window.
    EXPECT_EQ(Homestead()->GetQuest()->EndDate, DateTime(2026, 3, 30));
    EXPECT_EQ(Tokens()->Amount(), 120);
    EXPECT_EQ(Missions()->GetCurrentMission()->Id, 1);
    EXPECT_TRUE(Missions()->IsChestCompleted(0));
    EXPECT_THAT(Get<IHomesteadMissionsBlocksModel>()->GetAllUsedCards(1), ElementsAre(FieldsAre(501, true, _)));

    Server.reset();
    ++ServerSettings.Homestead.CampaignId;
    TolerateErrors("[homestead-1/");
    QuitAndPlayAgain();
    // The new window opens on the day of this relaunch, three days after the first one did.
    EXPECT_EQ(Homestead()->GetQuest()->StartDate, DateTime(2026, 3, 5));
    EXPECT_EQ(Tokens()->Amount(), 0);
    EXPECT_FALSE(Homestead()->HasAnyMissionProgress());
}

// The server opens quest 2, with its vote: the first quest's finished mission stays behind with it.
TEST_F(HomesteadRules, ANewQuestHasTheTrailsTilesAndAVoteOfItsOwn) {
    PlayWithQuest();
    ASSERT_TRUE(Homestead()->IsVotingActive());
    Missions()->CompleteCurrentMission();
    // Mission, tile and vote are kept apart from one another, so each is given something to lose
    // before the new quest comes.
    Get<progress::IGameModel>()->GetTileState("Homestead", {0, 0})->CompleteTile();
    ASSERT_TRUE(Await(Voting()->SendToVoting("Homestead", {0, 0}, {{{{0, 0, 0}, {}, 710, 0}}}, 710)));
    // Were the vote not recorded here, the empty list at the end would prove nothing.
    ASSERT_TRUE(Voting()->GetItemStatus("0.0"));

    Server.reset();
    ++ServerSettings.Homestead.CampaignId;
    TolerateErrors("[homestead-1/");  // Asked before the launch learns that the first quest's vote is over.
    QuitAndPlayAgain();
    // Wait for the new vote before reading its items; an earlier look could find the list empty
    // merely because the vote had not begun.
    ASSERT_TRUE(RunUntil([this] { return Homestead()->IsVotingActive(); }));
    EXPECT_EQ(Missions()->GetCurrentMission()->Id, 0);
    EXPECT_THAT(Get<progress::IGameModel>()->GetTileStates("Homestead"), IsEmpty());
    EXPECT_THAT(Voting()->GetItemsStatus(), IsEmpty());
}

TEST_F(HomesteadRules, TheEndWaitsForAnOpenTileAndThenForItsEndingToBeShownOnce) {
    PlayWithQuest();
    Missions()->CompleteCurrentMission();
    // Stands for a tile that the player has open. While the pause holds, the skip past the end
    // leaves the campaign in progress with 0 seconds left, not a negative number.
    Send(liveops::PauseCampaignStateEvent(liveops::PauseStateEventSource::HomesteadTileBuilder));
    Skip(TimeSpan::FromDays(28));
    EXPECT_TRUE(Homestead()->InProgress());
    EXPECT_EQ(Homestead()->SecondsLeft(), 0);
    Send(liveops::ResumeCampaignStateEvent());
    RunFor(1.1);
    EXPECT_EQ(State(), CampaignState::Finished);

    QuitAndPlayAgain();
    ASSERT_EQ(State(), CampaignState::Finished);
    EXPECT_EQ(Homestead()->CompletedTilesCount(), 1);
    EXPECT_FALSE(Homestead()->IsVotingActive());
    // Finished survives a relaunch, so an ending not yet shown is still due. This event moves the
    // campaign on to Completed, where GetQuest throws.
    Send(liveops::CompleteCampaignEvent(true));
    RunFor(0.2);

    QuitAndPlayAgain();
    EXPECT_EQ(State(), CampaignState::Completed);
    EXPECT_THROW(Homestead()->GetQuest(), core::FeatureNotActiveException);
}

TEST_F(HomesteadRules, APlayerWhoLacksTheStarsUntilTheLastDayMissesTheQuest) {
    Play();
    Skip(TimeSpan::FromDays(26));
    EXPECT_EQ(State(), CampaignState::NotStarted);
    // Carries the clock into the last day, when the wait for the stars is given up and the state
    // goes from NotStarted to Completed.
    Skip(TimeSpan::FromHours(13));
    EXPECT_EQ(State(), CampaignState::Completed);
}

TEST_F(HomesteadRules, RewardsFollowThePlayersPricesAndAFreeCardServesOnceATile) {
    PlayWithQuest();
    const auto economy = Get<progress::IEconomicService>()->Model();
    const int index = Get<progress::IGameModel>()->GetCurrentTileDecorationCostIndex();
    const auto single = Homestead()->GetMissionRewardData(0, 1), doubled = Homestead()->GetMissionRewardData(0, 2);
    // Half the decoration value, rounded up before it is doubled: a value of 25 gives 13 and then
    // 26, not 25.
    EXPECT_EQ(single.CoinsAmount, std::ceil(economy->DecorationValueAt(index) * 0.5));
    EXPECT_THAT(single.FreeCardIds, SizeIs(1));
    EXPECT_EQ(doubled.CoinsAmount, 2 * single.CoinsAmount);
    EXPECT_THAT(doubled.FreeCardIds, SizeIs(2));
    EXPECT_EQ(Missions()->GetQuestGrandPrizeCoins(), economy->DecorationValueAt(index + 100) * 3);

    const auto cards = Get<IHomesteadFreeCardsModel>();
    // The repeated 11 buys no second use: it serves once, and again only after it is returned.
    // Clearing the used cards leaves one of the three given, so the repeat does not linger either.
    cards->AddFreeCards({11, 12, 11});
    EXPECT_TRUE(cards->TryUseFreeCard(11));
    EXPECT_FALSE(cards->TryUseFreeCard(11));
    cards->TryReturnFreeCard(11);
    EXPECT_TRUE(cards->TryUseFreeCard(11));
    cards->RemoveUsedCards();
    EXPECT_EQ(cards->FreeCardsAmount(), 1);
}

TEST_F(HomesteadRules, RemindersCoverEachDayThatIsLeftAndThenRepeat) {
    PlayWithQuest();
    Skip(TimeSpan::FromDays(25.3));  // Past the hour of the reminder, on the third day from the end.
    // The first three arguments are null, so only calls that do without them can be made here.
    HomesteadRetentionLocalNotificationScheduler scheduler(nullptr, nullptr, nullptr, Homestead(),
                                                           Get<HomesteadNotificationConfig>());
    ASSERT_TRUE(scheduler.IsActive());
    const auto planned = scheduler.GetNotifications();
    // The reminder of 27 March has passed, which leaves those of 28 and 29 March; the three after
    // them belong to the repeating part.
    ASSERT_THAT(planned, SizeIs(2 + 3));
    EXPECT_EQ(planned[1].Message.Title, "Last day!");
    EXPECT_EQ(planned[1].Time, DateTime(2026, 3, 29, 18));
    EXPECT_FALSE(planned[1].IsRepeated);
    EXPECT_EQ(planned[2].RepeatInterval(), TimeSpan::FromDays(3));
}

TEST_F(HomesteadRules, EveryMissionCanBeDecoratedAndEveryRewardIsACardThatFitsLater) {
    PlayWithQuest();
    const auto inventory = HomesteadInventoryModel(std::make_shared<InventoryDataPostProcess>(
        Get<tiles::BlocksLib>(), resources::LoadSettings<HomesteadCardPriceClasses>("homestead_cards"),
        Get<IHomesteadEconomicModel>()));
    const auto data = Get<HomesteadStaticData>();
    EXPECT_EQ(Get<core::GameData>()->maps.back().id, data->MapId);
    EXPECT_EQ(Get<voting::VoteStaticData>()->MapId, data->MapId);
    const auto map = core::MapData::Load({data->MapId, data->JsonAsset});
    const auto quest = Homestead()->GetQuest();
    // Each mission owns one column of the map, and the loop below indexes the missions by column,
    // so the two counts must agree.
    ASSERT_EQ(map->Width, std::ssize(quest->Missions));
    EXPECT_EQ(quest->QuestReward()->MissionId, map->Width - 1);

    // Block ids of the spots in the missions already walked. The walk goes from last to first, and
    // a mission's rewards are checked before its own spots are added, so a free card must fit a
    // strictly later mission. The last mission meets an empty set and can give no card at all.
    std::set<int> laterSpots;
    for (int mission = map->Width - 1; mission >= 0; --mission) {
        SCOPED_TRACE(mission);
        // Made anew in each round, so a mission without a chest cannot inherit the cards of
        // another.
        HomesteadChestRewardData chest;
        Homestead()->TryToGetCurrentChest(chest, mission);
        for (const auto& ids : {chest.FreeCardIds, quest->Missions[mission].reward.FreeCardIds}) {
            for (const auto id : ids) {
                EXPECT_TRUE(inventory.GetCard(id) && laterSpots.contains(inventory.GetCard(id)->BlockId)) << id;
            }
        }
        EXPECT_TRUE(resources::LoadSprite(quest->Missions[mission].MissionIcon));
        EXPECT_TRUE(resources::LoadSprite(quest->Missions[mission].MissionCompleteIcon));
        // Needs an entry for each mission; at() throws if the list is short.
        EXPECT_TRUE(inventory.GetCard(ServerSettings.Voting.RareCards.at(mission))->IsRare);
        EXPECT_FALSE(Voting()->GetPromisedRewards(std::to_string(mission) + ".0").IsEmpty());

        const auto tile = map->GetTile(mission, 0);
        ASSERT_EQ(tile->Height, 2);
        int spotsForRares = 0;
        std::int64_t dearest = 0;
        // Numbers the spots of the upper layer one x after another: with a depth of 4, cell 6 is x
        // 1, z 2. Id 0 is an empty spot.
        for (int cell = 0; cell < tile->Width * tile->Depth; ++cell) {
            if (const int id = tile->GetBlockId(cell / tile->Depth, 1, cell % tile->Depth); id != 0) {
                const auto cards = inventory.GetInventoryBlocksByBlockId(id);
                ASSERT_THAT(cards, SizeIs(Ge(3))) << id;
                laterSpots.insert(id);
                // Adds one for a spot that can take a rare card, however many rares fit it.
                spotsForRares += std::ranges::any_of(cards, &HomesteadInventoryData::IsRare);
                dearest +=
                    Homestead()->GetMissionRegularDecorationCost(cards[0]->Size, HomesteadInventoryItemPriceType::High);
            }
        }
        const auto prices = Get<IHomesteadEconomicModel>();
        // Even a mission that asks for no rare block must have one spot for a rare card.
        EXPECT_GE(spotsForRares, std::max(1.0, prices->GetHomesteadRareBlockCostByMissionId(1, mission).RareNeeded));
        // Only mission 0 is held to a budget: its spots, all at the high price, must be covered by
        // the intro grant.
        EXPECT_TRUE(mission > 0 || dearest <= prices->GetRewardBy(HomesteadCurrencyTrigger::CurrencyIntro));
    }
}

}  // namespace
}  // namespace brim::homestead
