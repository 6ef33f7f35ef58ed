#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define BRIM_ALLOCATOR_COUNTS 1
#endif
#endif

#include "engine/async/background.h"
#include "engine/gfx/display.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/painter.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

class Pictures : public test::EngineTest {
protected:
    static bool Same(const Bitmap& one, const Bitmap& other) {
        const auto count = static_cast<std::size_t>(one.Size().x) * one.Size().y;
        return one.Size() == other.Size() && std::equal(one.Data(), one.Data() + count, other.Data());
    }

    // What the window would show of `paint`, or of a picture, drawn over a target of that size.
    static Bitmap Shown(Vec2i size, const std::function<void(Painter&)>& paint) {
        DrawList frame{size};
        Painter painter(frame);
        paint(painter);
        return Display::Current().Rasterize(frame);
    }

    // What the process holds from the heap, the graphics driver's share included.
    static std::size_t HeapHeld() {
#ifdef BRIM_ALLOCATOR_COUNTS
        return __sanitizer_get_current_allocated_bytes();
#else
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
#endif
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

// A picture that another preload is still decoding holds up the one that waits for it, as its own pictures do.
TEST_F(Pictures, APreloadWaitedForFinishesOnlyOnceEachOfItsPicturesIsDecoded) {
    WaitsForWorkers = false;
    std::promise<void> release;
    std::atomic<bool> heldOneDecoded = false;
    resources::PreloadInBackground({"Tiles/angler_1"}, [&, released = release.get_future().share()](Texture&) {
        released.wait();
        heldOneDecoded = true;
    });
    std::atomic<int> prepared = 0;
    const auto preloaded = resources::PreloadedInBackground(
        {"Tiles/angler_1", "Tiles/angler_2", "Tiles/no_such_picture"}, [&prepared](Texture&) { ++prepared; });
    for (int frame = 0; frame < 5; ++frame) {
        Step();
    }
    EXPECT_TRUE(preloaded.IsPending()) << "a picture is still being decoded";

    release.set_value();
    WaitsForWorkers = true;
    Await(preloaded);
    EXPECT_TRUE(heldOneDecoded);
    EXPECT_EQ(prepared, 1) << "its own picture is decoded and prepared once, and the missing one is left alone";
    EXPECT_EQ(resources::LoadSprite("Tiles/angler_1")->Size(), SizeOnDisk("Tiles/angler_1"));

    EXPECT_FALSE(resources::PreloadedInBackground({"Tiles/angler_2"}).IsPending()) << "one decoded already";
}

// Each decoding waits a moment for more to join it, so that a pool without a bound shows itself.
TEST_F(Pictures, OnlyAFewArePreloadedAtOnce) {
    std::mutex lock;
    std::condition_variable changed;
    unsigned inFlight = 0, most = 0;
    resources::Preload({"Tiles/angler_1", "Tiles/angler_2", "Tiles/apple_tree_1", "Tiles/apple_tree_2",
                        "Tiles/apple_tree_3", "Tiles/bakery_1", "Tiles/bakery_2", "Tiles/bakery_3"},
                       [&](Texture&) {
                           std::unique_lock held(lock);
                           most = std::max(most, ++inFlight);
                           changed.notify_all();
                           changed.wait_for(held, std::chrono::milliseconds(100),
                                            [&] { return inFlight > resources::kPreloadDecodesAtOnce; });
                           --inFlight;
                       });
    EXPECT_LE(most, resources::kPreloadDecodesAtOnce);
    EXPECT_GE(most, 2u) << "they are still decoded side by side";
    EXPECT_EQ(resources::LoadSprite("Tiles/bakery_3")->Size(), SizeOnDisk("Tiles/bakery_3"));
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

// Versions prepared beside the game are the ones drawing would have made, and the main thread reads nothing for them:
// neither a picture that keeps its pixels, nor one that has let go of them. One not ready when it is drawn is made
// there and then.
TEST_F(Pictures, PreparedVersionsAreMadeOnAWorkerAndDrawnAsTheyWouldHaveBeen) {
    Bitmap original(Vec2i(16, 8));
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 8; ++y) {
            const auto alpha = static_cast<std::uint8_t>(40 + x * 13);
            original.At(x, y) = {static_cast<std::uint8_t>(alpha * y / 8), static_cast<std::uint8_t>(alpha / 2),
                                 static_cast<std::uint8_t>(alpha * (15 - x) / 16), alpha};
        }
    }
    const auto expected = [&](Vec2 size, bool grey) {
        BitmapTexture reference(original);
        return *reference.SurfaceFor(size, grey)->Pixels;
    };
    const auto mainThread = std::this_thread::get_id();
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false;
    std::vector<std::thread::id> readers;
    const auto read = [&] {
        std::unique_lock guard(lock);
        readers.push_back(std::this_thread::get_id());
        if (held) {
            changed.wait(guard, [&] { return released || std::this_thread::get_id() == mainThread; });
        }
        return original;
    };
    BitmapTexture picture(original, read);

    picture.SurfaceFor({8, 4}, false);
    picture.LetGoOfPixels();
    // From the half size made already, and from the full picture read again on the worker.
    picture.PrepareGrey({8, 4});
    picture.Prepare({4, 2});
    picture.PrepareGrey({16, 8});
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    for (const auto& [size, grey] : {std::pair(Vec2(8, 4), true), {Vec2(4, 2), false}, {Vec2(16, 8), true}}) {
        EXPECT_TRUE(Same(*picture.SurfaceFor(size, grey)->Pixels, expected(size, grey))) << size.x << " " << grey;
    }
    EXPECT_EQ(std::ranges::count(readers, mainThread), 0);
    EXPECT_EQ(readers.size(), 1u);

    // The worker is held while it reads the picture again.
    held = true;
    BitmapTexture slow(original, read);
    slow.LetGoOfPixels();
    slow.Prepare({2, 1});
    EXPECT_TRUE(Same(*slow.SurfaceFor({2, 1}, false)->Pixels, expected({2, 1}, false)));
    {
        const std::scoped_lock guard(lock);
        released = true;
    }
    changed.notify_all();
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_TRUE(Same(*slow.SurfaceFor({2, 1}, false)->Pixels, expected({2, 1}, false)));
}

// Pixels let go of and prepared are read again on a worker, once, and serve every size drawn after. A read not done
// when they are asked for, or one that failed, is made there and then.
TEST_F(Pictures, PixelsPreparedAreReadAgainOnAWorkerUnlessTheyAreNotThereInTime) {
    Bitmap original(Vec2i(8, 4));
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) {
            original.At(x, y) = {static_cast<std::uint8_t>(x * 30), 0, static_cast<std::uint8_t>(y * 60), 255};
        }
    }
    const auto mainThread = std::this_thread::get_id();
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false, failing = false;
    std::vector<std::thread::id> readers;
    const auto read = [&] {
        std::unique_lock guard(lock);
        readers.push_back(std::this_thread::get_id());
        if (held) {
            changed.wait(guard, [&] { return released || std::this_thread::get_id() == mainThread; });
        }
        if (std::exchange(failing, false)) {
            throw IOException("Cannot read");
        }
        return original;
    };

    BitmapTexture picture(original, read);
    picture.SurfaceFor({4, 2}, false);
    picture.LetGoOfPixels();
    picture.PreparePixels();
    picture.PreparePixels();
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_TRUE(Same(*picture.SurfaceFor({8, 4}, false)->Pixels, original));
    EXPECT_TRUE(Same(picture.Pixels(), original));
    EXPECT_EQ(std::ranges::count(readers, mainThread), 0);
    EXPECT_EQ(readers.size(), 1u);

    // Broken on the worker.
    readers.clear();
    failing = true;
    BitmapTexture broken(original, read);
    broken.LetGoOfPixels();
    broken.PreparePixels();
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_TRUE(Same(broken.Pixels(), original));
    EXPECT_EQ(std::ranges::count(readers, mainThread), 1);

    // Still being read: the worker's copy comes too late, and is not used.
    readers.clear();
    held = true;
    BitmapTexture slow(original, read);
    slow.LetGoOfPixels();
    slow.PreparePixels();
    EXPECT_TRUE(Same(*slow.SurfaceFor({8, 4}, false)->Pixels, original));
    {
        const std::scoped_lock guard(lock);
        released = true;
    }
    changed.notify_all();
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_TRUE(Same(slow.Pixels(), original));
    EXPECT_EQ(readers.size(), 2u);
    EXPECT_EQ(std::ranges::count(readers, mainThread), 1);
}

