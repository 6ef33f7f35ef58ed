/*
 * Plays maps through the user interface until the requested number of tiles is finished. The test
 * body hands each map that isn't hidden to PlayMap, which alternates OpenTile and ColorTile, then
 * returns to the map overview so the next map can start. When energy or coins run short,
 * ComeBackLater jumps the game clock. A fatal assertion leaves only the function it stands in, so
 * callers wrap these helpers in ASSERT_NO_FATAL_FAILURE.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "lobby/gallery/gallery_ui.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "support/player_test.h"

namespace brim {
namespace {

// Finishes tile after tile by pointer alone, and watches no video: when short of coins or energy, it comes back later.
// BRIM_TILES says how many; 124 is all of the main maps.
class WholeGameTest : public test::PlayerTest {
protected:
    // Each round runs 1.6 seconds (8 steps of 200 ms) before it tries to dismiss a popup, and the
    // first round with nothing to dismiss ends the loop. After 20 dismissed popups the 21st round
    // throws.
    void Settle() {
        int popups = 0;
        do {
            if (++popups > 20) {
                FailureScreenshot("endless-popups");
                throw TimeoutException("The popups never end");
            }
            for (int step = 0; step < 8; ++step) {
                Step(TimeSpan::FromMilliseconds(200));
            }
        } while (DismissPopup());
    }

    void ComeBackLater() {
        Runtime::Current().SetPaused(true);
        // The clock jumps during the pause, so the game resumes with the later time already set.
        game_clock::SetNow(DateTime::Now().AddMinutes(kBreakMinutes));
        Runtime::Current().SetPaused(false);
        ++_breaks;
        Settle();
    }

    void ScrollToAndTap(const SceneObject& item) {
        const auto& list = item.GetInParent<ui::ScrollView>()->Owner();
        // Stops once the item is vertically within 120 of the list's position, or after 60
        // notches; the tap is tried either way.
        for (int notch = 0; notch < 60 && std::abs(ScreenPointOf(item).y - ScreenPointOf(list).y) > 120; ++notch) {
            input::Wheel(ScreenPointOf(list), ScreenPointOf(item).y > ScreenPointOf(list).y ? 1 : -1);
            Step();
            Step(TimeSpan::FromMilliseconds(200));
        }
        TapUncovered(item);
    }

    void OpenTile(Vec2i place) {
        while (Get<progress::IPacksModel>()->PacksCollected() <
               Game().GetCurrentMapTileData({place.x, place.y})->EnergyCost) {
            ComeBackLater();
        }
        TapUncovered(GetShowing("GalleryButton"));
        WaitFor("GalleryUI");
        ScrollToAndTap(*Get<lobby::GalleryUI>()->GetTilePreviewOf(place));
        ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen(); }));
    }

    void ColorTile() {
        for (int move = 0; !IsTileFinished(); ++move) {
            ASSERT_LT(move, 3000) << "the tile cannot be finished";
            if (IsShowing("OutOfCoinsPopup")) {
                Settle();
                ComeBackLater();
            } else if (!MakeTileMove() && !DismissPopup()) {
                // Reached only when there was neither a move to make nor a popup to dismiss.
                Step(TimeSpan::FromMilliseconds(100));
            }
        }
        // Some rewards come a moment after the celebration.
        Settle();
        // The first call returns after one quiet round, so this one gives a late reward at least
        // another 1.6 seconds to appear.
        Settle();
        TapUncovered(GetShowing("TileBackButtonView/back"));
        WaitFor("GalleryButton");
        Settle();
    }

    void PlayMap(const core::MapDescription& map, int& tilesLeft) {
        Settle();
        ScrollToAndTap(GetShowing("MapPreview_" + map.name));
        WaitFor("GalleryButton");
        Settle();
        const int depth = Game().CurrentMapData()->Depth;
        for (int tile = 0; tile < map.size && tilesLeft > 0; ++tile, --tilesLeft) {
            SCOPED_TRACE(fmt::format("tile {} of {}", tile, map.id));
            // With a depth of 4, tile 6 is at {1, 2}.
            ASSERT_NO_FATAL_FAILURE(OpenTile({tile / depth, tile % depth}));
            ASSERT_NO_FATAL_FAILURE(ColorTile());
        }
        Screenshot("finished-" + map.id);
        fmt::print("{}: {} stars, after {} minutes away\n", map.id, Get<progress::IStarsModel>()->StarsCollected(),
                   _breaks * kBreakMinutes);
        TapUncovered(GetShowing("Maps"));
        WaitFor("MapsOverviewScreen");
    }

    progress::IGameModel& Game() const { return *Get<progress::IGameModel>(); }

    static constexpr int kBreakMinutes = 20;
    // Not reset between maps, so the time printed by PlayMap is the running total: 3 breaks show
    // as 60 minutes.
    int _breaks = 0;
};

TEST_F(WholeGameTest, EveryTileCanBeReachedPaidForAndFinished) {
    const int tiles = std::getenv("BRIM_TILES") ? std::atoi(std::getenv("BRIM_TILES")) : 5;
    PlayWithoutTutorial();

    // PlayMap counts tilesLeft down across maps, while tiles keeps the requested number for the
    // final checks.
    for (int tilesLeft = tiles; const auto& map : Get<core::GameData>()->maps) {
        if (!map.hidden && tilesLeft > 0) {
            ASSERT_NO_FATAL_FAILURE(PlayMap(map, tilesLeft));
        }
    }

    EXPECT_EQ(Game().GetAllOpenedTilesWithStars(3), tiles);
    EXPECT_GE(Get<progress::IStarsModel>()->StarsCollected(), tiles * 3);
}

}  // namespace
}  // namespace brim
