/*
 * Puts studio components on scene objects, moves the engine's time on and checks the effect on
 * transforms, touches, canvases, sorting orders, flags, scenes and particles. Some components act
 * as soon as they are added or enabled, while others need a Step, and the place of the Step calls
 * shows which is expected. Console texts are collected by the fixture, and taking the notes
 * empties them, so a check sees what was said since the last one.
 */
#include "engine/anim/particle_system.h"
#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/kit/controls.h"
#include "engine/kit/kit.h"
#include "engine/space/geometry.h"
#include "engine/ui/canvas.h"
#include "libs/studio/anim/effects.h"
#include "libs/studio/motion/looping_motions.h"
#include "libs/studio/motion/tilt.h"
#include "libs/studio/scene/scene_utilities.h"
#include "libs/studio/screen/touch_managers.h"
#include "libs/studio/screen/ui_components.h"
#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;

// Keeps what the console is told besides errors, which go on to the test as before.
class StudioComponentsTest : public test::EngineTest {
protected:
    static constexpr auto kQuarter = TimeSpan::FromMilliseconds(250);

    StudioComponentsTest() {
        // The former sink is kept and still receives every text, so errors reach the base
        // fixture's own handling too.
        _previous = console::Redirect([this](console::Kind kind, std::string_view text) {
            (kind == console::Kind::Error ? _errors : _notes).emplace_back(text);
            _previous(kind, text);
        });
    }
    // The sink holds a pointer to this object, so it has to be replaced before the object is gone.
    ~StudioComponentsTest() override { console::Redirect(_previous); }

    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

    // Every call adds a new object under the active root, even when the name is already in use.
    static SceneObject& At(std::string name = "thing") { return Scenes::ActiveRoot().AddChild(std::move(name)); }

private:
    console::Sink _previous;
    std::vector<std::string> _notes;
    std::vector<std::string> _errors;
};

float AngleY(const SceneObject& object) {
    return EulerAnglesOf(object.LocalRotation()).y;
}

TEST_F(StudioComponentsTest, APulseShrinksByItsCurveAndStartsEachPhaseAfresh) {
    const auto pulse = At().Add<PulseAnimationController>(1.0f, 0.5f, Curve::Linear(), 2.0f);
    // The scale loses 0.125 in each quarter second. At the fourth step a full second is over, so
    // it is back at 2 instead of reaching 1.5, and the fifth step repeats the first.
    for (const float scale : {1.875f, 1.75f, 1.625f, 2.0f, 1.875f}) {
        Step(kQuarter);
        const Vec3 now = pulse->Owner().LocalScale();
        EXPECT_NEAR(now.x, scale, 1e-5);
        EXPECT_TRUE(now.x == now.y && now.y == now.z);
    }
}

