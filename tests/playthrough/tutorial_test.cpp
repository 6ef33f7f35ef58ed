/*
 * Plays the tutorial through its screens by doing what the pointing hand asks, and checks layout,
 * saved progress and rewards on the way. PlayUntil repeats MakeMove until its condition holds; a
 * move taps what the hand asks for, colours on in the open tile, or opens an unfinished one. The
 * saved record's TutorialStep is the shared measure: it ends the loops, names the pictures and
 * appears in the failure messages. The playing loop runs once without a break and once with a
 * restart at each position, while another test only launches twice and looks at the first tile.
 */
#include "core/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/controllers/scene_context.h"
#include "frame/local_storage.h"
#include "lobby/map/tile_manager.h"
#include "lobby/map/tile_view.h"
#include "lobby/overview/map_preview.h"
#include "lobby/overview/maps_overview_contract.h"
#include "lobby/tutorial/tutorial_tip_hand.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "support/player_test.h"
#include "tiles/selector/block_selector_contract.h"

namespace brim {
namespace {

class TutorialTest : public test::PlayerTest {
protected:
    // Looked up anew at each call instead of being kept, because the tests quit and relaunch the
    // game between reads.
    progress::PlayerProgressData& Record() const { return *Get<progress::IGameModel>()->UserProgression(); }

    // Does what the hand asks; where it asks nothing, colours on, or opens a tile that is still grey.
    void MakeMove() {
        // The hand comes first on every screen: while it asks for something, neither colouring nor
        // opening a tile is tried.
        if (const auto* asked = FindShowing("FakeButton")) {
            RunFor(0.3);
            ExpectCaptionsInSight(*asked);
            ExpectTheListBelowTheCounters();
            // One position can hold several asks, so the running count keeps the names apart: a
            // second ask, made in the lobby at step 1, is named tutorial-1-lobby2.
            Screenshot(_pictures + std::to_string(Record().TutorialStep) + (IsOnTileScreen() ? "-tile" : "-lobby") +
                       std::to_string(++_asks));
            // The tap comes after the checks and the picture, since it may take away what they
            // look at.
            TapUncovered(*asked);
        } else if (IsOnTileScreen()) {
            ExpectNextKindInFullView();
            // When no move is made, time still has to pass, or PlayUntil would use up its moves on
            // an unchanged screen.
            if (!MakeTileMove()) {
                RunFor(0.2);
            }
        } else if (!OpenUnfinishedTile()) {
            RunFor(0.2);
        }
    }

    // Over a whole tap of the hand, no caption of what it asks for lies under it.
    void ExpectCaptionsInSight(const SceneObject& asked) {
        // Five samples 0.2 seconds apart cover one second of the hand's movement; its rectangle is
        // read again at each sample.
        for (int frame = 0; frame < 5; ++frame) {
            RunFor(0.2);
            for (const auto& hand : Scenes::World().GetAllInChildren<lobby::TutorialTipHand>()) {
                if (!hand->IsActiveAndEnabled()) {
                    continue;
                }
                const auto drawn = hand->Owner().GetInChildren<ui::Image>()->Owner().WorldRect();
                for (const auto& label : Scenes::World().GetAllInChildren<ui::Label>()) {
                    const auto caption = label->TextRect();
                    // Only captions centred inside the asked object count, so the hand may lie
                    // over a neighbour's caption.
                    if (label->IsActiveAndEnabled() && label->Owner().Name() == "Caption" &&
                        asked.WorldRect().Contains(caption.Center())) {
                        EXPECT_TRUE(caption.Intersection(drawn).IsEmpty())
                            << "the hand covers \"" << label->Text() << "\" at position " << Record().TutorialStep;
                    }
                }
            }
        }
    }

    // Once the kind in hand is done, or a layer begins, the strip brings the next kind wholly into view by itself.
    void ExpectNextKindInFullView() {
        const auto buttons =
            frame::SceneContextProvider::Container()->Resolve<tiles::IBlockSelectorTutorial>()->GetTileButtons();
        // The first button not completed is the next kind. With two of four done it is the third,
        // reported as button 3 of 4.
        const auto next = std::ranges::find(buttons, false, &tiles::IBlockButtonTutorial::IsCompleted);
        // Nothing is left to check when every kind is done, the next one is already in hand, or
        // its button is inactive.
        if (next == buttons.end() || (*next)->IsSelected() || !(*next)->IsActiveAndEnabled()) {
            return;
        }
        // Gives the strip time to move before its button is measured.
        RunFor(0.4);
        const auto& button = (*next)->ButtonRect();
        // The two rectangles, with and without clipping, are equal only when nothing cuts the
        // button off.
        EXPECT_EQ(DrawnRect(button), DrawnRect(button, false))
            << "button " << std::distance(buttons.begin(), next) + 1 << " of " << buttons.size()
            << " is cut off at position " << Record().TutorialStep;
    }

    // On the overview the hand points at a card in full view, and no card shows among the counters.
    void ExpectTheListBelowTheCounters() {
        if (!IsShowing("MapsOverviewScreen")) {
            return;
        }
        const auto& list = Get<lobby::IMapsOverviewScreen>()->PreviewsContainer();
        const auto card = Get<lobby::IMapsOverviewScreen>()->GetPreviewAt(1);
        // The y axis points up, so the list's top edge may touch the bar's bottom edge but not
        // rise above it.
        EXPECT_LE(DrawnRect(list)->Max.y, DrawnRect(GetShowing("TopPanelView/Bar"))->Min.y);
        EXPECT_EQ(DrawnRect(card->Owner()), DrawnRect(card->Owner(), false));
    }

