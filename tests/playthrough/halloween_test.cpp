/*
 * Plays the Halloween campaign through the game's screens, from its intro popup to the map, the
 * tiles and the win or the loss. Three of the tests begin with Join, which leaves the map's
 * tutorial showing, so each calls DismissTutorial before using the map. The remaining one starts
 * on an earlier day and moves the clock into the campaign. Progress is checked both in the
 * campaign's own standing and in the texts on screen, and restarts in between show what was saved.
 */
#include "campaign_test.h"
#include "core/game_data.h"
#include "liveops/halloween/halloween_contract.h"
#include "progress/models/game_model.h"

namespace brim::liveops {
namespace {

using namespace testing;

class HalloweenTest : public CampaignTest<IHalloweenService> {
protected:
    // A Monday, when no other campaign runs. Ends on the Halloween map, with its tutorial showing, whose pictures are
    // the win's story's.
    void Join(bool look = false) {
        PlayOn({2026, 10, 26, 12, 0, 0});
        look ? Look("HalloweenCrmPopup", "1-intro") : WaitFor("HalloweenCrmPopup");
        Answer("HalloweenCrmPopup/Play");
        look ? Look("HalloweenMapTutorialView", "2-map-tutorial") : WaitFor("HalloweenMapTutorialView");
    }

    // A tap near the screen's edge is enough to close the tutorial; the short run lets it go
    // before the next step.
    void DismissTutorial() {
        Tap(Vec2(20, 400));
        RunFor(0.3);
    }
};

TEST_F(HalloweenTest, PumpkinsWinThePrizeOnceAndTheMapStaysOpen) {
    Join(true);
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("COLOR TILES TO FIND"), Contains("THE 50 PUMPKINS\nAND WIN!")));
    DismissTutorial();
    Look("HalloweenWidget", "3-map");
    EXPECT_FALSE(IsShowing("HalloweenWidget/Bar")) << "no pumpkin yet, so there is nothing to fill";
    // With 46 of 50 already there, the first pumpkin coloured on the tile makes 47 and three more
    // win, so both tutorial and victory fit on a single tile.
    Get<ICrmDecorationCurrencyModel>()->Add(46, false);
    RunFor(1);

    QuitAndPlayAgain();
    Answer("HalloweenCrmPopup/close");
    Look("HalloweenBanner", "4-banner");
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("46/50"), Not(Contains("Pumpkin Hollow"))));
    // Having been on the Halloween map does not make it the last unlocked one.
    EXPECT_EQ(Get<progress::IGameModel>()->LastUnlockedMapDescription()->id, "1_OutDoor");
    Answer("HalloweenBanner");
    WaitFor("HalloweenWidget");
    EXPECT_FALSE(IsShowing("HalloweenMapTutorialView"));

    OpenTile("WorldTile[1,1]");
    ColourUntil("HalloweenTileTutorialView");
    Look("HalloweenTileTutorialView", "5-tile-tutorial");
    EXPECT_EQ(Standing().Progress, 47) << "the ground yields nothing, and the first pumpkin is paid with its block";
    RunFor(9);
    Screenshot("Halloween-6-tile");
    EXPECT_THAT(TextsOnScreen(), Contains("47/50"));
    EXPECT_TRUE(IsShowing("HalloweenWidget/Bar"));

    ColourUntil("HalloweenWinPopup");
    Look("HalloweenWinPopup", "7-win");
    ASSERT_TRUE(IsOnTileScreen());
    // The expected balances are taken while the win popup is still open. They are compared only
    // after the claim and a restart, so a prize that was lost or paid twice would show.
    const double coins = Coins() + Standing().Coins;
    const int packs = Packs() + 6;
    Answer("HalloweenWinPopup/Claim");
    QuitAndPlayAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing("HalloweenWinPopup"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Packs(), packs);
    EXPECT_EQ(Campaign()->StateId(), CampaignState::PendingComplete);

    Answer("HalloweenCrmPopup/Play");
    WaitFor("HalloweenWidget");
    EXPECT_TRUE(Campaign()->IsOnEligibleMap());
    // Time runs out while the player is still on the Halloween map: the campaign stays active
    // there, and is completed only once they go back to the maps.
    LetTimeRunOut();
    RunFor(2);
    EXPECT_TRUE(Campaign()->IsActive());
    Answer("Maps");
    EXPECT_EQ(Campaign()->StateId(), CampaignState::Completed);
    EXPECT_FALSE(IsShowing("HalloweenBanner"));
}

// The pumpkin is the player's once its block is coloured, though the tile tutorial shows before it flies: a game that
// quits meanwhile keeps it.
TEST_F(HalloweenTest, APumpkinIsKeptThoughTheGameEndsWhileItsTutorialShows) {
    Join();
    DismissTutorial();
    OpenTile("WorldTile[1,1]");
    ColourUntil("HalloweenTileTutorialView");
    ASSERT_TRUE(IsShowing("HalloweenTileTutorialView"));
    QuitAndPlayAgain();
    EXPECT_EQ(Standing().Progress, 1);
}

TEST_F(HalloweenTest, StartingWhileTheOverviewIsOpenBringsUpItsBanner) {
    // One minute before midnight the campaign has not begun. The clock then jumps to one second
    // past it with the overview still open.
    PlayOn({2026, 10, 21, 23, 59, 0});
    Answer("LuckyStarIntroPopup/close");
    ASSERT_FALSE(IsShowing("HalloweenBanner"));

    game_clock::SetNow({2026, 10, 22, 0, 0, 1});
    Answer("HalloweenCrmPopup/close");
    RunFor(1);
    ASSERT_TRUE(Campaign()->InProgress());
    EXPECT_TRUE(IsShowing("HalloweenBanner"));
    EXPECT_THAT(TextsOnScreen(), Contains("0/50"));
}

TEST_F(HalloweenTest, TheWidgetLeadsToTheMapAndALossPaysNothing) {
    Join();
    DismissTutorial();
    EXPECT_TRUE(IsShowing("BackgroundView/Halloween"));
    Answer("Maps");
    WaitFor("HalloweenBanner");
    EXPECT_FALSE(IsShowing("BackgroundView/Halloween")) << "the night sky is Pumpkin Hollow's alone";
    OpenMap("Sunny Corner");
    EXPECT_FALSE(Campaign()->HasSpecialMusic() || Campaign()->HasSpecialBackground());
    OpenTile("WorldTile[0,1]");
    EXPECT_FALSE(IsShowing("HalloweenWidget"));
    Answer("TileBackButtonView/back");
    Answer("Later");  // The request for a rating.
    // The first press, away from the Halloween map, travels there; the second, on the map itself,
    // opens the popup.
    Answer("HalloweenWidget");
    ASSERT_TRUE(RunUntil([&] { return Campaign()->IsOnEligibleMap(); }));
    Answer("HalloweenWidget");
    WaitFor("HalloweenCrmPopup");
    LoseAndLook("HalloweenEndPopup", "8-end");
}

}  // namespace
}  // namespace brim::liveops
