/*
 * Runs scenes, components, transforms, tweens, animators and sounds in a live engine world and
 * checks the order and timing of what happens. Hooks and callbacks append words to one shared
 * trail, which is compared after Step or RunFor has moved time on.
 */
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

using namespace testing;

class SceneTest : public test::EngineTest {
protected:
    // The trail is held by shared pointer, so a hook that runs during teardown still has a string
    // to write to, even once the fixture's own members are gone.
    struct Witness : Component {
        explicit Witness(std::shared_ptr<std::string> trail) : Trail(std::move(trail)) {}

        void Awake() override { *Trail += "awake "; }
        void OnEnable() override { *Trail += "on "; }
        void Start() override { *Trail += "start "; }
        void OnDisable() override { *Trail += "off "; }
        void OnDestroy() override { *Trail += "gone"; }

        std::shared_ptr<std::string> Trail;
    };

    const std::shared_ptr<std::string> _trail = std::make_shared<std::string>();
    SceneObject& _object = Scenes::Persistent().AddChild("Object");
};

TEST_F(SceneTest, HeldLoadStandsAtNineTenthsAndUnloadingWaitsForTheFrameToEnd) {
    Scenes::Register(3, "Meadow", [this](SceneObject& root) { root.AddChild("Cow").Add<Witness>(_trail); });
    const auto load = Scenes::LoadAsync(3, LoadSceneMode::Additive);
    // While this is false the load stops short of its last part: a whole second passes, yet
    // Progress stands at 0.9 and the scene doesn't count as loaded.
    load->AllowSceneActivation = false;
    RunFor(1);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_FALSE(Scenes::IsLoaded(3));

    load->AllowSceneActivation = true;
    Step();
    // Holding the object keeps it in memory after the unload, so IsDestroyed can still be asked
    // and a child added.
    const auto cow = Shared(&GetShowing("Meadow/Cow"));
    const auto unloaded = Scenes::UnloadAsync(3);
    EXPECT_FALSE(cow->IsDestroyed());
    Step();

    EXPECT_TRUE(unloaded.IsSucceeded());
    EXPECT_TRUE(cow->IsDestroyed());
    EXPECT_EQ(*_trail, "awake on start off gone");
    cow->AddChild("Calf").Add<Witness>(_trail);  // Harmless, and no leak.
}

// Whoever lets go of what a scene left behind waits for the loads under way, however they end, and only for those.
TEST_F(SceneTest, TheLoadsUnderWayEndWhenTheyCameOrWereDropped) {
    Scenes::Register(3, "Meadow", [](SceneObject&) {});
    Scenes::Register(4, "Pond", [](SceneObject&) {});
    EXPECT_TRUE(Scenes::LoadsUnderWayEnded().IsSucceeded()) << "none under way";

    const auto held = Scenes::LoadAsync(3, LoadSceneMode::Additive);
    held->AllowSceneActivation = false;
    const auto dropped = Scenes::LoadAsync(4, LoadSceneMode::Additive);
    dropped->AllowSceneActivation = false;
    const auto ended = Scenes::LoadsUnderWayEnded();
    RunFor(1);
    EXPECT_TRUE(ended.IsPending());

    Scenes::UnloadAsync(4);
    RunFor(1);
    EXPECT_TRUE(ended.IsPending()) << "the held one is still to come";

    Scenes::LoadAsync(4, LoadSceneMode::Additive)->AllowSceneActivation = false;  // Begun later: not waited for.
    held->AllowSceneActivation = true;
    Step();
    EXPECT_TRUE(ended.IsSucceeded());
}

