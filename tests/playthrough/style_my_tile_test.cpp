/*
 * Plays the restyling feature from its invitation and gifts to the finished tile, and checks that
 * looks survive a restart and that the prize of two packs is paid once. The shared fixture
 * finishes the styled tile, opens the chooser of looks and reads the picture a block shows. Tests
 * count the packs before a payment and compare afterwards, often across a restart, as a prize may
 * be owed in the save before its popup appears. A derived fixture adds the server and carries one
 * save through two data folders.
 */
#include <gmock/gmock.h>

#include "core/game_feature.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "frame/local_storage.h"
#include "liveops/stylemytile/smt_views.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "lobby/map/smt_highlight.h"
#include "net/features/game_features_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "support/player_test.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/data/blocks_lib.h"
#include "tiles/selector/block_button.h"
#include "tiles/views/tile_block_view.h"

namespace brim::liveops {
namespace {

using namespace testing;

constexpr auto kRewardPopup = "SmtRewardPopup";

// Each popup of the feature wears its colour, even the invitation, which serves any feature.
void ExpectOwnRibbon(const std::string& popup) {
    EXPECT_EQ(test::ScreenDriver::GetShowing(popup + "/Ribbon").Get<ui::Box>()->Style.Bottom, kSmtAccent) << popup;
}
constexpr auto kTile = "WorldTile[2,2]";

class StyleMyTileTest : public test::PlayerTest {
protected:
    // Set in the constructor so that it holds before a test body can call Play.
    StyleMyTileTest() { Offline = true; }