TEST_F(StudioComponentsTest, APendulumStartsAtRestAndWidensItsSwingWithTime) {
    auto& target = At("bob").SetLocalPosition({0, 7, 2}).SetLocalRotation(FromEulerAngles({20, 0, 0}));
    // The position along y and z and the rotation about x have no amplitude, so the swing must
    // leave them at 7, 2 and 20 degrees.
    At().Add<PendulumAnimationController>(target, PendulumAnimationController::Settings{.CycleDuration = {1},
                                                                                        .MaximumLifetime = 2,
                                                                                        .PosXAmplitude = {3},
                                                                                        .RotYAmplitude = {40},
                                                                                        .RotYOffset = 0.25f});
    // A step of no length gives the first update at time zero, where the swing has no width yet.
    Step({});
    EXPECT_EQ(target.LocalPosition(), Vec3(0, 7, 2));
    EXPECT_NEAR(AngleY(target), 0, 1e-4);

    // Samples a whole cycle apart share a phase; a quarter of a cycle apart, they are sine and cosine.
    std::vector<float> swings;
    // The counts add up to samples at 1, 1.25, 2 and 2.25 seconds, with a cycle of one second.
    for (const int quarters : {4, 1, 3, 1}) {
        for (int quarter = 0; quarter < quarters; ++quarter) {
            Step(kQuarter);
        }
        swings.push_back(target.LocalPosition().x);
        // Rotation and position swing in opposite senses in the ratio of their amplitudes, 40 to
        // 3: at x = 1.5 the angle is -20 degrees.
        EXPECT_NEAR(AngleY(target), -40.0f / 3 * target.LocalPosition().x, 1e-2) << swings.size();
        EXPECT_NEAR(target.LocalPosition().y, 7, 1e-5);
        EXPECT_NEAR(target.LocalPosition().z, 2, 1e-5);
        EXPECT_NEAR(EulerAnglesOf(target.LocalRotation()).x, 20, 1e-2);
    }
    // The same phase at twice the time has twice the width.
    EXPECT_NEAR(swings[2], 2 * swings[0], 1e-3);
    EXPECT_NEAR(swings[3], 1.8f * swings[1], 1e-3);  // 2.25 / 1.25 of the way to the full swing.
    // At 2 seconds the width is full and at 2.25 it is 1.125 times that, so it keeps growing past
    // MaximumLifetime. Dividing by amplitude and width leaves a sine and a cosine, whose squares
    // add up to 1.
    EXPECT_NEAR(std::hypot(swings[2] / 3, swings[3] / (3 * 1.125f)), 1, 1e-3);
}

TEST_F(StudioComponentsTest, RotatorsAreSwitchedOnlyWhenTheSwitchChanges) {
    const auto empty = At().Add<RotatorController>(std::vector<std::shared_ptr<Rotator>>{});
    // With nothing to switch, the controller writes a note and removes itself, which shows after
    // the step.
    empty->SetRotators(true);
    Step();
    EXPECT_TRUE(empty->IsDestroyed());
    EXPECT_THAT(TakeNotes(), ElementsAre("No rotator components attached to the RotatorController, destroying"));

    const auto first = At().Add<Rotator>(Vec3(0, 90, 0));
    const auto second = At().Add<Rotator>(Vec3(0, 90, 0));
    const auto controller = At().Add<RotatorController>(std::vector{first, second});
    controller->SetRotators(false);  // It believes them off already.
    Step(kQuarter);
    // At 90 degrees a second a quarter second gives 22.5, so the rotators were still running.
    EXPECT_NEAR(AngleY(first->Owner()), 22.5f, 1e-3);

    controller->SetRotators(true);
    // On and off again are two real changes, so both rotators stop, and the next quarter second
    // must leave the angle at 22.5.
    controller->SetRotators(false);
    EXPECT_FALSE(first->Enabled() || second->Enabled());
    Step(kQuarter);
    EXPECT_NEAR(AngleY(second->Owner()), 22.5f, 1e-3);

    // Enabled without the controller's knowledge. The controller compares with its own last
    // switch, which is already off, so the next call leaves this rotator running.
    second->SetEnabled(true);
    controller->SetRotators(false);
    EXPECT_TRUE(second->Enabled());
    controller->SetRotators(true);
    EXPECT_TRUE(first->Enabled() && second->Enabled());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StudioComponentsTest, ATiltPlaysItsCurveOnceAndAPlayRestartsIt) {
    const auto tilter = At().Add<TilterAnimator>(Curve::Linear(), 1.0f, Vec3(0, 0, 10));
    const auto angle = [&] { return EulerAnglesOf(tilter->Owner().LocalRotation()).z; };
    // Strength 2 times 10 degrees makes 20 in one second, so 5 for each quarter. The fifth step
    // finds the curve finished and the angle held.
    tilter->Play(2);
    for (const float expected : {5.0f, 10.0f, 15.0f, 20.0f, 20.0f}) {
        Step(kQuarter);
        EXPECT_NEAR(angle(), expected, 1e-3);
    }
    // The new play starts again from zero and not from the 20 degrees reached: a quarter of 10 is
    // 2.5.
    tilter->Play(1);
    Step(kQuarter);
    EXPECT_NEAR(angle(), 2.5f, 1e-3);
    // Played again halfway, it gives 2.5 once more; going on would have given 5.
    tilter->Play(1);
    Step(kQuarter);
    EXPECT_NEAR(angle(), 2.5f, 1e-3);

    // With no duration there is no curve to follow, so Play writes a note and the rotation stays
    // untouched.
    const auto still = At().Add<TilterAnimator>(Curve::Linear(), 0.0f, Vec3(0, 0, 10));
    still->Play(1);
    RunFor(0.5);
    EXPECT_EQ(still->Owner().LocalRotation(), kNoRotation);
    EXPECT_THAT(TakeNotes(), ElementsAre("Cannot play thea animation since the duration provided is 0f"));
}

