/*
 * Builds widgets on a canvas, drives them with simulated taps, drags and steps of the loop, and
 * checks what was heard, which pixels came out and which node a point hits. Tests that listen to
 * widgets gather names in one list, so the order of events is checked along with their number.
 * Positions are given as shares of a node's rectangle and turned into screen points after a fresh
 * layout, so a test need not know where a widget ends up. The drawing tests go one level lower and
 * compare draw lists, surfaces and rasterised bitmaps.
 */
#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/gfx/display.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/kit/controls.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

using namespace testing;

class WidgetsTest : public test::EngineTest {
protected:
    // Screen points count y upwards while the captured rows run downwards, hence the flip: on a
    // screen 900 high, y 0 reads row 899. A y equal to the height would give row -1, so the point
    // must lie below it. Each call captures the screen afresh.
    static Pixel PixelAt(Vec2 screenPoint) {
        return CaptureScreen().At(static_cast<int>(screenPoint.x),
                                  screen::Size().y - 1 - static_cast<int>(screenPoint.y));
    }

    // A share of {0, 0} is the Min corner and {1, 1} the Max corner. The mix is not clamped, so a
    // share outside that range gives a point beyond the node. The layout runs first, because a
    // node just added or changed may not have its final rectangle yet.
    static Vec2 PointOn(const ui::Node& node, Vec2 share) {
        Scenes::World().LayOut();
        return screen::FromWorld(glm::mix(node.WorldRect().Min, node.WorldRect().Max, share));
    }

    // The name is copied into the handler, because the argument is often a temporary that is gone
    // by the time the event fires.
    void Note(Event<>& event, const std::string& name) {
        event.Add(this, [this, name] { _heard.push_back(name); });
    }

    ui::Node& _canvas = ui::AddCanvas(Scenes::Persistent(), "Canvas", 0);
    std::vector<std::string> _heard;
};

TEST_F(WidgetsTest, PopupOfKitWidgetsDrawsAndAnswersThePointer) {
    Note(kit::PrimaryButton(_canvas, "Behind")->Clicked, "behind");
    auto& panel = kit::PopupPanel(_canvas.AddChild("Popup").Stretch(), "Everything");
    kit::Paragraph(panel,
                   "A text that is long enough to wrap, with <color=#ff0000>colour</color> and <link>a link</link>.");
    const auto bar = kit::Bar(panel);
    const auto slider = kit::Slider(panel);
    const auto box = kit::CheckBox(panel, "Tick");
    const auto field = kit::TextField(panel, "Name");
    const auto go = kit::PrimaryButton(panel, "Go", "coin");
    Note(go->Clicked, "go");
    // Lets the panel finish springing open, so that the points taken below do not move under the
    // pointer.
    RunFor(0.5);

    bar->SetFillAmount(0.5f);
    // The drag ends a fifth of the slider's width beyond its right edge, and the value must stop
    // at 1.
    Drag(PointOn(slider->Owner(), anchor::Center), PointOn(slider->Owner(), {1.2f, 0.5f}));
    Tap("Tick");
    Tap("Name");
    // The backspace has to take away the whole "ë", which is more than one byte in UTF-8, before
    // the "e" is added; the closing newline must not become part of the text.
    input::Type("Zoë\be\n");
    Tap("Go");
    // None of the next three attempts may add to the list: the first button lies behind the popup,
    // the drag lets go far from the button it pressed, and the last tap meets a button that no
    // longer interacts.
    Tap("Behind");
    Drag(ScreenPointOf(go->Owner()), {1, 1});
    go->SetInteractable(false);
    Tap("Go");
    Screenshot("kit");

    EXPECT_THAT(_heard, ElementsAre("go"));
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_TRUE(box->IsOn());
    EXPECT_EQ(field->Text(), "Zoe");
    // With the bar half full, a quarter of the way along is filled and three quarters is empty.
    // Colour channels are compared with each other, so the exact shades may change.
    const auto filled = PixelAt(PointOn(bar->Owner(), {0.25f, 0.5f})),
               empty = PixelAt(PointOn(bar->Owner(), {0.75f, 0.5f}));
    EXPECT_GT(filled.G, filled.B + 60);
    EXPECT_GT(empty.B, empty.G);
    EXPECT_GT(PixelAt(PointOn(panel, {0.03f, 0.5f})).R, 245);
}