    auto Game() const { return Get<progress::IGameModel>(); }
    auto Model() const { return Get<tiles::ITileBuilderModel>(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }

    void Collect(const std::string& title, const std::string& picture = {}) {
        WaitFor(kRewardPopup);
        RunFor(0.6);
        // An expectation, not an assertion: with a wrong title the popup is still collected and
        // the test goes on.
        EXPECT_THAT(TextsOnScreen(), Contains(title));
        if (!picture.empty()) {
            Screenshot(picture);
        }
        Tap("Collect");
        RunFor(0.2);
    }

    void GoToOverview() {
        Tap("BottomPanelView/Maps");
        WaitFor("MapsOverviewScreen");
    }

    void Restart() {
        QuitAndPlayAgain();
        WaitFor("MapsOverviewScreen");
    }

    // Colours the styled tile to its last block and stops short of its prize's popup. Gives the packs held before.
    int FinishTheStyledTileUnpaid() {
        PlayWithoutTutorial(12);
        Get<progress::ICoinsModel>()->AddCoins(5000, true);
        OpenMap("Willow Valley");
        Tap(kTile);
        WaitFor("SpentEnergyForColorTilePopup");
        Tap("Play");
        WaitFor("SmtLable");
        // Counted with the tile open but unfinished, so callers can expect this number plus two
        // once the prize is paid.
        const int packs = Packs();
        FinishTile();
        // No time runs between the last block and this check. Callers must restart before they let
        // time pass, or the popup would come in this session.
        EXPECT_FALSE(IsShowing(kRewardPopup));
        return packs;
    }

    // Of the current layer's types, the one with the most pictures.
    const tiles::TileBlockInfo& RichestBlock() const {
        // The layer must hold at least one block type, as the result of max_element is
        // dereferenced unchecked. Among equals the first wins.
        const auto& blocks = Model()->RowsInfo()[Model()->CurrentHeight()].BlocksInfo;
        return **std::ranges::max_element(blocks, {}, [](const auto& block) { return block->Data->VariantCount(); });
    }

    void OpenChooserOf(const tiles::TileBlockInfo& block) {
        // Button names count from 1 and Index from 0: Index 0 is "BlockButton 1". The list is
        // scrolled to the button before the tap, since it may lie outside the visible part.
        auto& button = GetShowing(fmt::format("BlockButton {0}", block.Index + 1));
        button.GetInParent<ui::ScrollView>()->CenterOn(button);
        Tap(button);
        WaitFor("DropDown");
        RunFor(0.3);
    }

    static std::shared_ptr<tiles::TileBlockView> ViewAt(progress::Coords3D coord) {
        const auto views = Scenes::World().GetAllInChildren<tiles::TileBlockView>();
        // A view must exist at the coordinate; with none, this would dereference the end of the
        // list.
        return *std::ranges::find(views, coord, &tiles::TileBlockView::Coord);
    }

    static Sprite PictureAt(progress::Coords3D coord) {
        return ViewAt(coord)->Owner().Find("Picture")->Get<ui::Image>()->Picture;
    }
};

TEST_F(StyleMyTileTest, ATileIsRestyledPaysOnceAndKeepsItsLooks) {
    PlayWithoutTutorial(12);
    Get<progress::ICoinsModel>()->AddCoins(5000, true);
    OpenMap("Willow Valley");
    Screenshot("smt-map");
    Tap(kTile);
    WaitFor("SpentEnergyForColorTilePopup");
    Tap("Play");
    WaitFor("SmtLable");

    // The condition itself plays: each time it is asked it makes one move, until the lowest layer
    // is full and the height becomes 1.
    ASSERT_TRUE(RunUntil([&] {
        MakeTileMove();
        return Model()->CurrentHeight() == 1;
    }));
    RunFor(2);
    // auto drops the reference, so this is a copy whose Position stays put while later moves
    // change the model.
    const auto placed = RichestBlock();
    // Position is flat, and its y becomes the third coordinate while the height takes the middle:
    // (3, 5) on layer 1 becomes (3, 1, 5).
    const progress::Coords3D placedAt{placed.Position.x, 1, placed.Position.y};
    OpenChooserOf(placed);
    Screenshot("smt-chooser");
    // Looks are labelled from 1 and sprites indexed from 0, so "Look 2" is the sprite at 1
    // expected below.
    Tap("Look 2");
    while (!Model()->IsBlockTypeCompleted(placed.Data->Id, 1)) {
        // Asserting the move ends the loop if none is possible; otherwise it could spin forever.
        ASSERT_TRUE(MakeTileMove());
    }
    EXPECT_EQ(PictureAt(placedAt), placed.Data->GetSpriteAt(1));

    const int packs = Packs();
    FinishTile();
    Collect("So stylish!", "smt-reward-S");
    EXPECT_EQ(Packs(), packs + 2);
    EXPECT_FALSE(IsShowing("SmtLable"));
    RunFor(4);

    const auto edited = RichestBlock();
    const progress::Coords3D editedAt{edited.Position.x, Model()->CurrentHeight(), edited.Position.y};
    // Picks a look other than the one shown, so that the edit makes a difference: sprite 0 gives
    // 1, any other gives 0.
    const int look = PictureAt(editedAt) == edited.Data->GetSpriteAt(0) ? 1 : 0;
    OpenChooserOf(edited);
    Screenshot("smt-editing");
    Tap(fmt::format("Look {0}", look + 1));
    TapUncovered(ViewAt(editedAt)->Owner());
    RunFor(4.2);
    // Nothing is tapped to end the editing; by now it must have ended by itself.
    EXPECT_THAT(Scenes::World().GetAllInChildren<tiles::TileBlockView>(),
                Each(Pointee(Property(&tiles::TileBlockView::IsEditMode, false))));
    Tap("TileBackButtonView/back");
    WaitFor("GalleryButton");

    Restart();
    OpenMap("Willow Valley");
    Tap("gallery");
    WaitFor("TilePreview_[2,2](SmT)");
    Screenshot("smt-gallery");
    Tap("TilePreview_[2,2](SmT)");
    WaitFor("TileBackButtonView");
    RunFor(3);
    // The sprite is looked up from the Id of the reloaded view, so the check rests on what the
    // restarted game built, not on data kept from before.
    EXPECT_EQ(PictureAt(placedAt), Get<tiles::BlocksLib>()->GetBlockData(ViewAt(placedAt)->Id)->GetSpriteAt(1));
    EXPECT_EQ(PictureAt(editedAt), Get<tiles::BlocksLib>()->GetBlockData(ViewAt(editedAt)->Id)->GetSpriteAt(look));
    EXPECT_FALSE(IsShowing(kRewardPopup));
    EXPECT_EQ(Packs(), packs + 2);
}

// The prize is owed from the last block on: a game that closes before the popup pays it at its next launch, once.
TEST_F(StyleMyTileTest, ATileCompletedJustBeforeTheGameClosesIsPaidAtTheNextLaunch) {
    const int packs = FinishTheStyledTileUnpaid();

    Restart();
    Collect("So stylish!");
    EXPECT_EQ(Packs(), packs + 2);

    Restart();
    OpenMap("Willow Valley");
    Tap(kTile);
    WaitFor("TileBackButtonView");
    // Long enough for a late popup to show itself, so that its absence means something.
    RunFor(9);
    EXPECT_FALSE(IsShowing(kRewardPopup));
    EXPECT_EQ(Packs(), packs + 2);
}

// A prize owed while the feature is switched off stays owed, and is paid once, when the feature is on again.
TEST_F(StyleMyTileTest, APrizeOwedWhileTheFeatureIsOffIsPaidOnceItIsOnAgain) {
    const int packs = FinishTheStyledTileUnpaid();

    // The same tile as kTile, in the form the save keeps it: map id and coordinates.
    const progress::SmtOwedTile owed{"1_OutDoor", {2, 2}};
    TolerateErrors("Riveda Vuze is not active");
    bool isPaid = false;
    // Two launches with the feature off show that the debt outlives more than one; two with it on
    // show that the second pays nothing. The packs expected are p, p, p + 2, p + 2.
    for (const bool isOn : {false, false, true, true}) {
        RestartEngine();
        Launch();
        // Written between Launch and RunToMainScene, so the switch is in place before the main
        // scene opens.
        Get<frame::ILocalStorage>()->SetData(
            net::kGameFeaturesConfigKey,
            net::GameFeaturesConfig{{"StyleMyTile", {static_cast<int>(core::GameFeature::StyleMyTile), isOn}}});
        RunToMainScene();
        WaitFor("MapsOverviewScreen");
        ASSERT_EQ(Get<liveops::IStyleMyTileService>()->IsActive(), isOn);
        // exchange returns the old value and sets true, so only the first launch with the feature
        // on collects. While it is off, the short circuit leaves isPaid untouched.
        if (isOn && !std::exchange(isPaid, true)) {
            Collect("So stylish!");
        }
        RunFor(3);
        EXPECT_FALSE(IsShowing(kRewardPopup)) << "switched " << (isOn ? "on" : "off");
        EXPECT_EQ(std::ranges::count(Game()->UserProgression()->SmtProgressData.OwedTileRewards, owed), isOn ? 0 : 1);
        EXPECT_EQ(Packs(), isOn ? packs + 2 : packs);
    }
}

// Two data folders of one device share the server's copy of the save. The first finishes the styled tile and is killed
// with its prize owed; the second, a reinstall, plays on from the server's copy, finishing the tile there or not, and
// saves more often; then the first comes back and takes that copy. The prize is paid once in the copy that goes on.
struct FolderRoad {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores; it must also differ between roads.
    std::string_view Name;
    bool ReinstallFinishesTheTile;
};

class StyleMyTileTwoFoldersTest : public StyleMyTileTest, public WithParamInterface<FolderRoad> {
protected:
    // Runs after the base constructor and overrides its offline setting, as the save has to travel
    // through the server.
    StyleMyTileTwoFoldersTest() { Offline = false; }