    // Returns whether something was tapped; on false MakeMove waits instead.
    bool OpenUnfinishedTile() {
        // An open energy popup is answered before any tile is looked for, and only once its button
        // has a spot that can be tapped.
        if (const auto* play = FindShowing("SpentEnergyForColorTilePopup/Play"); play && SpotOn(*play)) {
            TapUncovered(*play);
            return true;
        }
        for (const auto& tile : Scenes::World().GetAllInChildren<lobby::TileView>()) {
            const auto spot = tile->IsActiveAndEnabled() ? SpotOn(tile->Owner()) : std::nullopt;
            // Fewer than three stars means unfinished. The first such tile with a free spot is
            // taken, and the search ends there.
            if (spot && Get<progress::IGameModel>()
                                ->GetTileState("0_Tutorial", tile->Placement().x, tile->Placement().y)
                                ->EarnedStars < 3) {
                Tap(*spot);
                RunFor(0.5);
                return true;
            }
        }
        return false;
    }

    // The condition is tested before each move, so one that already holds costs no move.
    void PlayUntil(const std::function<bool()>& done) {
        for (int move = 0; !done(); ++move) {
            // At most 1500 moves are made. The exception then ends the whole test, where a failed
            // assertion in this helper would only return from it.
            if (move == 1500) {
                FailureScreenshot("tutorial-stuck");
                throw TimeoutException("Stuck at position " + std::to_string(Record().TutorialStep));
            }
            MakeMove();
        }
    }

    void ExpectFinished() {
        EXPECT_EQ(Record().TutorialStep, 11);
        EXPECT_FALSE(Record().TutorialActive);
        EXPECT_EQ(Get<progress::IStarsModel>()->StarsCollected(), 12);
    }

    // As before the restart: energy waits for the lobby, and the way back for a full tile.
    void ExpectFirstTileShowsOnlyCoinsAndStars(bool isFull) {
        ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen(); }));
        RunFor(0.5);
        EXPECT_TRUE(IsShowing("TopPanelView/Coins"));
        EXPECT_TRUE(IsShowing("TopPanelView/Stars"));
        // Energy is found in the panel but fully transparent, so its alpha is compared rather than
        // its presence.
        EXPECT_EQ(GetShowing("TopPanelView/Energy").Alpha(), 0);
        EXPECT_EQ(IsShowing("TileBackButtonView/back"), isFull);
    }

    // Keeps counting across restarts within a test and begins at zero in the next, as each test
    // gets its own fixture.
    int _asks = 0;
    // What the pictures of the hand's asks begin with.
    std::string _pictures = "tutorial-";
};

TEST_F(TutorialTest, NewPlayerIsLedToTheFirstRealMap) {
    Play();
    PlayUntil([this] { return Record().TutorialStep == 1; });
    RunFor(1.2);
    Screenshot("tutorial-1-swipe");

    PlayUntil([this] { return !Record().TutorialActive; });
    RunFor(2);

    Screenshot("tutorial-done");
    ExpectFinished();
    EXPECT_EQ(Get<progress::IGameModel>()->CurrentMapDescription()->id, "1_OutDoor");
    EXPECT_FALSE(IsShowing("TutorialScreenBlocker"));
}

TEST_F(TutorialTest, TheFirstTileIsAGiftAndKeepsItsPriceOnASecondVisit) {
    Offline = true;
    for (int launch = 0; launch < 2; ++launch) {
        launch == 0 ? Play() : QuitAndPlayAgain();
        ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen(); }));
        const auto tile = Get<progress::IGameModel>()->GetTileState("0_Tutorial", 0, 0);
        EXPECT_FALSE(IsShowing("WorldTile[0,0]"));
        EXPECT_TRUE(tile->IsBoughtByEnergy);
        // Checked on both launches: the gift still records the price of the first decoration, and
        // a relaunch must not change it.
        EXPECT_EQ(tile->SumDecorationsCost, Get<progress::IEconomicModel>()->DecorationValueAt(0));
    }
    EXPECT_FALSE(Get<frame::ILocalStorage>()->GetData<DateTime>("TutorialStartDate").IsUnset());
}

TEST_F(TutorialTest, RestartAtEveryPositionStillLeadsToTheEndEvenOffline) {
    Offline = true;
    _pictures = "tutorial-restarted-";
    Play();
    for (int position = 1; position <= 11; ++position) {
        // At least, not exactly: one move or a relaunch may carry the record past a position, and
        // a test for equality would then never hold.
        PlayUntil([&] { return Record().TutorialStep >= position; });
        QuitAndPlayAgain();
        ASSERT_GE(Record().TutorialStep, position);
        if (position == 3) {
            ExpectFirstTileShowsOnlyCoinsAndStars(false);
            // Left between the tile's last block and the end of its stars' flight.
            PlayUntil([this] { return IsTileFinished(); });
            // The last block alone does not advance the position, so this second restart still
            // falls within position 3, now with a full tile.
            ASSERT_EQ(Record().TutorialStep, 3);
            QuitAndPlayAgain();
            ExpectFirstTileShowsOnlyCoinsAndStars(true);
            // The hand points at both ways back.
            Tap("TileBackButtonView/Back to map");
            ASSERT_TRUE(RunUntil([this] { return !IsOnTileScreen(); }));
        }
    }
    ExpectFinished();
}

}  // namespace
}  // namespace brim