// Popups are built and hidden at once, long before they are shown: a hidden panel must not go on springing open, which
// would keep the loop at the frame rate; shown, it springs open from the start.
TEST_F(WidgetsTest, AHiddenPopupPanelStopsSpringingAndSpringsAgainWhenShown) {
    auto& popup = _canvas.AddChild("Popup").Stretch();
    auto& panel = kit::PopupPanel(popup, "Later");
    // Hidden before a single step has run, so the opening has begun but has had no frame to move
    // in.
    popup.SetActive(false);
    Step();
    EXPECT_FALSE(tween::AnyRunning());
    EXPECT_EQ(panel.LocalScale(), Vec3(1)) << "left half open";
    EXPECT_EQ(panel.Alpha(), 1);

    // One step after being shown, the panel must be smaller than full size and still moving; half
    // a second later it must be exactly at rest.
    popup.SetActive(true);
    Step();
    EXPECT_TRUE(tween::AnyRunning());
    EXPECT_LT(panel.LocalScale().x, 1);
    RunFor(0.5);
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
    EXPECT_EQ(panel.Alpha(), 1);
}

TEST_F(WidgetsTest, ScrollViewClipsCoastsAndTakesDragsFromItsButtons) {
    auto& window = kit::Panel(_canvas, {600, 600}, {});
    const auto scroll = kit::ScrollColumn(window);
    for (int row = 0; row < 30; ++row) {
        Note(kit::PrimaryButton(scroll->Content(), std::to_string(row))->Clicked, std::to_string(row));
    }
    Tap("1");
    // Row 4 lies outside the window before any scrolling, so the tap must go unheard and the pixel
    // there must be plain black.
    Tap("4");
    EXPECT_EQ(PixelAt(ScreenPointOf(GetShowing("4"))), (Pixel{0, 0, 0, 255}));

    // The drag starts over the buttons, yet none of them may count it as a click: the list at the
    // end holds only the two taps.
    Drag(PointOn(window, {0.5f, 0.2f}), PointOn(window, {0.5f, 0.6f}));
    const float released = scroll->Offset();
    // Nothing touches the view during these seconds, so the further 100 can come only from the
    // speed it had when released.
    RunFor(3);
    EXPECT_GT(scroll->Offset(), released + 100);

    // Centring row 20 puts it under the tap on the window itself, which is how "20" gets into the
    // list.
    scroll->CenterOn(GetShowing("20"));
    Tap(ScreenPointOf(window));
    // Position 1 is the start of the list. Pulling down from there drags against the end of the
    // range, and a second later the offset must be exactly 0 again.
    scroll->SetNormalizedPosition(1);
    Drag(PointOn(window, {0.5f, 0.8f}), PointOn(window, {0.5f, 0.1f}));
    RunFor(1);
    EXPECT_EQ(scroll->Offset(), 0);
    EXPECT_THAT(_heard, ElementsAre("1", "20"));
}

// The press lands inside the first panel and has to count as entering it. The slide then ends two
// row widths past the right end, so the other three must be noticed on the way, in order, though
// the pointer never rests on them.
TEST_F(WidgetsTest, PressEntersAndAFastSlideMissesNothing) {
    auto& row = kit::Row(_canvas, 0);
    for (const std::string name : {"a", "b", "c", "d"}) {
        kit::Panel(row, {40, 40}).Add<PointerListener>()->Entered.Add(this, [this, name](const Pointer&) {
            _heard.push_back(name);
        });
    }
    Drag(PointOn(row, {0.05f, 0.5f}), PointOn(row, {3, 0.5f}), 1);
    EXPECT_THAT(_heard, ElementsAre("a", "b", "c", "d"));
}

// Both calls come before any step, yet the touch must be seen as Began in one frame and Ended in
// the next, so code that looks once a frame misses neither.
TEST_F(WidgetsTest, PressAndReleaseWithinOneFrameShowInTwo) {
    input::Press(0, {5, 5});
    input::Release(0, {5, 5});
    for (const auto phase : {input::TouchPhase::Began, input::TouchPhase::Ended}) {
        Step();
        EXPECT_THAT(input::Touches(), ElementsAre(testing::Field(&input::Touch::Phase, phase)));
    }
}