    // Compared between the two folders to tell when the reinstall has saved more than the first
    // one did.
    double Saves() const { return Game()->UserProgression()->CachedId; }
    const std::vector<progress::SmtOwedTile>& Owed() const {
        return Game()->UserProgression()->SmtProgressData.OwedTileRewards;
    }

    void OpenTile(const std::string& tile) {
        TapUncovered(GetShowing(tile));
        // A tile not yet bought asks for energy first, while a bought one opens directly; waiting
        // for either lets the same helper open a tile again. If neither comes, the assertion
        // leaves only this helper, not the test.
        ASSERT_TRUE(
            RunUntil([] { return IsShowing("SpentEnergyForColorTilePopup") || IsShowing("TileBackButtonView"); }));
        if (IsShowing("SpentEnergyForColorTilePopup")) {
            RunFor(0.4);
            Tap("Play");
        }
        WaitFor("TileBackButtonView");
    }

    // The way back opens once a finished tile has celebrated and paid.
    void LeaveTile() {
        ASSERT_TRUE(RunUntil([] { return SpotOn(GetShowing("TileBackButtonView/back")).has_value(); }));
        Tap("TileBackButtonView/back");
        WaitFor("GalleryButton");
        Settle();
    }

    void ColourWhile(const std::function<bool()>& more) {
        // Counts attempts, not blocks placed. When no move can be made, a popup may be in the way;
        // if there is none to dismiss, a little time passes before the next try.
        for (int move = 0; more(); ++move) {
            ASSERT_LT(move, 600) << "the tile ran out of moves";
            if (!MakeTileMove() && !DismissPopup()) {
                RunFor(0.1);
            }
            RunFor(0.15);  // One write for each block.
        }
    }