TEST_F(StudioComponentsTest, TheFirstTouchManagerStaysAndAnotherTakesOverOnceItIsGone) {
    const auto first = At().Add<TouchManager>();
    const auto second = At().Add<TouchManager>();
    Step();
    EXPECT_EQ(TouchManager::Instance(), first);
    // The later manager gives way by destroying its component; the object that carried it remains.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(second->Owner().IsDestroyed());

    input::Press(0, {5, 5});
    // The press is seen by the manager in its next update.
    Step();
    EXPECT_EQ(first->GetTouches().size(), 1u);
    input::Release(0, {5, 5});

    first->Owner().Destroy();
    Step();
    EXPECT_EQ(TouchManager::Instance(), nullptr);
    // The place is free again, so the new manager takes it as soon as it is added, without a step.
    const auto third = At().Add<TouchManager>();
    EXPECT_EQ(TouchManager::Instance(), third);
}

TEST_F(StudioComponentsTest, ACannibalEventSystemEatsOnlyItsOwnKind) {
    const auto plain = At("plain").Add<EventSystem>();
    const auto earlier = At("earlier").Add<CannibalEventSystem>();
    // Drops whatever was noted so far, so the next check concerns the later system alone.
    TakeNotes();
    const auto later = At("later").Add<CannibalEventSystem>();
    EXPECT_THAT(TakeNotes(), ElementsAre("later set as cannibal object. Destroying any other objects of type "
                                         "CannibalEventSystem in the scene."));
    // The note comes at once, but the removal shows after a step. It takes the component of the
    // same kind and spares both its object and the plain event system.
    Step();
    EXPECT_TRUE(earlier->IsDestroyed());
    EXPECT_FALSE(earlier->Owner().IsDestroyed() || later->IsDestroyed() || plain->IsDestroyed());

    // With the earlier one destroyed and the plain one inactive, no system is left to be current.
    // Enabling the later one makes it current at once.
    later->SetEnabled(false);
    plain->Owner().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    later->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), later);
}

TEST_F(StudioComponentsTest, AListItemTakesTheTapAndLeavesTheDragToItsList) {
    auto& window = kit::Panel(ui::AddCanvas(Scenes::Persistent(), "Canvas", 0), {600, 600}, {});
    const auto list = kit::ScrollColumn(window);
    std::vector<int> clicked;
    // Eight rows of 200 need 1,600 units in a window of 600, so the list has room to scroll.
    for (int row = 0; row < 8; ++row) {
        auto& item = kit::Panel(list->Content(), {500, 200});
        item.SetName("item" + std::to_string(row));
        // The row is captured by value, as the loop variable is gone by the time a click arrives.
        item.Add<ClickableScrollRectItem>()->OnPointerClicked.Add(this, [&clicked, row] { clicked.push_back(row); });
    }
    RunFor(0.1);
    Tap("item0");
    const float before = list->Offset();
    const Vec2 start = ScreenPointOf(GetShowing("item1"));
    // The drag starts on item 1, yet it must move the list and add no click, so item 0 stays the
    // sole entry.
    Drag(start, start + Vec2(0, 300));
    RunFor(1);
    EXPECT_THAT(clicked, ElementsAre(0));
    EXPECT_NE(list->Offset(), before);
}