TEST_F(WidgetsTest, TextFindsItsLinksAndShrinksRatherThanSpills) {
    const auto links = kit::Text(_canvas, "<link>terms</link> and <link>privacy</link>");
    // Links are numbered from 0 in the order of the text, and -1 means none. Along "terms and
    // privacy", 0.1 falls in the first link, 0.43 in the "and" and 0.9 in the second. LinkAt takes
    // world points, so the screen point is turned back.
    EXPECT_EQ(links->LinkAt(screen::ToWorld(PointOn(links->Owner(), {0.1f, 0.5f}))), 0);
    EXPECT_EQ(links->LinkAt(screen::ToWorld(PointOn(links->Owner(), {0.43f, 0.5f}))), -1);
    EXPECT_EQ(links->LinkAt(screen::ToWorld(PointOn(links->Owner(), {0.9f, 0.5f}))), 1);
    // Hidden so that the frame drawn below holds no vertices but those of the tight text.
    links->Owner().SetActive(false);

    const auto tight = kit::TextIn(_canvas, {300, 60}, "Far too much for so small a box");
    const auto frame = DrawScreen();
    ASSERT_FALSE(frame.Vertices.empty());
    for (const auto& vertex : frame.Vertices) {
        // Each x must lie between 193 and 347, so words running out of the box at either side
        // would fail.
        EXPECT_NEAR(vertex.Position.x, 270, 77);
    }
}

// A label keeps the picture of its words between frames, and makes another when the words or their size change.
TEST_F(WidgetsTest, TextDrawnAgainShowsItsNewWordsAtItsNewSize) {
    const auto label = kit::Text(_canvas, "Apple");
    // Gives the surface behind the first batch that has one, passing over batches drawn without a
    // picture, or null when there is none.
    const auto words = [] {
        Scenes::World().LayOut();
        const auto frame = DrawScreen();
        const auto batch = std::ranges::find_if(frame.Batches, [](const auto& each) { return each.Source != nullptr; });
        return batch == frame.Batches.end() ? nullptr : batch->Source;
    };
    const auto apple = words();
    ASSERT_TRUE(apple);
    // Compares the pointers, not the pixels: the second frame has to reuse the very same surface.
    EXPECT_EQ(words(), apple);

    label->SetText("Pineapple");
    // These frames are never rasterised, so the surfaces still hold the pixels whose sizes are
    // compared.
    const auto pineapple = words();
    ASSERT_TRUE(pineapple);
    EXPECT_GT(pineapple->Pixels->Size().x, apple->Pixels->Size().x);

    label->Owner().SetLocalScale(2);
    const auto large = words();
    ASSERT_TRUE(large);
    // Doubling the scale must give a picture with more rows of its own; stretching the old one
    // would leave its height as it was.
    EXPECT_GT(large->Pixels->Size().y, pineapple->Pixels->Size().y * 1.5);
}

// Every point of a rounded box lies half a pixel inside or outside its outline, whatever boxes came before it.
TEST_F(WidgetsTest, RoundedBoxesOfEverySizeKeepToTheirOutline) {
    const Rect box{{10, 10}, {390, 390}};
    // The radii 3 and 150 come round again after others, so anything kept from one box and wrongly
    // used for the next would show.
    for (const float radius : {3.0f, 150.0f, 40.0f, 3.0f, 150.0f}) {
        DrawList drawing{{400, 400}};
        Painter(drawing).RoundedRect(box, radius, Color::White(), {0, 0, 1, 1});
        ASSERT_FALSE(drawing.Vertices.empty()) << radius;
        // The core is the rectangle between the centres of the corners, and the outline lies
        // exactly one radius from it. With radius 40 it runs from 50 to 350, so a point at {389.5,
        // 200} clamps to {350, 200} and is 39.5 away. Vertices alternate, the even ones inside the
        // outline and the odd ones outside.
        const Rect core = box.Grown(-radius);
        for (std::size_t index = 0; index < drawing.Vertices.size(); ++index) {
            const Vec2 point = drawing.Vertices[index].Position;
            const float away = glm::distance(point, glm::clamp(point, core.Min, core.Max));
            EXPECT_NEAR(away, index % 2 == 0 ? radius - 0.5f : radius + 0.5f, 1e-3f) << radius << " " << index;
        }
        for (const int index : drawing.Indices) {
            EXPECT_LT(index, std::ssize(drawing.Vertices)) << radius;
        }
    }
}