// The pass over the live components takes no hold of each. One whose hook tears the whole world down leaves the rest
// of the pass harmless: those later in it are taken off but not yet freed, and none of their hooks runs.
TEST_F(SceneTest, UpdateThatDestroysEverythingLeavesTheRestOfThePassHarmless) {
    struct Updated : Component {
        explicit Updated(std::shared_ptr<std::string> trail, bool ends) : Trail(std::move(trail)), Ends(ends) {}

        void Update() override {
            *Trail += Owner().Name() + " ";
            if (Ends) {
                Scenes::DestroyAll();
            }
        }
        void OnDestroy() override { *Trail += "gone "; }

        std::shared_ptr<std::string> Trail;
        bool Ends;
    };
    _object.AddChild("first").Add<Updated>(_trail, true);
    // Weak, so that the expiry checked below shows the component freed by the end of the step.
    std::weak_ptr<Updated> later = _object.AddChild("second").Add<Updated>(_trail, false);

    Step();

    // Both are destroyed, hence "gone" twice, but "second" is missing because its Update never
    // ran.
    EXPECT_EQ(*_trail, "first gone gone ");
    EXPECT_TRUE(later.expired());
}

TEST_F(SceneTest, WorldPositionsSurviveAnchorsScalesAndTurns) {
    // Half the width of 200 plus the offset of 10 puts the child 110 to the right; the scale of
    // 0.5 makes that 55, and the quarter turn points it up the y axis.
    auto& child =
        _object.SetSize({200, 100}).SetLocalScale(0.5f).SetAngle(90).AddChild("Child").Place(anchor::Right, {10, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 55, 0)), 1e-3f);
    EXPECT_LT(glm::distance(child.SetPosition({3, 4, 5}).Position(), Vec3(3, 4, 5)), 1e-3f);
    // Passing true keeps the world position, although the child leaves a scaled and turned parent.
    child.SetParent(Scenes::Persistent(), true);
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 4, 5)), 1e-3f);
}

TEST_F(SceneTest, TweenEndsOnItsTargetOrDiesQuietlyWithItsObject) {
    const auto replaced = tween::MoveTo(_object, {-50, 0}, 1);
    // A new move on the same object ends the earlier one. OutBack overshoots on its way, yet the
    // final position must equal the target exactly.
    Await(tween::MoveTo(_object, {100, 0}, 0.3f, ease::OutBack).Done());
    EXPECT_FALSE(replaced.IsActive());
    EXPECT_EQ(_object.AnchoredPosition(), Vec2(100, 0));

    // Destroying the object settles Done as a success without making the call, which would fail
    // the test.
    const auto doomed = tween::Call(_object, 1, [] { ADD_FAILURE(); }).Done();
    _object.Destroy();
    RunFor(0.1);
    EXPECT_TRUE(doomed.IsSucceeded());
}

TEST_F(SceneTest, AnimatorFollowsItsParametersAndReportsExits) {
    const auto animator = _object.Add<Animator>();
    animator->AddState("Shut").While("IsOpen", false);
    animator->AddState("Opening").While("IsOpen").Plays(0.5f).At(0.2f, [this] { *_trail += "creak "; }).Then("Open");
    animator->AddState("Open");
    animator->AddState("Hiding").OnTrigger("Hide").Plays(0.1f).Then("Shut");
    animator->StateExited.Add(this, [this](const std::string& state) { *_trail += state + " "; });
    Step();

    animator->SetBool("IsOpen", true);
    RunFor(2);
    EXPECT_EQ(*_trail, "Shut creak Opening ");

    // Play leaves Open for Opening; the trigger then leads straight to Hiding, before the 0.2
    // mark, so there is no second creak and no Shut in between. Hiding ends in Shut, which isn't
    // left again and so isn't reported.
    animator->Play("Opening");
    animator->SetBool("IsOpen", false);
    animator->SetTrigger("Hide");
    RunFor(2);
    EXPECT_EQ(*_trail, "Shut creak Opening Open Opening Hiding ");
}

TEST_F(SceneTest, SoundKeepsItsPlaceThroughAPause) {
    const auto source = _object.Add<AudioSource>();
    source->Clip = std::make_shared<AudioClip>("tune", nullptr, 1.0f);
    source->Play();
    // The clip lasts 1 second and paused time doesn't count: after 0.6 + 0.3 = 0.9 it still plays,
    // after 1.1 it has ended.
    RunFor(0.6);
    source->Pause();
    RunFor(5);
    source->UnPause();
    RunFor(0.3);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace brim::engine