TEST_F(StudioComponentsTest, TheSortingOrderComesFromTheNearestCanvasAboveOrIsAnErrorAndZero) {
    auto& outer = ui::AddCanvas(Scenes::ActiveRoot(), "outer", 3);
    auto& inner = ui::AddCanvas(outer, "inner", 7);
    auto& element = inner.AddChild("element");
    auto& bare = At("bare").AddChild("child");
    // Made outside the scene, so it has no parent at all, unlike "child", whose parents merely
    // have no canvas. The two cases report different errors.
    const auto loose = std::make_shared<SceneObject>("loose");
    // With ignoreSelf the search begins above the object, so "inner" finds the order 3 of "outer";
    // without it, "inner" answers with its own 7.
    for (const auto& [object, ignoreSelf, order, error] :
         {std::tuple<const SceneObject*, bool, int, std::string>{&element, true, 7, ""},
          {&inner, true, 3, ""},
          {&inner, false, 7, ""},
          {&bare, true, 0, "Tried to get Canvas for child but it doesn't exist"},
          {loose.get(), true, 0, "Parent is null for loose"},
          {loose.get(), false, 0, "Tried to get Canvas for loose but it doesn't exist"}}) {
        EXPECT_EQ(RectTransformExtensions::GetParentCanvasSortingOrder(*object, ignoreSelf), order) << object->Name();
        // Taking the errors inside the loop keeps those of one case out of the next.
        EXPECT_EQ(TakeConsoleErrors(), error.empty() ? std::vector<std::string>{} : std::vector{error});
    }
}

TEST_F(StudioComponentsTest, ARenderOrderChangeAppliesOnlyToWhatDrawsAndAlwaysRemovesItself) {
    // Parent and Own are the sorting orders set beforehand, where an empty one means none was set.
    // An empty Expected means that the object's own order must stay as it was.
    struct Case {
        std::optional<int> Parent, Own;
        bool Draws;
        int Modifier;
        std::optional<int> Expected;
    };
    // The modifier is added to the object's own order, or else to the inherited one, or else to
    // zero: 5 + 3 = 8, 2 + 3 = 5 and 0 - 2 = -2. A modifier of 0, or an object without particles,
    // changes nothing.
    for (const auto& [parent, own, draws, modifier, expected] : {Case{5, std::nullopt, true, 3, 8},
                                                                 {std::nullopt, 2, true, 3, 5},
                                                                 {std::nullopt, std::nullopt, true, -2, -2},
                                                                 {5, std::nullopt, true, 0, std::nullopt},
                                                                 {5, std::nullopt, false, 4, std::nullopt}}) {
        auto& object = At("parent").SetSortingOrder(parent).AddChild("drawn").SetSortingOrder(own);
        if (draws) {
            object.Add<ParticleSystem>();
        }
        object.Add<RenderQueueModifier>(modifier);
        Step();
        EXPECT_EQ(object.SortingOrder(), expected ? expected : own) << modifier;
        // The component is gone after one step, also in the cases where it had nothing to change.
        EXPECT_FALSE(object.Get<RenderQueueModifier>());
    }
}