TEST_F(WidgetsTest, OffScreenPictureShowsUprightAndHitsByAlpha) {
    const auto picture = std::make_shared<RenderTexture>(Vec2i(8));
    // Only y from 4 to 8 is painted red and the rest stays clear. Since y points up, that is the
    // upper half on the screen: share 0.8 shows red and is hit, while share 0.2 is clear, falls
    // below the threshold and hits nothing.
    picture->Paint([](Painter& painter) { painter.Fill({{0, 4}, {8, 8}}, {1, 0, 0, 1}); });
    const auto image = _canvas.AddChild("Picture").SetSize({400, 400}).Add<ui::Image>(picture);
    image->StopsPointer = true;
    image->AlphaHitThreshold = 0.5f;

    EXPECT_EQ(PixelAt(PointOn(image->Owner(), {0.5f, 0.8f})), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(input::HitTest(PointOn(image->Owner(), {0.5f, 0.8f})), &image->Owner());
    EXPECT_EQ(input::HitTest(PointOn(image->Owner(), {0.5f, 0.2f})), nullptr);
}

// Only what stops the pointer, under parents that all take it, can be hit; the topmost of those is, by sorting order
// first and then by the order of the tree.
TEST_F(WidgetsTest, PointerHitsTheTopmostOfWhatStopsItUnderParentsThatTakeIt) {
    // Returns the node so that the test can reorder, hide or shut it later.
    const auto box = [this](const std::string& name, bool stops, Vec2 size) {
        auto& node = _canvas.AddChild(name).SetSize(size);
        node.Add<ui::Box>(ui::BoxStyle::Flat(Color::White()))->StopsPointer = stops;
        return &node;
    };
    auto* floor = box("floor", true, {600, 600});
    auto* raised = box("raised", true, {200, 200});
    raised->SetSortingOrder(5);
    auto* cover = box("cover", true, {200, 200});
    // Moved 150 to the left, the cover reaches from -250 to -50 about the centre. Its share of 0.1
    // is at -230, well clear of the raised box, which begins at -100.
    cover->SetAnchoredPosition({-150, 0});
    auto* glass = box("glass", false, {600, 600});
    auto* shut = box("shut", false, {600, 600});
    // A node that does not take the pointer shuts off its children too, even a child that stops
    // the pointer itself.
    shut->SetTakesPointer(false);
    auto& inShut = shut->AddChild("inShut").SetSize({600, 600});
    inShut.Add<ui::Box>()->StopsPointer = true;
    const Vec2 centre = PointOn(*floor, anchor::Center);

    const std::vector<std::pair<Vec2, SceneObject*>> hits = {
        {centre, raised},  // in front of the cover and the glass that come later in the tree, by its sorting order
        {PointOn(*cover, {0.1f, 0.5f}), cover},  // beside the raised box: the last in the tree that stops the pointer
        {PointOn(*floor, {0.9f, 0.9f}), floor},  // through the glass and the shut box's child
    };
    for (const auto& [point, hit] : hits) {
        EXPECT_EQ(input::HitTest(point), hit) << hit->Name();
    }
    // With the raised box gone the floor is hit at the centre: the glass does not stop the pointer
    // and the shut box keeps its child out of reach.
    raised->SetActive(false);
    EXPECT_EQ(input::HitTest(centre), floor);
    shut->SetTakesPointer(true);
    EXPECT_EQ(input::HitTest(centre), &inShut);
    glass->Get<ui::Box>()->StopsPointer = true;
    EXPECT_EQ(input::HitTest(centre), &inShut);  // later in the tree than the glass
    glass->SetAsLastSibling();
    EXPECT_EQ(input::HitTest(centre), glass);
    // Sorting order beats the order of the tree, so the raised box wins even over the glass that
    // is now the last sibling.
    raised->SetActive(true);
    EXPECT_EQ(input::HitTest(centre), raised);
}

TEST_F(WidgetsTest, VectorPictureTellsItsSizeAsTheRasteriserDoesAndHitsByAlpha) {
    // Each time the rectangle covers the left half.
    const std::vector<std::pair<std::string, int>> sizes = {{R"(width="6" height="4")", 3},
                                                            {R"(width="6px" height="4px" viewBox="0 0 12 8")", 6},
                                                            {R"(viewBox="0 0 6 4")", 3},
                                                            {R"(width="0.6in" height="0.4in" viewBox="0 0 6 4")", 3}};
    for (const auto& [size, half] : sizes) {
        SCOPED_TRACE(size);
        const auto svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="{}" height="100"/></svg>)", size, half);
        VectorTexture picture(svg);
        // Decoding really rasterises the picture, which makes its size the measure for the one the
        // texture tells.
        EXPECT_EQ(picture.Size(), Bitmap::Decode(svg).Size());
        EXPECT_EQ(picture.AlphaAt({0.25f, 0.5f}), 1);
        EXPECT_EQ(picture.AlphaAt({0.75f, 0.5f}), 0);
    }
}

