/*
 * Follows scene helpers over simulated frames: a scene-bound singleton, additive loads, promise
 * waits, safe-area anchors and the culling of list items. Each test builds its own small scene,
 * moves time with Step, RunFor or Await, and then reads the state, so an expectation belongs to
 * the frame just before it. Objects that belong to no registered scene hang from
 * Scenes::Persistent(). Errors that a test provokes are taken from the console and matched.
 */
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "frame/scene/context_scene_object_provider.h"
#include "frame/scene/safe_area.h"
#include "frame/scene/scene_singleton.h"
#include "frame/scene/scene_util.h"
#include "frame/scene/scroll_rect_element_screen_culling.h"
#include "frame/tools/promise_utils.h"
#include "support/engine_test.h"

namespace brim::frame {
namespace {

using namespace testing;
using SceneHelpersTest = test::EngineTest;

// Counts set-ups and records teardown, which tells the instance that stays from the copy that is
// refused.
struct Lighthouse : SceneSingleton<Lighthouse> {
    void InternalInit() override { ++Inits; }
    void InternalOnDestroy() override { TornDown = true; }

    int Inits = 0;
    bool TornDown = false;
};

TEST_F(SceneHelpersTest, ASingletonRefusesASecondAndGoesWithItsScene) {
    Scenes::Register(0, "Base", [](SceneObject&) {});
    Scenes::Register(1, "Coast", [](SceneObject& root) { root.AddChild("Lighthouse").Add<Lighthouse>(); });
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    Await(SceneUtil::EnsureScenesLoadAdditive({0, 1}).AsTask());
    const auto first = Lighthouse::Instance();

    const auto second = Scenes::Persistent().AddChild("Copy").Add<Lighthouse>();
    Step();
    Scenes::SetActive(1);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("Another instance of Lighthouse already exist! Destroying self..."));
    EXPECT_TRUE(second->TornDown);
    EXPECT_EQ(Lighthouse::Instance(), first);
    EXPECT_EQ(first->Inits, 1);