// A vector picture's pixels rasterised on a worker are the ones a touch would have rasterised itself.
TEST_F(Pictures, AVectorPicturesPixelsPreparedAreTheOnesRasterisedAtATouch) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"><rect x="3" width="6" height="5"/></svg>)";
    VectorTexture touched(svg), prepared(svg);
    prepared.PreparePixels();
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_TRUE(Same(prepared.Pixels(), touched.Pixels()));
    EXPECT_FLOAT_EQ(prepared.AlphaAt({0.5f, 0.9f}), 1);
    EXPECT_FLOAT_EQ(prepared.AlphaAt({0.1f, 0.9f}), 0);
}

// A picture shown where a touch tests its alpha begins, beside the game, what that touch will read: a vector picture
// its pixels. A picture of fixed size keeps its alpha when it lets go of its pixels, and reads nothing again for it;
// nor does a picture that no touch tests.
TEST_F(Pictures, OneThatATouchTestsHasItsAlphaReadyOnceShown) {
    struct Counted : VectorTexture {
        using VectorTexture::VectorTexture;
        void PreparePixels() override {
            ++Prepared;
            VectorTexture::PreparePixels();
        }
        int Prepared = 0;
    };
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"><rect x="3" width="6" height="5"/></svg>)";
    const auto vector = std::make_shared<Counted>(svg), untested = std::make_shared<Counted>(svg);
    Bitmap original(Vec2i(4, 2));
    original.At(1, 0) = {9, 9, 9, 255};
    int reads = 0;
    const auto fixed = std::make_shared<BitmapTexture>(original, [&] {
        ++reads;
        return original;
    });
    fixed->SurfaceFor({4, 2}, false);
    fixed->LetGoOfPixels();

    auto& owner = Scenes::Persistent().AddChild("Pictures");
    DrawList frame{{12, 8}};
    Painter painter(frame);
    for (const Sprite& picture : std::initializer_list<Sprite>{vector, fixed, untested}) {
        const auto image = owner.AddChild("Picture").Add<ui::Image>(picture);
        image->AlphaHitThreshold = picture == untested ? 0 : 0.5f;
        image->Draw(painter, {{}, {12, 8}});
    }
    ASSERT_TRUE(thread_pool::WaitUntilIdle(5000));
    EXPECT_EQ(vector->Prepared, 1);
    EXPECT_EQ(untested->Prepared, 0);
    EXPECT_FLOAT_EQ(vector->AlphaAt({0.5f, 0.9f}), 1);
    EXPECT_EQ(reads, 0);
    EXPECT_FLOAT_EQ(fixed->AlphaAt({0.3f, 0.9f}), 1);
    EXPECT_FLOAT_EQ(fixed->AlphaAt({0.8f, 0.9f}), 0);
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

// The bounds of what is painted, looked for at every other pixel, are the same whether the pixels are held or only the
// alpha kept of them, in runs or a byte a pixel, and reading them from the alpha brings back no pixels.
TEST_F(Pictures, ThePaintedBoundsOfOneLetGoOfAreThoseOfItsPixels) {
    const auto painted = [](Vec2i size, const std::function<std::uint8_t(int, int)>& alpha) {
        Bitmap pixels(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const auto a = alpha(x, y);
                pixels.At(x, y) = {a, a, a, a};
            }
        }
        return pixels;
    };
    const struct {
        const char* Name;
        Bitmap Pixels;
        std::optional<Rect> Bounds;
    } cases[] = {
        // Painted on x 3 to 9 of rows 1 to 4, with faint edges beside: sampled at x 4 to 8 of rows 2 and 4.
        {"soft edges, kept in runs",
         painted({40, 6},
                 [](int x, int y) -> std::uint8_t {
                     return y < 1 || y > 4 ? 0 : x == 2 || x == 10 ? 20 : x > 2 && x < 10 ? 255 : 0;
                 }),
         Rect{{4, 2}, {8, 4}}},
        // Strong on every third column from 3 to 33, and faint and ever changing between, on every row.
        {"alpha that changes at every pixel, kept a byte a pixel",
         painted({40, 6},
                 [](int x, int) -> std::uint8_t {
                     return x < 3 || x > 33 ? 0 : x % 3 == 0 ? 200 : static_cast<std::uint8_t>(x % 3 * 10);
                 }),
         Rect{{6, 2}, {30, 6}}},
        {"nothing painted", painted({8, 8}, [](int, int) -> std::uint8_t { return 23; }), std::nullopt},
    };
    for (const auto& [name, pixels, bounds] : cases) {
        BitmapTexture held(pixels);
        EXPECT_EQ(held.PaintedBounds(24, 2), bounds) << name;

        int reads = 0;
        BitmapTexture letGo(pixels, [&] {
            ++reads;
            return pixels;
        });
        letGo.SurfaceFor(Vec2(pixels.Size()) / 4.0f, false);
        letGo.LetGoOfPixels();
        EXPECT_EQ(letGo.PaintedBounds(24, 2), bounds) << name;
        EXPECT_EQ(reads, 0) << name;
        EXPECT_FALSE(letGo.HoldsFullPixels()) << name;
    }
}

