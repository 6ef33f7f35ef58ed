/*
 * Places objects in the active scene and checks the scene helpers: casts, camera, motions,
 * cooldowns, sounds, singletons and animation. The two functions below create the objects, and the
 * scene keeps them, so tests can hold on to plain references. Time passes only through Step,
 * RunFor or an input call, so the usual pattern is to set up, attach handlers, let time run and
 * compare. Durations are chosen just before and just after a limit to pin down when something
 * happens.
 */
#include "engine/gfx/screen.h"
#include "engine/gfx/screen_sleep.h"
#include "engine/ui/label.h"
#include "libs/studio/anim/animator_utilities.h"
#include "libs/studio/anim/effects.h"
#include "libs/studio/motion/looping_motions.h"
#include "libs/studio/motion/tilt.h"
#include "libs/studio/scene/component_extensions.h"
#include "libs/studio/scene/mu_singleton.h"
#include "libs/studio/scene/sound_manager.h"
#include "libs/studio/scene/update_managers.h"
#include "libs/studio/screen/mouse_helper.h"
#include "libs/studio/screen/touch_managers.h"
#include "libs/studio/screen/ui_components.h"
#include "libs/studio/space/collision_util.h"
#include "libs/studio/space/geometry_utils.h"
#include "libs/studio/space/los_util.h"
#include "libs/studio/space/physics_casting_util.h"
#include "libs/studio/time/cooldown.h"
#include "libs/studio/time/timers.h"
#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using StudioSceneTest = test::EngineTest;

// The scene owns the new object; the reference is valid while the object stays in it. The name
// "thing" appears again in an expected error message.
SceneObject& At(Vec3 position = {}) {
    return Scenes::ActiveRoot().AddChild("thing").SetPosition(position);
}

// The radius of 0.4 is the basis for the distances in the cast test: a ball centred at x = 3
// begins at x = 2.6.
std::shared_ptr<physics::Collider> BallAt(Vec3 position) {
    return At(position).Add<physics::Collider>(physics::Sphere{0.4f});
}

TEST_F(StudioSceneTest, CastsSitOnTheGroundFaceAheadAndHeedLayers) {
    using namespace PhysicsCastingUtil;
    const auto right = BallAt({3, 0, 0});
    const auto left = BallAt({-3, 0, 0});
    left->Owner().Add<ObjectTraits>()->Layer = 31;
    const Quat toRight = FromEulerAngles({0, 90, 0});
    // The box reaches forward from x = 0, so 2.7 touches the ball's near side at 2.6 and 2.5 does
    // not. The origin's height of 5 does not keep it from hitting a ball at height 0.
    EXPECT_THAT(*Cast({0, 5, 0}, toRight, {.BoxSize = {1, 2.7f}}), ElementsAre(right));
    EXPECT_THAT(*Cast({0, 5, 0}, toRight, {.BoxSize = {1, 2.5f}}), IsEmpty());
    EXPECT_THAT(*ConeCast({}, toRight, 5, 90), ElementsAre(right));
    // The 2.5 reach ends short of 2.6. A cone that hits nothing gives an empty result, whereas the
    // box cast above gives a result holding an empty list.
    EXPECT_FALSE(ConeCast({}, toRight, 2.5f, 180));
    // The capsule ends at 2.5 + 0.2 = 2.7 on either side and so touches both balls; only the mask
    // for layer 31 leaves out the right one.
    EXPECT_THAT(ClientCapsuleCast({-2.5f, 0, 0}, {2.5f, 0, 0}, 0.2f, 1 << 31), ElementsAre(left));
    // A mask of -1 has every bit set and so includes all layers. The left ball is missed because
    // the sweep goes right.
    EXPECT_EQ(physics::SweepAll({physics::Sphere{1}}, axis::Right, 5, -1).size(), 1u);

    // The start is taken by the right ball. One unit away is free, since 1 is more than the two
    // radii together, 0.4 + 0.4 = 0.8.
    EXPECT_EQ(FindNearestCollisionFreeCapsuleCast({3, 0, 0}, 1, 0.4f, 2), Vec3(2, 0, 0));
    EXPECT_EQ(CollisionUtil::FindCollisionFreePositionNearSpecifiedPosition({3, 0, 0}, 0.4f), Vec3(3, 0, -1));
    EXPECT_FALSE(CollisionUtil::FindCollisionFreeRandomPosition({3, 0, 0}, {1, 1}, 1));
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("Hit collider: thing at: (3, 0, 0)")));
}