TEST_F(WidgetsTest, VectorPicturePreparedAwayFromTheMainThreadDrawsAsOneMadeOnTheSpot) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><circle cx="3" cy="2" r="2"/></svg>)";
    // Two textures of the same source: one is told beforehand which size will be asked for, the
    // other has to make it when asked. The pixels must match exactly.
    VectorTexture prepared(svg), onTheSpot(svg);
    prepared.Prepare({30, 20});
    const auto made = prepared.SurfaceFor({30, 20}, false)->Pixels;
    const auto expected = onTheSpot.SurfaceFor({30, 20}, false)->Pixels;
    ASSERT_TRUE(made && expected);
    EXPECT_EQ(made->Size(), expected->Size());
    EXPECT_TRUE(std::equal(made->Data(), made->Data() + made->Size().x * made->Size().y, expected->Data()));
}

TEST_F(WidgetsTest, AVectorPictureThatGrowsKeepsItsLastSizeUntilTheNextIsMadeBesideTheGame) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><circle cx="3" cy="2" r="2"/></svg>)";
    VectorTexture picture(svg);
    // There is no earlier size to fall back on, so the first request must come back with pixels.
    const auto small = picture.SurfaceFor({6, 4}, false);
    ASSERT_TRUE(small && small->Pixels);

    // The larger size is not ready yet, so the same small surface is handed out instead of making
    // the caller wait.
    EXPECT_EQ(picture.SurfaceFor({60, 40}, false), small);
    std::shared_ptr<Surface> large = small;
    // Asks again every 10 milliseconds, at most 500 times, so a surface that never arrives fails
    // the test after about five seconds instead of hanging it.
    for (int wait = 0; large == small && wait < 500; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        large = picture.SurfaceFor({60, 40}, false);
    }
    ASSERT_NE(large, small);
    EXPECT_GE(large->Pixels->Size().x, 60);
    EXPECT_EQ(picture.SurfaceFor({60, 40}, false), large);
    // The grey version of a size that has never been shown grey is made at once.
    const auto grey = picture.SurfaceFor({60, 40}, true);
    EXPECT_EQ(grey->Pixels->Size(), large->Pixels->Size());
}

TEST_F(WidgetsTest, SmallAndGreyVersionsAreMadeAgainOnceTheirPixelsAreUploaded) {
    Bitmap red({8, 8});
    std::ranges::fill(std::span(red.Data(), 64), Pixel{255, 0, 0, 255});
    BitmapTexture picture(std::move(red));
    // Drawing an 8 by 8 picture into 4 by 4 calls for a reduced version, and rasterising the list
    // is what uploads it.
    const auto drawSmall = [&picture](bool grey) {
        DrawList drawing{{4, 4}};
        Painter(drawing).Picture(picture, {{}, {4, 4}}, Color::White(), grey);
        return Display::Current().Rasterize(drawing).At(2, 2);
    };

    EXPECT_EQ(drawSmall(false), (Pixel{255, 0, 0, 255}));
    // The reduced version has given up its pixels after the upload, so the grey one cannot be made
    // from them. It has to start from the full picture, whose own pixels must therefore stay, as
    // the last check confirms.
    EXPECT_EQ(picture.SurfaceFor({4, 4}, false)->Pixels, nullptr);
    // Lifted a third of the way to white from red's lightness.
    EXPECT_EQ(drawSmall(true), (Pixel{135, 135, 135, 255}));
    EXPECT_EQ(picture.Pixels().At(0, 0), (Pixel{255, 0, 0, 255}));
}