    ContextSceneObjectProvider hosts;
    // Taken while scene 1 is the active one. Once that scene is unloaded, the same name has to
    // give another host, not the remembered one.
    const auto hostInScene = hosts.GetContext("Tutorial");
    // The unload is a routine and needs a behaviour to run on; this one sits on the persistent
    // object, outside the scenes that go. The list names what to keep, so scene 0 stays and the
    // lighthouse of scene 1 goes.
    StartRoutine(*Scenes::Persistent().Add<ContextBehavior>(), SceneUtil::UnloadAllScenes({0}));
    Step();
    EXPECT_THAT(SceneUtil::GetActiveScenesInHierarchy(), ElementsAre(0));
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    EXPECT_NE(hosts.GetContext("Tutorial"), hostInScene);
    EXPECT_TRUE(hosts.RemoveContext("Tutorial"));
    EXPECT_FALSE(hosts.RemoveContext("Tutorial"));
}

TEST_F(SceneHelpersTest, ALoadThatTimedOutCanBeTriedAgain) {
    Scenes::Register(0, "Base", [](SceneObject&) {});
    // TryLoadSceneAdditive returns a bool and no promise, so a time-out can surface only as an
    // unhandled rejection, which this listener turns into the console error taken below.
    PromiseUtils::ListenToUnhandledPromiseExceptions();
    EXPECT_TRUE(SceneUtil::TryLoadSceneAdditive(0));
    Scenes::UnloadAsync(0);
    RunFor(5.1);
    EXPECT_THAT(TakeConsoleErrors(),
                ElementsAre(AllOf(StartsWith("Caught unhandled promise"), HasSubstr("Timed out"))));

    // The failed attempt must not leave the index taken: a new try is accepted, and once a frame
    // has passed a further one returns false. Index 1 was never registered, which throws instead.
    EXPECT_TRUE(SceneUtil::TryLoadSceneAdditive(0));
    Step();
    EXPECT_FALSE(SceneUtil::TryLoadSceneAdditive(0));
    EXPECT_THROW(SceneUtil::TryLoadSceneAdditive(1), ArgumentOutOfRangeException);
}

TEST_F(SceneHelpersTest, WaitsCountWholeFramesAndTheConditionBeatsTheTimeOut) {
    bool ready = false;
    const auto condition = PromiseUtils::WaitForCondition([&] { return ready; }, 0.01f, true);
    // The last argument is false here and the condition never holds: the wait is expected to stay
    // pending rather than be rejected.
    const auto silent = PromiseUtils::WaitForCondition([] { return false; }, 0.01f, false);
    // A count of 0 still waits for a frame to end, so it is pending until the first Step; a count
    // of 2 needs both.
    const auto none = PromiseUtils::WaitForEndOfFrame(0);
    const auto two = PromiseUtils::WaitForEndOfFrame(2);
    EXPECT_TRUE(none.IsPending());

    ready = true;
    Step();
    EXPECT_TRUE(condition.IsResolved() && none.IsResolved() && two.IsPending());
    Step();
    EXPECT_TRUE(two.IsResolved() && silent.IsPending());
}

TEST_F(SceneHelpersTest, TheSafeAreasSideFlagsGoCrosswise) {
    screen::SetSize({1000, 2000});
    auto& panel = Scenes::Persistent().AddChild("Panel");
    // The area runs from corner (100, 200) to corner (900, 1500) of a 1000 by 2000 screen, giving
    // 0.1, 0.1, 0.9 and 0.75. With Right off it is the left inset that goes: the minimum x becomes
    // 0 and the maximum stays 0.9.
    panel.Add<SafeArea>(SafeSides{.Right = false})->ApplySafeArea({{100, 200}, {900, 1500}});
    EXPECT_EQ(panel.AnchorMin(), Vec2(0, 0.1f));
    EXPECT_EQ(panel.AnchorMax(), Vec2(0.9f, 0.75f));
}

// Matches the owner exactly, so a graphic on a child does not count; pass the object that carries
// the Box.
bool IsDrawn(const SceneObject& object) {
    return std::ranges::any_of(CollectGraphics(Scenes::World()),
                               [&](const PlacedGraphic& graphic) { return &graphic.Source->Owner() == &object; });
}

TEST_F(SceneHelpersTest, AListItemIsHiddenOnlyWhileWhollyOutOfView) {
    const auto list =
        Scenes::Persistent().AddChild("List").SetSize({100, 100}).Add<ui::ScrollView>(ui::ScrollView::Axis::Vertical);
    list->Content().SetSize({100, 400});
    auto& item = list->Content().AddChild("Item").SetSize({100, 50}).Place(anchor::Top, {0, -150});
    auto& contents = item.AddChild("Contents").Stretch();
    contents.Add<ui::Box>();
    item.Add<ScrollRectElementScreenCulling>(&contents);

    // The item covers 150 to 200 of the content. The window of 100 only touches it at offset 50,
    // which already counts as in view, still overlaps it at 190, and has passed it at 201.
    for (const auto [offset, shows] : {std::pair{0.f, false}, {50, true}, {190, true}, {201, false}}) {
        list->SetOffset(offset);
        Step();
        EXPECT_EQ(contents.ActiveSelf(), shows) << offset;
        EXPECT_EQ(IsDrawn(contents), shows) << offset;
    }
}

// Items 60 high in a window 100 high, placed by the list's own layout, each with a shadow 10 deep below it.
TEST_F(SceneHelpersTest, AListItemShowsAsSoonAsTheLayoutOrAScrollBringsWhatItDrawsIntoView) {
    const auto list =
        Scenes::Persistent().AddChild("List").SetSize({100, 100}).Add<ui::ScrollView>(ui::ScrollView::Axis::Vertical);
    list->Content().Add<ui::Layout>(ui::Layout::Kind::Column)->FitsHeight = true;
    std::vector<SceneObject*> items;
    for (int index = 0; index < 4; ++index) {
        auto& item = list->Content().AddChild("Item").SetSize({100, 60});
        auto& contents = item.AddChild("Contents").Stretch();
        contents.Add<ui::Box>();
        item.Add<ScrollRectElementScreenCulling>(&contents, Insets{.Bottom = 10});
        // Holds the contents, not the items, hence the Parent() below where a whole item leaves
        // the column.
        items.push_back(&contents);
    }
    const auto drawn = [&] {
        std::vector<bool> each;
        std::ranges::transform(items, std::back_inserter(each), [](const SceneObject* item) { return IsDrawn(*item); });
        return each;
    };
    // The items stand at 0, 60, 120 and 180, and the window reaches to 100.
    Step();
    EXPECT_THAT(drawn(), ElementsAre(true, true, false, false));

    // The first leaves, and the layout moves the third into view with no scroll.
    items[0]->Parent()->SetActive(false);
    Step();
    EXPECT_THAT(drawn(), ElementsAre(false, true, true, false));

    // The second lies above the window by less than its shadow; the last shows before the next frame.
    list->SetOffset(65);
    // The window now spans 65 to 165: the second item ends at 60 but its shadow at 70, and the
    // last begins at 120. There is no Step before this check, so the scroll itself must switch the
    // item on.
    EXPECT_TRUE(items[3]->ActiveSelf());
    Step();
    EXPECT_THAT(drawn(), ElementsAre(false, true, true, true));
    list->SetOffset(71);
    Step();
    EXPECT_THAT(drawn(), ElementsAre(false, false, true, true));
}

}  // namespace
}  // namespace brim::frame