TEST_F(StudioSceneTest, BearingsGoThereAndBack) {
    for (const int angle : {0, 37, -90, 180, 32767}) {
        // Only sizes are compared, because 180 and -180 are the same direction; the check of Left
        // below covers the sign. As an ordinary angle 32767 would come back as 7, since 91 full
        // turns make 32760, but it keeps its value.
        EXPECT_EQ(std::abs(Vector2Extensions::AsShortAngle(ShortExtensions::AngleAsDirection(angle))), std::abs(angle));
    }
    EXPECT_EQ(Vector2Extensions::AsShortAngle(Vector3Util::Left), -90);
    // The crossing at x = 2 lies beyond the second point (1, 0), so the first pair describes an
    // endless line and not a segment.
    EXPECT_EQ(GeometryUtils::GetLineIntersectionPoint({0, 0}, {1, 0}, {2, -1}, {2, 1}), Vec2(2, 0));
}

TEST_F(StudioSceneTest, AWallCastsAShadowThatWidens) {
    std::map<std::pair<int, int>, int> seen;
    // Cells are stored as offsets from the viewer at (10, 20), and the wall is the cell right next
    // to it at (1, 0).
    LOSUtil::ComputeFieldOfViewWithShadowCasting(
        10, 20, 5, [](int x, int y) { return x == 11 && y == 20; }, [&](int x, int y) { ++seen[{x - 10, y - 20}]; });
    // The viewer's cell is visited 8 times, cells on an axis twice and others once, so the
    // callback must tolerate repeats. The wall itself is seen, but (2, 0) behind it is not, nor is
    // (4, 1) a row to the side. The corner (-5, -5) is about 7.07 away and outside the radius of
    // 5.
    for (const auto& [x, y, times] :
         {std::tuple{0, 0, 8}, {1, 0, 2}, {2, 0, 0}, {4, 1, 0}, {-4, 1, 1}, {0, 5, 2}, {0, 6, 0}, {-5, -5, 0}}) {
        EXPECT_EQ((seen[{x, y}]), times) << x << "," << y;
    }
}

TEST_F(StudioSceneTest, TheCameraPicksTheNearestAndAMarkerHidesOffScreen) {
    const auto camera = At({0, 0, -10}).Add<Camera>();
    // The farther ball is created first, so picking the first one made would fail the check.
    BallAt({0, 0, 5});
    auto& ball = BallAt({})->Owner();
    EXPECT_EQ(MouseHelper::GetRaycastHitSceneObject(Vec2(screen::Size()) / 2.0f), &ball);
    EXPECT_TRUE(camera->Sees({Vec3(-1), Vec3(1)}));
    // This box lies behind the camera, which stands at z = -10 and looks toward larger z.
    EXPECT_FALSE(camera->Sees({{-1, -1, -30}, {1, 1, -20}}));

    const auto marker = At().Add<CanvasFollowWorldObject>();
    std::vector<bool> heard;
    marker->IsInScreen.Add(this, [&](bool visible) { heard.push_back(visible); });
    marker->Follow(ball);
    ball.SetPosition({0, 50, 0});
    RunFor(0.1);
    // Only changes are reported, so one true is followed by one false. The marker is hidden
    // through its alpha.
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_EQ(marker->Owner().Alpha(), 0);
}

TEST_F(StudioSceneTest, MotionsWrapClampAndComeToRest) {
    const auto bounce = At({0, 1, 0}).Add<BounceAnimationController>(Curve::Linear(), 0.08f, 4.0f);
    const auto tilter = At().Add<Tilter>(Vec3(10, 20, 30));
    const auto shake = At().Add<CameraShake>();
    // The tilt factor is limited to 1. Unlimited, 1.7 would turn the object to (17, 34, 51)
    // instead of (10, 20, 30).
    tilter->Tilt(1.7f);
    shake->Shake();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
    }
    EXPECT_NEAR(bounce->Owner().LocalPosition().y, 2, 0.01);
    EXPECT_LT(glm::distance(EulerAnglesOf(tilter->Owner().LocalRotation()), Vec3(10, 20, 30)), 0.01);
    EXPECT_NE(shake->Owner().LocalRotation(), kNoRotation);
    // The second shake starts while the first is still turning the object. At the end the rotation
    // must equal the starting one exactly, with no remainder left from either.
    shake->Shake(9, 0.001f);
    RunFor(1);
    EXPECT_EQ(shake->Owner().LocalRotation(), kNoRotation);
}