// Text is made again from its string, so once the card has it the pixels go; the same text shown again later, which
// comes from the same card, is drawn just as large.
TEST_F(WidgetsTest, TextKeepsOnlyTheCardsCopyAndIsDrawnTheSameFromIt) {
    // The pixels are looked for only after rasterising, since that is when they are uploaded. The
    // whole bitmap is copied out, so that two screens can be compared pixel by pixel.
    const auto shown = [this] {
        Step();
        Scenes::World().LayOut();
        const auto frame = DrawScreen();
        auto bitmap = Display::Current().Rasterize(frame);
        for (const auto& batch : frame.Batches) {
            EXPECT_TRUE(!batch.Source || !batch.Source->Pixels);
        }
        return std::vector(bitmap.Data(), bitmap.Data() + bitmap.Size().x * bitmap.Size().y);
    };
    auto* first = &kit::Text(_canvas, "Well done!")->Owner();
    const auto before = shown();
    first->Destroy();
    // Shows that the first text has really left the screen; without this the last comparison could
    // pass on a stale picture.
    EXPECT_NE(shown(), before);
    kit::Text(_canvas, "Well done!");
    EXPECT_EQ(shown(), before);
}

// Turning rays under a popup's panel: the screen shows nothing of them, so every frame gives the same picture and the
// loop may sleep. Whatever shows through or around the panel still moves the picture.
TEST_F(WidgetsTest, WhatMovesWhollyUnderAnOpaquePanelLeavesThePictureStill) {
    const struct {
        std::string_view What;
        Vec2 CoverSize;
        ui::BoxStyle Style;
        float Alpha = 1;
        bool Still;
    } kCases[] = {
        {"an opaque panel", {900, 900}, ui::BoxStyle::Flat(theme::Grey, 60), 1, true},
        {"a see-through panel", {900, 900}, ui::BoxStyle::Flat(theme::Grey.WithAlpha(0.5f), 60), 1, false},
        {"a panel fading in", {900, 900}, ui::BoxStyle::Flat(theme::Grey, 60), 0.9f, false},
        {"a panel too small", {400, 400}, ui::BoxStyle::Flat(theme::Grey, 60), 1, false},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.What);
        auto& popup = _canvas.AddChild("Popup").Stretch();
        kit::Prize(popup, "gift", 260);
        // Added after the prize, so it is drawn over it.
        popup.AddChild("Panel").SetSize(each.CoverSize).SetAlpha(each.Alpha).Add<ui::Box>(each.Style);
        const auto frames = [this] {
            Step();
            Scenes::World().LayOut();
            return DrawScreen();
        };
        const auto first = frames();
        const auto second = frames();
        // The draw lists are compared first and the rasterised pixels after. Both must agree with
        // the case, so a frame is neither called still while the screen changes nor called changed
        // while it looks the same.
        EXPECT_EQ(first == second, each.Still);
        const auto pixels = [](const DrawList& frame) {
            const auto bitmap = Display::Current().Rasterize(frame);
            return std::vector(bitmap.Data(), bitmap.Data() + bitmap.Size().x * bitmap.Size().y);
        };
        EXPECT_EQ(pixels(first) == pixels(second), each.Still) << "what the screen shows";
        // The step lets the popup go, so the next case starts with an empty canvas.
        popup.Destroy();
        Step();
    }
}

TEST_F(WidgetsTest, StillFrameIsNotDrawnAgainAndAResizeKeepsTheCanvasWhole) {
    auto& corner = kit::RoundButton(_canvas, "close")->Owner().Place(anchor::TopRight);
    kit::Text(_canvas, "Still");
    CaptureScreen();
    // Present answers whether it drew: true for a new frame, false when the same picture is handed
    // over again.
    EXPECT_TRUE(Display::Current().Present(DrawScreen()));
    Step();
    EXPECT_FALSE(Display::Current().Present(DrawScreen()));

    screen::SetSize({1600, 900});
    Step();
    EXPECT_TRUE(Display::Current().Present(DrawScreen()));
    // The button must sit in the corner of the new size, which it does only if the canvas was laid
    // out again for 1600 by 900.
    EXPECT_LT(glm::distance(PointOn(corner, anchor::TopRight), Vec2(1600, 900)), 0.01f);
}

}  // namespace
}  // namespace brim::engine
