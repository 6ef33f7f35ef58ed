#include <atomic>

#include "engine/async/background.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

class Pictures : public test::EngineTest {
protected:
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

}  // namespace
}  // namespace brim::engine