TEST_F(StudioSceneTest, ACooldownIsReadyOnceAfterItsTime) {
    for (const auto type : {Cooldown::RechargeType::EveryFrame, Cooldown::RechargeType::EveryPhysicsStep}) {
        const auto cooldown = At().Add<Cooldown>(1.0f, false, type);
        int ready = 0;
        cooldown->Ready.Add(this, [&] { ++ready; });
        EXPECT_TRUE(cooldown->TryActivate());
        RunFor(0.9);
        // A refused activation must not restart the wait. If it did, the cooldown would be ready
        // only at 1.9 seconds and the count at 1.2 would still be 0.
        EXPECT_FALSE(cooldown->TryActivate());
        RunFor(0.3);
        EXPECT_EQ(ready, 1);
    }
}

TEST_F(StudioSceneTest, AShorterCooldownKeepsTheShareOfItsWaitAndAStopwatchDropsTheHours) {
    const auto cooldown = At().Add<Cooldown>(4.0f);
    EXPECT_TRUE(cooldown->TryActivate());
    RunFor(2);
    // After 2 of 4 seconds half the wait is left. Halving the total to 2 leaves 1 second, so the
    // readiness stays at 0.5 instead of jumping.
    cooldown->SetCooldownRatio(0.5f);
    EXPECT_EQ(cooldown->CooldownTime, 2);
    EXPECT_NEAR(cooldown->CurrentCooldown(), 1, 0.05);
    EXPECT_NEAR(cooldown->Readiness(), 0.5, 0.05);

    for (const auto& [since, shown] : {std::pair{75.5f, "01:15"}, {3'700.5f, "01:40"}}) {
        const auto label = At().Add<ui::Label>();
        // Sets the start back from the current game time. The half second in each case leaves room
        // for one step without reaching the next full second.
        const auto start = static_cast<float>(game_clock::GameTime().TotalSeconds()) - since;
        StartRoutine(*label, TimerTextUtil::RunStopwatch(label, start));
        Step();
        // 3700.5 seconds are 1 hour, 1 minute and 40.5 seconds; the hour and the fraction are
        // dropped.
        EXPECT_EQ(label->Text(), shown);
    }
}

TEST_F(StudioSceneTest, AnAgentHasArrivedWhenItHasStoppedOrCannotGoOn) {
    const auto agent = At().Add<NavMeshAgent>();
    const auto arrived = [&](PathStatus status, bool pending, float remaining, bool hasPath, float speed) {
        agent->Status = status;
        agent->PathPending = pending;
        agent->RemainingDistance = remaining;
        agent->StoppingDistance = 1;
        agent->HasPath = hasPath;
        agent->Velocity = {speed, 0, 0};
        return NavMeshAgentUtils::HasReachedDestination(*agent);
    };
    // An invalid path counts as arrived whatever the other values say, so a caller does not wait
    // forever for an agent that can't go on.
    EXPECT_TRUE(arrived(PathStatus::Invalid, true, 9, true, 1));
    EXPECT_FALSE(arrived(PathStatus::Complete, true, 0, false, 0));
    EXPECT_FALSE(arrived(PathStatus::Complete, false, 1.5f, false, 0));
    EXPECT_FALSE(arrived(PathStatus::Partial, false, 1, true, 0));
    EXPECT_FALSE(arrived(PathStatus::Complete, false, 0.5f, false, 0.01f));
    // A remaining distance equal to the stopping distance is close enough. The path must also be
    // gone and the speed exactly zero, as the two cases before this show.
    EXPECT_TRUE(arrived(PathStatus::Partial, false, 1, false, 0));

    const Bounds low{{0, 0, 0}, {1, 1, 1}};
    const Bounds tall{{-2, -5, 3}, {0.5f, 9, 4}};
    const auto both = BoundsExtensions::CombineBounds(low, tall);
    // X and z span both boxes, but y keeps the first box's range of 0 to 1 despite the second's -5
    // to 9, so the order of arguments matters.
    EXPECT_EQ(both.Min, Vec3(-2, 0, 0));
    EXPECT_EQ(both.Max, Vec3(1, 1, 4));
    // Both lines rise with slope 1 and never meet, so there is no point to return.
    EXPECT_FALSE(GeometryUtils::GetLineIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {2, 3}));
}

TEST_F(StudioSceneTest, ThePreUpdateComesOnceAFrameAndTheScreenDimsAfterAMinute) {
    std::string order;
    // The post-update manager is added first on purpose of the check: "(" must still come before
    // ")" in each frame.
    At().Add<PostUpdateManager>()->OnPostUpdate.Add(this, [&] { order += ')'; });
    At().Add<UpdateManager>()->OnPreUpdate.Add(this, [&] { order += '('; });
    At().Add<ScreenTimeoutManager>();
    RunFor(59);
    EXPECT_THAT(order, StartsWith("()()()"));
    EXPECT_EQ(screen::SleepTimeout(), screen::kNeverSleep);
    RunFor(2);
    EXPECT_EQ(screen::SleepTimeout(), screen::kSystemSleepSetting);
    Tap(Vec2(5, 5));
    EXPECT_EQ(screen::SleepTimeout(), screen::kNeverSleep);
}

TEST_F(StudioSceneTest, ThePoolOfSoundsGrowsAndGetsThemAllBack) {
    const SoundManager::Template source{"sound", [](SceneObject& object) { return object.Add<OneShotAudioSource>(); }};
    const auto sounds = At().Add<SoundManager>(source, source);
    Step();
    for (int i = 0; i < 16; ++i) {
        sounds->PlayClipAtPoint(std::make_shared<AudioClip>("pop", nullptr, 0.5f), {}, 1, 2);
    }
    EXPECT_EQ(FindActive<AudioSource>().size(), 16u);
    RunFor(0.6);
    EXPECT_THAT(FindActive<AudioSource>(), IsEmpty());
    // This count includes inactive sources. The finished ones are still in the scene, switched off
    // for later use and not destroyed.
    EXPECT_EQ(Scenes::World().GetAllInChildren<AudioSource>().size(), 26u);
}

TEST_F(StudioSceneTest, ALastingSingletonDestroysItsDoubleAndIsFoundOnce) {
    struct Keeper : MuSingleton<Keeper> {
        // Set in the constructor, so the flag already holds before the component takes part in the
        // scene.
        Keeper() { LiveAcrossScenes = true; }
        void Count() { ++Calls; }
        int Calls = 0;
    };
    const auto first = At().Add<Keeper>();
    const auto second = At().Add<Keeper>();
    first->Owner().Add<Misc::MurraBehavior>();
    // The calls fall at about 0.1 and 0.6 seconds. The next would come at 1.1, after the
    // cancellation at 0.9, so the count stays at 2.
    SceneComponentExtentions::InvokeMethodRepeating(*first, &Keeper::Count, 0.1f, 0.5f);
    RunFor(0.9);
    SceneComponentExtentions::CancelMethodRepeating(*first, &Keeper::Count);
    RunFor(1);
    EXPECT_EQ(Keeper::Instance()->Calls, 2);
    EXPECT_THAT(Misc::MurraBehavior::FindObjectsOfInterface<Keeper>(), ElementsAre(first));
}

TEST_F(StudioSceneTest, ATriggerIsNoFloatAndItsStateIsReported) {
    const auto animator = At().Add<Animator>();
    animator->AddState("Idle");
    animator->AddState("Shown").OnTrigger("Show").Plays(0.1f).Then("Idle");
    animator->Owner().Add<AnimatorStateTriggerBehaviour>("Shown", "shown");
    std::string heard;
    AnimatorTriggersController triggers(*animator, {{"shown", [&] { heard += "in"; }, [&] { heard += "out"; }}});
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(AnimatorExtensions::TrySetTrigger(animator.get(), AnimatorParameterName::Show));
        // The name exists, but as a trigger, so setting it as a float is refused instead of
        // changing it.
        EXPECT_FALSE(AnimatorExtensions::TrySetFloat(animator.get(), AnimatorParameterName::Show, 0));
        RunFor(0.3);
        // The state plays for 0.1 seconds and so is entered and left in each round. After the
        // first Dispose the second round adds nothing to the text, and disposing again must do no
        // harm.
        triggers.Dispose();
    }
    EXPECT_EQ(heard, "inout");
}

TEST_F(StudioSceneTest, AClipRunsBackwardsAndAFadedTrailGetsItsLengthBack) {
    const auto player = At().Add<ClipPlayer>();
    player->AddClip("open", {.Length = 1});
    bool done = false;
    StartRoutine(*player, AnimationUtil::Play(player, "open", true, 2, [&] { done = true; }));
    const auto particles = At().Add<ParticleSystem>(ParticleStyle{.Lifetime = 10});
    const auto trail = particles->Owner().Add<ParticleTrail>(0.005f);
    ParticleSystemExtensions::StartTrail(*particles);
    ParticleSystemExtensions::FadeTrail(particles);
    // Fading halves the trail's length at once; the original length returns when the fade is over.
    EXPECT_FLOAT_EQ(trail->Lifetime, 0.0025f);
    RunFor(0.4);
    // Played backwards at double speed, the 1-second clip takes 0.5 seconds. After 0.4 it stands
    // at 1 - 0.8 = 0.2, and the callback has not run yet.
    EXPECT_NEAR(player->Clip("open").Time, 0.2, 0.05);
    EXPECT_FALSE(done || particles->IsPlaying());
    EXPECT_EQ(trail->Lifetime, 0.005f);
    RunFor(0.2);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace brim::libs