// An off-screen picture that is only drawn small is made small, without its full size; drawn large later, in either
// order, each size shows what was painted.
TEST_F(Pictures, AnOffScreenPictureShowsWhatWasPaintedAtEverySizeInEitherOrder) {
    const auto paint = [](Painter& painter, float scale) {
        painter.Fill({Vec2(0, 8) * scale, Vec2(16) * scale}, {1, 0, 0, 1});
        painter.Fill({Vec2(4, 0) * scale, Vec2(12, 4) * scale}, {0, 0, 1, 1});
    };
    const auto small = Shown(Vec2i(8), [&](Painter& painter) { paint(painter, 0.5f); });
    const auto large = Shown(Vec2i(16), [&](Painter& painter) { paint(painter, 1); });
    ASSERT_EQ(small.At(4, 1), (Pixel{255, 0, 0, 255})) << "the test paints what it means to";

    for (const bool smallFirst : {true, false}) {
        SCOPED_TRACE(smallFirst ? "small first" : "large first");
        RenderTexture picture(Vec2i(16));
        picture.Paint([&](Painter& painter) { paint(painter, 1); });
        const auto showSmall = [&] {
            EXPECT_TRUE(
                Same(Shown(Vec2i(8), [&](Painter& painter) { painter.Picture(picture, {{}, Vec2(8)}); }), small));
        };
        if (smallFirst) {
            showSmall();
            EXPECT_FALSE(picture.SurfaceFor(Vec2(16), false)->Uploaded)
                << "the full size stayed on after the small one";
        }
        EXPECT_TRUE(Same(Shown(Vec2i(16), [&](Painter& painter) { painter.Picture(picture, {{}, Vec2(16)}); }), large));
        EXPECT_TRUE(Same(picture.Pixels(), large));
        if (!smallFirst) {
            showSmall();
        }
    }
}

// Every picture read back is drawn into a texture of its own size, which goes once the pixels are read; the card must
// free each one, whatever its size, rather than keep the last of every size.
TEST_F(Pictures, ThoseReadBackAtManySizesLeaveNothingBehind) {
    const auto readBack = [](int rows) {
        return Shown({256, rows}, [&](Painter& painter) { painter.Fill({{}, Vec2(256, rows)}, {0, 1, 0, 1}); });
    };
    ASSERT_EQ(readBack(256).At(255, 255), (Pixel{0, 255, 0, 255})) << "the card draws";
    const auto before = HeapHeld();
    constexpr int kSizes = 64;  // A quarter of a mebibyte each.
    for (int rows = 257; rows < 257 + kSizes; ++rows) {
        readBack(rows);
    }
    const auto after = HeapHeld();
    EXPECT_LT(after > before ? after - before : 0, kSizes * 256 * 256 * 4 / 8)
        << "textures of sizes no longer drawn stay on the card";
}

}  // namespace
}  // namespace brim::engine
