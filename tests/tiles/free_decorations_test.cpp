/*
 * Checks when a player is offered free decorations for watching a video, and what comes of each
 * answer. Every call of IsOffered stands for one tile reaching its decorations: it runs a fresh
 * FreeDecorationsController to its end and tells whether the popup came up. The calls of one test
 * build on each other, because the refusals, videos and hours passed so far decide the next offer.
 */
#include "tile_test.h"
#include "tiles/builder/tile_builder_controller.h"
#include "tiles/offers/free_decorations_controller.h"

namespace brim::tiles {
namespace {

class FreeDecorationsTest : public TileTest {
protected:
    FreeDecorationsTest() {
        game_clock::SetNow(DateTime(2030, 5, 1, 8, 0, 0, DateTimeKind::Local));
        UseTileWithLayers({1, 1, 1});
        Model->Initialize({0, 0}, TileBuilderController::GenerateBlocksIndexes);
        Progress.Stars->AddStars(20, true);
    }

    // Reaches the decorations of a tile, and presses that button if the offer is made.
    bool IsOffered(std::string_view answer = "close", bool spendEnergy = true) {
        // The controller is awaited below, so it has finished before the next call starts another.
        const auto offer =
            Root().CreateAndAddController<FreeDecorationsController>(TileBuilderData{.SpendEnergy = spendEnergy});
        const bool isOffered = IsShowing("FreeDecorationsPopupView");
        // "Claim" can only be tapped once it shows, which is why it is tried after the answer; a
        // button that is not showing is skipped.
        for (const auto button : {answer, std::string_view("Claim")}) {
            RunFor(0.4);
            if (IsShowing(button)) {
                Tap(button);
            }
        }
        EXPECT_EQ(Await(offer).Result().Value, isOffered && answer == "Watch" && Video->PaysOut);
        return isOffered;
    }

    static void PassHours(double hours) { game_clock::SetNow(DateTime::Now().AddHours(hours)); }
};

// One condition is broken at a time while the others hold: 19 stars are too few where the
// fixture's 20 are enough.
TEST_F(FreeDecorationsTest, NeedsAFreshTileEnoughStarsAndAVideo) {
    EXPECT_FALSE(IsOffered("close", false));

    Video->IsAvailable = false;
    EXPECT_FALSE(IsOffered());

    Video->IsAvailable = true;
    Progress.Stars->AddStars(-1, true);
    EXPECT_FALSE(IsOffered());
}

TEST_F(FreeDecorationsTest, TwoRefusalsSilenceItForThreeHours) {
    EXPECT_TRUE(IsOffered());
    EXPECT_TRUE(IsOffered());
    // From 8:00 this is 10:54, still within the three hours; 0.2 more makes 3.1.
    PassHours(2.9);
    EXPECT_FALSE(IsOffered());
    PassHours(0.2);
    EXPECT_TRUE(IsOffered());
}

TEST_F(FreeDecorationsTest, TheSecondComesOnTheThirdTileAndThereIsNoThirdThatDay) {
    EXPECT_TRUE(IsOffered("Watch"));
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsOffered("Watch"));
    // 18:00 is still the same day; seven hours more make it 01:00 on the next.
    PassHours(10);
    EXPECT_FALSE(IsOffered());
    PassHours(7);
    EXPECT_TRUE(IsOffered());
}

TEST_F(FreeDecorationsTest, ASkippedVideoChangesNothing) {
    Model->State()->SumDecorationsCost = 100;
    Video->PaysOut = false;
    EXPECT_TRUE(IsOffered("Watch"));
    EXPECT_EQ(Model->State()->SumDecorationsCost, 100);
    EXPECT_THAT(TakeConsoleErrors(), testing::ElementsAre("GenericPopupController ADRV"));
    EXPECT_TRUE(IsOffered());
}

}  // namespace
}  // namespace brim::tiles
