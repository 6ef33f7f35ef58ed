/*
 * Checks the tile model without playing on the screen: how coloured blocks turn into progress,
 * stars and height, and which picture each block gets there and on the map. A test sets up the
 * tile with UseTileWithLayers and the saved state with FreshState, and only then calls Open, since
 * the model takes both in when it is initialised. The map's pictures come from TileImageProvider,
 * which reads the same saved state.
 */
#include "tile_test.h"
#include "tiles/builder/tile_builder_controller.h"
#include "tiles/render/tile_image_provider.h"

namespace brim::tiles {
namespace {

using namespace testing;

class TileModelTest : public TileTest {
protected:
    void Open() { Model->Initialize({0, 0}, TileBuilderController::GenerateBlocksIndexes); }

    // Colours the first remaining block again and again. RefreshHeight after each save moves the
    // model up once a layer is full, so a count may run over several layers: 17 on {10, 8, 6}
    // fills the first and 7 blocks of the second. A block's Position is flat, so its y is the z of
    // the coordinates saved.
    void ColorBlocks(int count) {
        for (; count > 0; --count) {
            const Vec2i cell = Model->GetAllRemainBlocks().front()->Position;
            Model->SaveBlock({cell.x, Model->CurrentHeight(), cell.y});
            Model->RefreshHeight();
        }
    }