TEST_F(StudioComponentsTest, HideFlagsReachTheActiveObjectsBelowWhenAskedAndTheOwnUnlessLeftOut) {
    const auto flagged = [](const SceneObject& object) {
        const auto traits = object.Get<ObjectTraits>();
        // An object without traits counts as not flagged.
        return traits && traits->Hide == HideFlags::NotSaved;
    };
    // The values are whether "top" is active, includeChildren, includeParent and the names to be
    // flagged. Without children "top" is flagged whatever includeParent says. With children,
    // inactive objects are passed over, so "b" and the "b1" below it never appear, and an inactive
    // "top" leaves nothing flagged.
    for (const auto& [ownActive, includeChildren, includeParent, expected] : {std::tuple{true, false, true, "top"},
                                                                              {true, false, false, "top"},
                                                                              {true, true, true, "top a a1"},
                                                                              {true, true, false, "a a1"},
                                                                              {false, true, true, ""}}) {
        auto& top = At("top");
        auto& a = top.AddChild("a");
        a.AddChild("a1");
        top.AddChild("b").SetActive(false);
        top.Find("b")->AddChild("b1");
        // Set before the flags are applied, because the activity at that moment decides which
        // objects are reached.
        top.SetActive(ownActive);
        top.Add<HideFlagUtil>()->SetHideFlags(HideFlags::NotSaved, includeChildren, includeParent);

        std::string seen;
        // The fixed order of this list makes the joined names comparable with the expected text.
        for (const auto* object : {&top, &a, a.Find("a1"), top.Find("b"), top.Find("b1")}) {
            if (flagged(*object)) {
                seen += (seen.empty() ? "" : " ") + object->Name();
            }
        }
        EXPECT_EQ(seen, expected) << includeChildren << includeParent;
        // Removed so that the next case does not run beside the objects of this one.
        top.Destroy();
    }
}

TEST_F(StudioComponentsTest, AnAdditiveSceneIsLoadedOnceAndTheActiveSceneStays) {
    int builds = 0;
    Scenes::Register(0, "Base", [](SceneObject&) {});
    // The counter shows how often the scene was really built, which IsLoaded alone could not tell.
    Scenes::Register(1, "Extra", [&builds](SceneObject&) { ++builds; });
    Scenes::LoadAsync(0, LoadSceneMode::Single);
    RunFor(0.1);
    // The first component loads scene 1. The second comes after that load has finished and must
    // find it loaded, so the count stays at 1 and scene 0 stays active.
    At().Add<LoadSceneAdditiveIfNotLoaded>(1);
    RunFor(0.1);
    At().Add<LoadSceneAdditiveIfNotLoaded>(1);
    RunFor(0.1);
    EXPECT_TRUE(Scenes::IsLoaded(1));
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_EQ(builds, 1);

    // Without a scene number the error is reported on adding, before any step.
    At().Add<LoadSceneAdditiveIfNotLoaded>();
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("No scene selected"));
}

TEST_F(StudioComponentsTest, ParticlesPlayWithTheirChildrenEachTimeTheyAreEnabled) {
    // Counts the live particles of the object and of its first child; both must have a particle
    // system.
    const auto bursts = [](SceneObject& object) {
        return std::pair{object.Get<ParticleSystem>()->Particles.size(),
                         object.Children()[0]->Get<ParticleSystem>()->Particles.size()};
    };
    auto& own = At("own");
    own.Add<ParticleSystem>(ParticleStyle{.Burst = 3, .Lifetime = 0.1f});
    own.AddChild("child").Add<ParticleSystem>(ParticleStyle{.Burst = 2, .Lifetime = 0.1f});
    // Adding the component plays both systems at once, with bursts of 3 and 2. After 0.2 seconds
    // they have outlived their 0.1 and are gone.
    const auto autoplay = own.Add<ParticleSystemAutoplay>();
    EXPECT_EQ(bursts(own), std::pair(std::size_t{3}, std::size_t{2}));
    RunFor(0.2);
    EXPECT_EQ(bursts(own), std::pair(std::size_t{0}, std::size_t{0}));
    autoplay->SetEnabled(false);
    // Enabling again repeats both bursts, so playing is tied to enabling and not just to the first
    // start.
    autoplay->SetEnabled(true);
    EXPECT_EQ(bursts(own), std::pair(std::size_t{3}, std::size_t{2}));

    auto& none = At("none");
    const auto child = none.AddChild("child").Add<ParticleSystem>(ParticleStyle{.Burst = 2});
    // The object itself has no particle system to play, so the one on its child is not started
    // either.
    none.Add<ParticleSystemAutoplay>();
    EXPECT_THAT(child->Particles, IsEmpty());
}

}  // namespace
}  // namespace brim::libs
