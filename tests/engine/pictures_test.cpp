#include <atomic>

#include "engine/async/background.h"
#include "engine/gfx/draw_list.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

class Pictures : public test::EngineTest {
protected:
    static bool Same(const Bitmap& one, const Bitmap& other) {
        const auto count = static_cast<std::size_t>(one.Size().x) * one.Size().y;
        return one.Size() == other.Size() && std::equal(one.Data(), one.Data() + count, other.Data());
    }

    static Vec2i SizeOnDisk(std::string_view path) {
        return Bitmap::Decode(resources::ReadFile(*resources::Locate(path, {".png"}))).Size();
    }
};

TEST_F(Pictures, ThoseDecodedInTheBackgroundAreTheOnesLoadedReadyOrNot) {
    const auto loaded = resources::LoadSprite("Tiles/apple_tree_1");
    std::atomic<int> prepared = 0;
    resources::PreloadInBackground(
        {"Tiles/angler_1", "Tiles/angler_2", "Tiles/angler_1", "Tiles/no_such_picture", "Tiles/apple_tree_1"},
        [&prepared](Texture&) { ++prepared; });

    const auto early = resources::LoadSprite("Tiles/angler_1");
    thread_pool::WaitUntilIdle(20'000);
    EXPECT_EQ(prepared, 2) << "each picture is decoded once, and one already loaded not at all";
    EXPECT_EQ(resources::LoadSprite("Tiles/angler_1"), early);
    EXPECT_EQ(resources::LoadSprite("Tiles/apple_tree_1"), loaded);
    ASSERT_TRUE(resources::LoadSprite("Tiles/angler_2"));
    EXPECT_EQ(resources::LoadSprite("Tiles/angler_2")->Size(), SizeOnDisk("Tiles/angler_2"));
    EXPECT_FALSE(resources::LoadSprite("Tiles/no_such_picture"));
}

TEST_F(Pictures, ABackgroundDecodingMayBeForgottenOrOutlivedByItsRun) {
    const std::vector<std::string> paths = {"Tiles/angler_1", "Tiles/angler_2", "Tiles/apple_tree_1"};
    resources::PreloadInBackground(paths);
    resources::UnloadUnused();
    EXPECT_EQ(resources::LoadSprite(paths[0])->Size(), SizeOnDisk(paths[0]));

    resources::PreloadInBackground(paths);
    RestartEngine();
    for (const auto& path : paths) {
        EXPECT_EQ(resources::LoadSprite(path)->Size(), SizeOnDisk(path));
    }
}

// A picture drawn only at the sizes made keeps no full copy, and looks and answers a touch the same without it.
TEST_F(Pictures, OneThatLetsGoOfItsPixelsReadsThemAgainOnlyForANewSize) {
    Bitmap original(Vec2i(8, 4));
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) {
            original.At(x, y) = {static_cast<std::uint8_t>(x * 30), 0, 0, static_cast<std::uint8_t>(x * 30)};
        }
    }
    int reads = 0;
    BitmapTexture picture(original, [&] {
        ++reads;
        return original;
    });
    const auto small = picture.SurfaceFor({4, 2}, false);
    picture.LetGoOfPixels();
    EXPECT_EQ(picture.SurfaceFor({4, 2}, false), small);
    for (const float u : {0.0f, 0.3f, 0.99f}) {
        EXPECT_FLOAT_EQ(picture.AlphaAt({u, 0.5f}), original.At(static_cast<int>(u * 8), 2).A / 255.0f);
    }
    EXPECT_EQ(reads, 0);

    EXPECT_TRUE(Same(*picture.SurfaceFor({8, 4}, false)->Pixels, original));
    EXPECT_TRUE(Same(picture.Pixels(), original));
    EXPECT_EQ(reads, 1);
    picture.LetGoOfPixels();
    EXPECT_TRUE(Same(picture.Pixels(), original)) << "pixels once asked for stay";
    EXPECT_EQ(reads, 1);
}

// The kept alpha of a picture let go of answers every touch as the pixels would: here a clear picture with an opaque
// middle whose soft edges lie at another place on each row, and a fully clear row.
TEST_F(Pictures, OneThatLetsGoOfItsPixelsAnswersEveryTouchAsThePixelsWould) {
    Bitmap original(Vec2i(40, 6));
    for (int y = 0; y < 5; ++y) {
        for (int x = 5 + y; x < 30 - y; ++x) {
            original.At(x, y) = {9, 9, 9, static_cast<std::uint8_t>(x == 5 + y || x == 29 - y ? 100 + y : 255)};
        }
    }
    BitmapTexture picture(original, [&] { return original; });
    picture.SurfaceFor({10, 2}, false);
    picture.LetGoOfPixels();
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Vec2 uv((x + 0.5f) / 40, 1 - (y + 0.5f) / 6);
            ASSERT_FLOAT_EQ(picture.AlphaAt(uv), original.At(x, y).A / 255.0f) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace brim::engine
