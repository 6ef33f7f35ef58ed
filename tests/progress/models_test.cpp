/*
 * Drives the game model, its manager and the coin, pack and star models through one test fixture,
 * and checks balances, events, tile counts and console errors. GoogleTest builds the fixture anew
 * for each test, but within a test the calls build on each other, so moving one changes what the
 * later expectations see. Models that are changed directly and models read through the manager
 * work on the same progress, which is how stars added to one can decide what the other answers.
 * The tile state tests at the end need no fixture and work on a plain value.
 */
#include "core/map_data.h"
#include "core/reward_model.h"
#include "support/controller_test.h"
#include "support/test_progress.h"

namespace brim::progress {
namespace {

using testing::ElementsAre;

class Models : public test::ControllerTest {
protected:
    // Changes the state held by the game model in place, so a second call for the same map and x
    // overwrites the first. The tiles it opens lie in row 0.
    void Open(const std::string& map, int x, int stars, bool isFeatureTile = false) {
        const auto tile = Game.GetTileState(map, x, 0);
        tile->IsBoughtByEnergy = true;
        tile->EarnedStars = stars;
        tile->FeatureTile = isFeatureTile;
    }

    // Must stay declared before the two references, because members are initialised in declaration
    // order and both references are bound through it.
    test::TestProgress Progress{Application()};
    IGameModel& Game = *Progress.Game;
    GameManager& Manager = *Progress.Manager;
};

TEST_F(Models, AFlyingRewardIsCreditedWithoutTellingTheViews) {
    std::vector<std::string> heard;
    Progress.Coins->CoinsChanged.Add(this, [&] { heard.push_back("coins"); });
    Progress.Packs->PacksChanged.Add(this, [&] { heard.push_back("packs"); });
    Progress.Stars->StarsChanged.Add(this, [&] { heard.push_back("stars"); });
    Progress.Stars->StarsModelChanged.Add(this, [&](int change) { heard.push_back(std::to_string(change)); });

    // Coins start at 500 and keep the fraction, giving 502.75, while the other two balances keep
    // only the whole 2 of 2.75. The order of the list is the order in which the container resolves
    // the models.
    std::vector<std::pair<int, double>> balances;
    for (const auto& model : Application().ResolveAll<core::IAtoBRewardModel>()) {
        model->ApplyReward(2.75);
        balances.emplace_back(model->RewardId(), model->GetRewardedResourceValue());
    }
    EXPECT_THAT(balances, ElementsAre(std::pair(1, 2.0), std::pair(0, 502.75), std::pair(2, 2.0)));

    // Adding 0 stars still announces the 2 credited silently before, and the change comes ahead of
    // the plain star event. The packs go from 2 to 2 - 5 = -3, so a balance is not stopped at
    // zero.
    Progress.Stars->AddStars(0, true);
    Progress.Coins->UpdateCoins();
    Progress.Packs->AddPacks(-5, true);
    EXPECT_THAT(heard, ElementsAre("2", "stars", "coins", "packs"));
    EXPECT_EQ(Progress.Packs->PacksCollected(), -3);
}

TEST_F(Models, StarsUnlockMapsAtTheNextActivation) {
    // Sets the balance to 1 instead of adding to the starting 500, so start coins paid again by
    // the activation would show.
    Progress.Coins->UpdateCoins(1, true);
    Progress.Stars->AddStars(12, true);
    EXPECT_EQ(Game.LastAvailableWorldState().MapId, "0_Tutorial");

    Manager.Activate();
    EXPECT_EQ(Game.LastAvailableWorldState().MapId, "1_OutDoor");
    EXPECT_EQ(Game.GetLastAvailableMapIndex(), 1);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 1) << "the start coins come once";

    EXPECT_EQ(Game.FirstUncompletedMapId(), "0_Tutorial");
    Game.AddCompletedMap("0_Tutorial");
    Game.AddCompletedMap("1_OutDoor");
    // With both available maps completed, the answer is the later one and not an empty id.
    EXPECT_EQ(Game.FirstUncompletedMapId(), "1_OutDoor");