    // Past the gifts and invitations that a screen shows as it opens.
    void Settle() {
        // Waits at least once, and again after each popup closed, so it ends only when 1.5 seconds
        // have brought nothing to dismiss.
        do {
            RunFor(1.5);
        } while (DismissPopup());
    }

    void OpenValley() {
        OpenMap("Willow Valley");
        Settle();
    }
};

TEST_P(StyleMyTileTwoFoldersTest, APrizeOwedInAFolderThatComesBackIsPaidOnceInTheCopyThatGoesOn) {
    PlayWithoutTutorial(12);
    Settle();  // The server's welcome gift.
    Get<progress::ICoinsModel>()->AddCoins(5000, true);
    Get<progress::IPacksModel>()->AddPacks(40, true);  // Above the cap, where no refill adds any.
    OpenValley();
    OpenTile(kTile);
    // Stops with three blocks or fewer to go, leaving the tile unfinished in the copy the
    // reinstall will receive.
    ColourWhile([&] { return Model()->GetAllRemainBlocks().size() > 3; });
    LeaveTile();  // The server's copy holds the tile a few blocks short.
    OpenTile(kTile);
    FinishTile();
    // Time enough for the debt to be recorded but not for the popup to open; the two assertions
    // below hold the test to both.
    RunFor(0.3);
    ASSERT_THAT(Owed(), SizeIs(1));
    ASSERT_FALSE(IsShowing(kRewardPopup));
    // Taken just before the kill, as the mark the reinstall has to pass.
    const double saves = Saves();

    KillKeepingTheFolderAndReinstall();
    Settle();
    OpenValley();
    if (GetParam().ReinstallFinishesTheTile) {
        OpenTile(kTile);
        FinishTile();
        Collect("So stylish!");
        LeaveTile();
    }
    // Another tile serves only to produce saves, so the styled one keeps the state its road asks
    // for.
    OpenTile("WorldTile[3,1]");
    ColourWhile([&] { return Saves() <= saves; });
    LeaveTile();
    // If the reinstall finished the tile, its two packs are already counted; if not, they are
    // still to come. From 40 packs the first road expects 42 in the end, and on the second the 42
    // already held stay 42.
    const int packs = Packs() + (GetParam().ReinstallFinishesTheTile ? 0 : 2);

    ComeBackAndPlay();
    if (!GetParam().ReinstallFinishesTheTile) {
        Collect("So stylish!");
    }
    Settle();
    EXPECT_EQ(Packs(), packs);
    OpenValley();
    OpenTile(kTile);
    // Where the reinstall left the tile short, this completes it a second time, after the prize
    // was paid. That must not earn another.
    FinishTile();
    RunFor(9);
    EXPECT_FALSE(IsShowing(kRewardPopup));
    EXPECT_EQ(Packs(), packs);
    LeaveTile();

    Restart();
    RunFor(3);
    EXPECT_FALSE(IsShowing(kRewardPopup));
    EXPECT_EQ(Packs(), packs);
    EXPECT_THAT(Owed(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, StyleMyTileTwoFoldersTest,
                         Values(FolderRoad{"TheReinstallLeavesTheTile", false},
                                FolderRoad{"TheReinstallFinishesTheTile", true}),
                         [](const auto& road) { return std::string(road.param.Name); });

TEST_F(StyleMyTileTest, EachGiftIsPaidOnceAndTheWidgetLeadsToTheNextMap) {
    // Set before play starts, because here the feature's popups are what the test has to meet.
    MeetsStyleMyTilePopups = true;
    PlayWithoutTutorial(10);
    Screenshot("smt-overview");
    Tap("MapPreview_Willow Valley");
    WaitFor("ExplanationPopup");
    const int packs = Packs();
    Screenshot("smt-explanation");
    ExpectOwnRibbon("ExplanationPopup");
    Tap("Got it");
    Collect("A gift for you!", "smt-reward-A");
    // The second gift is left open and uncollected on purpose: the restart below has to find it
    // already added to the packs.
    WaitFor(kRewardPopup);
    EXPECT_THAT(TextsOnScreen(), Contains("Another gift!"));

    Restart();
    EXPECT_EQ(Packs(), packs + 2) << "a gift is the player's even if it is never collected";
    OpenMap("Sunny Corner");
    EXPECT_FALSE(IsShowing(kRewardPopup));
    EXPECT_THAT(TextsOnScreen(), Contains("10/12"));
    Tap("SmtWidget");
    WaitFor("ExplanationPopup");

    // Brings the 10 of 12 shown above to 12, so that the widget now leads to the invitation
    // instead of the explanation.
    Get<progress::IStarsModel>()->AddStars(2, false);
    Restart();
    OpenMap("Sunny Corner");
    RunFor(1);
    Screenshot("smt-ready");
    Tap("SmtWidget");
    WaitFor("CrmPopup");
    Screenshot("smt-invitation");
    ExpectOwnRibbon("CrmPopup");
    // The widget was tapped in Sunny Corner, so this shows that it has taken the player to the
    // other map.
    EXPECT_EQ(Game()->LastMapPlayedId(), "1_OutDoor");
    EXPECT_EQ(Packs(), packs + 2);
}

// The hint to tap a tile comes after the invitation and the gifts of the map's entry, and its hand points at a tile
// that glows.
TEST_F(StyleMyTileTest, TheTileHintWaitsForTheGiftsAndPointsAtATileThatGlows) {
    MeetsStyleMyTilePopups = true;
    PlayWithoutTutorial(12);
    Tap(CentredMapCard("Willow Valley"));
    WaitFor("CrmPopup");
    EXPECT_FALSE(IsShowing("MapTilesIndicatorView/Hand"));
    Tap("CrmPopup/close");
    for (const std::string title : {"A gift for you!", "Another gift!"}) {
        WaitFor(kRewardPopup);
        RunFor(1);
        EXPECT_THAT(TextsOnScreen(), Contains(title));
        EXPECT_FALSE(IsShowing("MapTilesIndicatorView/Hand")) << title;
        Tap("Collect");
        RunFor(0.3);
    }
    RunFor(2);
    Screenshot("smt-hint");
    ASSERT_TRUE(IsShowing("MapTilesIndicatorView/Hand"));
    const Vec2 finger = GetShowing("MapTilesIndicatorView/Hand").Position();
    const auto glows = Scenes::World().GetAllInChildren<lobby::SmtHighlight>();
    EXPECT_EQ(glows.size(), 3);
    const auto pointedAt = std::ranges::count_if(glows, [&](const auto& glow) {
        // The first seven characters of the glow's name are cut off and the rest, closing bracket
        // included, completes the tile's name: a rest of "2,2]" gives "WorldTile[2,2]". Renaming
        // the glows would break this lookup.
        const auto& tile = GetShowing(fmt::format("WorldTile[{0}", glow->Owner().Name().substr(7)));
        return glow->Owner().ActiveInHierarchy() && tile.WorldRect().Contains(finger);
    });
    // Exactly one: zero would mean the hand points past the active glows.
    EXPECT_EQ(pointedAt, 1);
}

TEST_F(StyleMyTileTest, TheInvitationNamesTheNextMapUntilItIsAccepted) {
    MeetsStyleMyTilePopups = true;
    PlayWithoutTutorial(12);
    OpenMap("Willow Valley");
    EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("tiles in Willow Valley")));
    // Marks the tile as bought directly in the progress, without playing it, which is enough for
    // the next invitation to name another map.
    Game()->GetTileState("1_OutDoor", 2, 2)->IsBoughtByEnergy = true;
    // Closing is not accepting, so the invitation has to return on the next visit; only "Play now"
    // below ends it.
    Tap("CrmPopup/close");
    RunFor(0.5);

    GoToOverview();
    OpenMap("Willow Valley");
    EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("tiles in Coral Bay")));
    Tap("Play now");
    RunFor(0.5);

    GoToOverview();
    OpenMap("Willow Valley");
    EXPECT_FALSE(IsShowing("CrmPopup"));
}

}  // namespace
}  // namespace brim::liveops