    // Overwrites the saved state in place instead of replacing it, so the game's record and the
    // returned pointer stay the same object.
    std::shared_ptr<progress::TileState> FreshState() {
        const auto state = Progress.Game->GetTileState("test", 0, 0);
        *state = {.MapId = "test"};
        return state;
    }
};

TEST_F(TileModelTest, StarsFollowTheColouredBlocks) {
    // The first two layers make up a third of the progress, half of it each: 17 blocks of {10, 8,
    // 6} give (10/10 + 7/8) / 2 / 3 = 0.3125. The layers above share the other two thirds by their
    // number of blocks: 21 of {10, 8, 6, 4} colour 3 of those 10, which adds 0.2 to the third.
    // Stars come at one third, two thirds and the whole, and the height stays on the last layer
    // once all is done.
    const struct {
        std::vector<int> Layers;
        int Colored;
        float Progress;
        int Stars;
        int Height;
    } cases[] = {
        {{10, 8, 6}, 0, 0, 0, 0},
        {{10, 8, 6}, 17, 0.3125f, 0, 1},
        {{10, 8, 6}, 18, 0.33333334f, 1, 2},
        {{10, 8, 6}, 21, 0.6666667f, 2, 2},
        {{10, 8, 6}, 24, 1, 3, 2},
        {{10, 8, 6, 4}, 21, 0.53333336f, 1, 2},
        {{10, 8, 6, 4}, 26, 0.8666667f, 2, 3},
        {{10, 8, 6, 4}, 28, 1, 3, 3},
        // Layers without blocks divide nothing by zero.
        {{4, 0, 2}, 0, 0, 0, 0},
        {{4, 0, 2}, 4, 0.33333334f, 1, 2},
        {{4, 2}, 5, 0.25f, 0, 1},
        {{4, 2}, 6, 1, 3, 1},
    };
    for (const auto& [layers, colored, progress, stars, height] : cases) {
        SCOPED_TRACE(PrintToString(layers) + " after " + std::to_string(colored));
        UseTileWithLayers(layers);
        // Without this, the blocks coloured for the previous row would count for this one.
        FreshState();
        Open();
        ColorBlocks(colored);
        EXPECT_FLOAT_EQ(Model->CalculateStarsProgress(), progress);
        EXPECT_EQ(Model->CalculateStarsCount(), stars);
        EXPECT_EQ(Model->CurrentHeight(), height);
    }
}

TEST_F(TileModelTest, TheStateListsOnlyTheBlocksOfTheOpenLayerAndEachOnce) {
    UseTileWithLayers({3, 3, 2});
    Open();
    ColorBlocks(4);
    // Four blocks fill the first layer and colour {0, 1, 0}, so this saves the same block a second
    // time.
    Model->SaveBlock({0, 1, 0});
    EXPECT_THAT(Model->State()->BlocksAlreadyDrawn, ElementsAre(progress::Coords3D{0, 1, 0}));

    // Opening again rebuilds the model from the saved state alone: one of the second layer's three
    // blocks is drawn, so two remain.
    Model->Clear();
    Open();
    EXPECT_EQ(Model->CurHeightBlocksRemain, 2);
    EXPECT_TRUE(Model->IsBlockTypeCompleted(1, 0));
    EXPECT_THAT(Model->GetRemainDecorationsIds(), SizeIs(2));
}

TEST_F(TileModelTest, AChosenPictureBeatsTheLevelsAndABadChoiceShowsNone) {
    const auto& blocks = Application().Resolve<BlocksLib>()->BlockList;
    // A type with at least two variants is needed, or the level's picture and the player's could
    // not be told apart.
    const auto& type = *std::ranges::find_if(blocks, [](const auto& block) { return block.VariantCount() > 1; });
    const auto tile = UseTileWithLayers({3, 1, 1});
    for (int z = 0; z < 3; ++z) {
        tile->GetBlock(0, 0, z) = {.Id = type.Id, .Variation = 1};
    }
    const auto state = FreshState();
    // The level asks for variant 1 in all three cells. The first cell keeps it, the second takes
    // the player's 0, and the third has a choice with no picture, which must not fall back to the
    // level's.
    state->AddStyleMyTile({0, 0, 1}, 0);
    state->AddStyleMyTile({0, 0, 2}, -7);
    Open();

    const auto& row = Model->RowsInfo()[0].BlocksInfo;
    EXPECT_EQ(row[0]->SavedSprite, type.GetSpriteAt(1));
    EXPECT_EQ(row[1]->SavedSprite, type.GetSpriteAt(0));
    EXPECT_EQ(row[2]->SavedSprite, nullptr);
}

// The map must show the picture that the tile screen shows, or a player colours one flower and finds another.
TEST_F(TileModelTest, TheMapDrawsTheLevelsVariantUnlessThePlayerChoseOne) {
    const auto& blocks = Application().Resolve<BlocksLib>()->BlockList;
    const auto& type = *std::ranges::find_if(blocks, [](const auto& block) { return block.VariantCount() > 1; });
    const auto tile = UseTileWithLayers({1, 0, 0});
    const auto state = FreshState();
    state->AddBlock({0, 0, 0});
    const auto images = Scene().Container().Resolve<TileImageProvider>();
    const auto draw = [&](std::optional<int> chosen) {
        state->StyleMyTileBlocks.clear();
        if (chosen) {
            state->AddStyleMyTile({0, 0, 0}, *chosen);
        }
        // The provider keeps a finished picture until the map is loaded again, so each choice
        // needs a new render or the old pixels would come back.
        images->EndMapRender();
        images->StartMapRender(*Progress.Game->CurrentMapData());
        const auto& pixels = images->GetTileImage("test", 0, 0)->Pixels();
        return std::vector(pixels.Data(), pixels.Data() + pixels.Size().x * pixels.Size().y);
    };

    // A random pick would match one of the two.
    for (const int variant : {0, 1}) {
        tile->GetBlock(0, 0, 0) = {.Id = type.Id, .Variation = variant};
        const auto levels = draw(std::nullopt);
        EXPECT_EQ(levels, draw(variant)) << variant;
        EXPECT_NE(levels, draw(1 - variant)) << variant;
    }
}

TEST_F(TileModelTest, MapPicturesAreGreyUntilColouredAndKeptUntilTheMapIsLoadedAgain) {
    const auto tile = UseTileWithLayers({16, 0, 1});
    const auto state = FreshState();
    const auto images = Scene().Container().Resolve<TileImageProvider>();
    const auto reload = [&] {
        images->EndMapRender();
        images->StartMapRender(*Progress.Game->CurrentMapData());
        return images->GetTileImage("test", 0, 0);
    };
    // Two sample points in the 307 by 310 picture, one on the ground and one on the decoration.
    // Grey shows as green and blue close together, and colour as green well above blue.
    const auto ground = [](const Sprite& picture) { return picture->Pixels().At(153, 177); };
    const auto decoration = [](const Sprite& picture) { return picture->Pixels().At(38, 110); };

    const auto untouched = reload();
    ASSERT_EQ(untouched->Size(), Vec2i(307, 310));
    EXPECT_EQ(ground(untouched).A, 255);
    EXPECT_NEAR(ground(untouched).G, ground(untouched).B, 20);
    // A decoration not yet placed is left out of the picture altogether, not drawn in grey.
    EXPECT_EQ(decoration(untouched).A, 0);

    state->CompletedHight = 3;
    state->AddStyleMyTile({0, 2, 0}, 99);
    // The very same picture object comes back although the state has changed; only the reload
    // below draws it anew.
    EXPECT_EQ(images->GetTileImage("test", 0, 0), untouched);
    const auto finished = reload();
    EXPECT_GT(ground(finished).G, ground(finished).B + 40);
    EXPECT_EQ(decoration(finished).A, 255);

    // A place without a tile gives no picture and logs an error, and merely asking must not add a
    // saved state for it.
    EXPECT_EQ(images->GetTileImage("test", 3, 0), nullptr);
    EXPECT_THAT(TakeConsoleErrors(), Contains("Could not find tile map test in TileImageProvider"));
    EXPECT_THAT(Progress.Game->GetTileStates("test"), SizeIs(1));
}

}  // namespace
}  // namespace brim::tiles