    Game.InitLastUnlockedMap();
    EXPECT_EQ(Game.LastUnlockedMapDescription()->unlockStars, 12);
}

TEST_F(Models, TilesAreCountedForPricesRewardsAndAds) {
    EXPECT_EQ(Game.GetCurrentTileDecorationCostIndex(), 0);
    Open("0_Tutorial", 0, 3);
    Open("1_OutDoor", 0, 3);
    Open("1_OutDoor", 1, 3);
    Open("1_OutDoor", 2, 1);
    Open("Homestead", 0, 3, true);
    // Asking for a state is enough to create it, without buying the tile. That is why the map has
    // 4 states below but only 3 bought tiles.
    Game.GetTileState("1_OutDoor", 3, 0);
    Game.SetCurrentMapDescription(std::make_shared<core::MapDescription>("1_OutDoor"));

    EXPECT_EQ(Game.GetBoughtTileIndexInCurrentMap(), 5);
    EXPECT_EQ(Game.GetCurrentMapBoughtTilesAmount(), 3);
    EXPECT_EQ(Game.GetTileStates("1_OutDoor").size(), 4u);
    EXPECT_EQ(Game.GetAllOpenedTilesWithStars(0), 0);
    EXPECT_EQ(Game.GetCurrentTileDecorationCostIndex(), 2);
    EXPECT_FALSE(Game.IsTutorialMapCompleted("0_Tutorial"));

    // Asking uses the answer up: the same question is false straight afterwards, and one more tile
    // brought to 3 stars does not make it true again.
    EXPECT_TRUE(Game.NeedToShowCompletedTileAD());
    EXPECT_FALSE(Game.NeedToShowCompletedTileAD());
    Open("1_OutDoor", 2, 3);
    EXPECT_FALSE(Game.NeedToShowCompletedTileAD());
}

TEST_F(Models, ATileOutsideTheMapIsReported) {
    EXPECT_EQ(Game.GetTileMapData("m", 0, 0), nullptr);
    // The map is 3 wide and 2 high, so {2, 1} is its last tile and {1, 2} is one row too far. Once
    // map data is set, a lookup under another id is still measured against it, as the third
    // message shows. Each failed lookup leaves one error, and the successful one none.
    Game.SetCurrentMapData(core::MapData::GenerateNewMap("m", 3, 2, 1, 1, 1));
    EXPECT_NE(Game.GetCurrentMapTileData({2, 1}), nullptr);
    EXPECT_EQ(Game.GetCurrentMapTileData({1, 2}), nullptr);
    EXPECT_EQ(Game.GetTileMapData("other", -1, 0), nullptr);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("Could not find map m in GameModel",
                                                 "Could not find tile at coord 1,2 in map m with dimensions 3,2",
                                                 "Could not find tile at coord -1,0 in map other with dimensions 3,2"));
}

TEST_F(Models, VideosAreCountedByMapAndKind) {
    Manager.UpdateCoinsRVCounter(8, "a");
    Manager.UpdateEnergyRVCounter(5, "a");
    // The date holds back energy videos on map "a" only; map "b" stays available, and so do the
    // coin videos of "a".
    Manager.UpdateNextEnergyRVDate(DateTime::Now().AddHours(24), "a");

    EXPECT_EQ(Manager.GetCoinsRVCounter("a"), 8);
    EXPECT_EQ(Manager.GetEnergyRVCounter("a"), 0);
    EXPECT_TRUE(Manager.IsCoinsRVAvailable("a"));
    EXPECT_TRUE(Manager.IsEnergyRvAvailable("b"));
    EXPECT_FALSE(Manager.IsEnergyRvAvailable("a"));
    // Moves the clock on to the stored date, which ends the wait.
    game_clock::SetNow(DateTime::Now().AddHours(24));
    EXPECT_TRUE(Manager.IsEnergyRvAvailable("a"));
}

TEST_F(Models, EnergyChangesAreReportedWithTheirReason) {
    std::vector<std::string> reports;
    Manager.UpdatedEnergyAmount.Add(this, [&](const std::string& kind, const std::string& reason, int change) {
        reports.push_back(fmt::format("{} {} {}", kind, reason, change));
    });
    // The number is the new balance, not a difference. Setting 10 leaves no report, 10 to 7 is
    // reported as -3, and 7 to 8 as 1.
    Manager.UpdateBlockEnergyAmount(10, BlockEnergyType::Package, "", false, true);
    Manager.UpdateBlockEnergyAmount(7, BlockEnergyType::Package, "TileAccess", true, true);
    Manager.UpdateBlockEnergyAmount(8, BlockEnergyType::Package, "RV_Completed", false, true);
    EXPECT_THAT(reports, ElementsAre("Package TileAccess -3", "Package RV_Completed 1"));
}

TEST_F(Models, TheRatingIsAskedForOnceFromEighteenStars) {
    // 17 stars fall one short and 18 are enough, so the limit itself counts. Saving the status
    // ends the asking although the stars remain.
    Progress.Stars->AddStars(17, true);
    EXPECT_FALSE(Manager.NeedToShowRateUsPopup());
    Progress.Stars->AddStars(1, true);
    EXPECT_TRUE(Manager.NeedToShowRateUsPopup());
    Manager.SaveRateUsStatus();
    EXPECT_FALSE(Manager.NeedToShowRateUsPopup());
}

TEST(TileStates, KnowTheirDecorationsAndStyles) {
    TileState tile{.CompletedHight = 1};
    // {1, 2, 0} is added twice but kept once, which leaves three decorations.
    for (const Coords3D block : {Coords3D{0, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 3, 0}}) {
        tile.AddDecoration(block);
    }
    EXPECT_EQ(tile.Decorations.size(), 3);

    // Layers 0 and 1 are the base; 2 and 3 hold the decorations. Colouring goes a layer at a time, and a finished
    // layer's blocks leave the list of coloured ones.
    struct Case {
        int completedHeight;
        std::vector<Coords3D> coloured;
        std::vector<Coords3D> drawn;
        std::vector<Coords3D> necessary;
    };
    // In the third case layer 2 is in progress: {1, 2, 0} is coloured and counts as drawn, while
    // {5, 2, 5} is no decoration and is ignored. In the fourth, layer 2 is finished, so its two
    // decorations count as drawn although the coloured list is empty.
    const std::vector<Case> cases{
        {1, {{5, 1, 5}}, {}, {{0, 2, 0}, {1, 2, 0}, {1, 3, 0}}},
        {2, {}, {}, {{0, 2, 0}, {1, 2, 0}, {1, 3, 0}}},
        {2, {{1, 2, 0}, {5, 2, 5}}, {{1, 2, 0}}, {{0, 2, 0}, {1, 3, 0}}},
        {3, {}, {{0, 2, 0}, {1, 2, 0}}, {{1, 3, 0}}},
        {4, {}, {{0, 2, 0}, {1, 2, 0}, {1, 3, 0}}, {}},
    };
    for (const auto& [completedHeight, coloured, drawn, necessary] : cases) {
        SCOPED_TRACE(fmt::format("{} complete layers, {} coloured", completedHeight, coloured.size()));
        // One tile serves all the cases, so both fields have to be set each time.
        tile.CompletedHight = completedHeight;
        tile.BlocksAlreadyDrawn = coloured;
        EXPECT_EQ(tile.GetDecorationsAlreadyDrawn(), drawn);
        EXPECT_EQ(tile.GetNecessaryDecorations(), necessary);
    }

    tile.AddStyleMyTile({1, 2, 0}, 1);
    // A second style for the same block replaces the first. A block without a style gives -1.
    tile.AddStyleMyTile({1, 2, 0}, 2);
    EXPECT_EQ(tile.GetVariationOfBlockImage(1, 2, 0), 2);
    EXPECT_EQ(tile.GetVariationOfBlockImage(0, 2, 0), -1);
}

}  // namespace
}  // namespace brim::progress
