#include "engine/scene/scenes.h"
#include "hud/views/loading_screen_contract.h"
#include "lobby/flow/load_scene_controller.h"
#include "support/controller_test.h"

namespace brim::lobby {
namespace {

constexpr int kScene = 40;

// Remembers how it was last told to show or hide.
class Overlay : public Object, public hud::ILoadingScreenView {
public:
    void SetActive(bool isActive) override { State = isActive ? "shown" : "hidden"; }
    void SetActiveAnimated(bool isActive) override { State = isActive ? "fading in" : "fading out"; }
    bool IsShown() const override { return State == "shown" || State == "fading in"; }
    bool IsCovering() const override { return State != "hidden"; }

    std::string State = "hidden";
};

class LoadSceneTest : public test::ControllerTest {
protected:
    LoadSceneTest() { Application().BindPerRequest<LoadSceneController>(); }

    auto Load() { return Root().CreateAndAddController<LoadSceneController>(kScene); }

    const std::shared_ptr<Overlay> Cover = Provide<Overlay, hud::ILoadingScreenView>();
    int Builds = 0;
};

// A clock of 30 ms steps lets the scene in at one step and answers at the first step that finds it built, so start-up
// and every visit go on a whole number of steps after the load began, however short the frames.
TEST_F(LoadSceneTest, LetsTheSceneInAndAnswersAtTheClocksSteps) {
    Scenes::Register(kScene, "Loaded", [this](SceneObject&) { ++Builds; });
    const auto load = Load();
    EXPECT_EQ(Cover->State, "shown");

    std::vector<int> builtAt;
    int answeredAt = 0;
    for (int ms = 10; ms <= 200 && load.IsPending(); ms += 10) {
        Step(TimeSpan::FromMilliseconds(10));
        if (Builds > 0 && builtAt.empty()) {
            builtAt.push_back(ms);
        }
        answeredAt = ms;
    }
    EXPECT_EQ(builtAt, std::vector{30});
    EXPECT_EQ(answeredAt, 60);
    EXPECT_TRUE(Scenes::IsLoaded(kScene));
    ASSERT_FALSE(load.IsPending());
    EXPECT_TRUE(load.Result().IsCompleted());
    EXPECT_EQ(Cover->State, "fading out");
}

// Behind the overlay nothing moves: between the clock's steps the loop may sleep, and the next frame is due at the
// clock's next step, not at once.
TEST_F(LoadSceneTest, BetweenTheClocksStepsTheLoopSleeps) {
    Scenes::Register(kScene, "Loaded", [this](SceneObject&) { ++Builds; });
    const auto load = Load();
    const auto dueAfter = [this](int ms) {
        Step(TimeSpan::FromMilliseconds(ms));
        return Runtime::Current().NextFrameDue();
    };
    EXPECT_EQ(dueAfter(10), TimeSpan::FromMilliseconds(20)) << "waiting to let the scene in";
    EXPECT_EQ(dueAfter(20), TimeSpan::FromMilliseconds(30)) << "let in, waiting to answer";
    EXPECT_EQ(Builds, 1);
    Step(TimeSpan::FromMilliseconds(30));
    EXPECT_FALSE(load.IsPending());
}

TEST_F(LoadSceneTest, ABrokenSceneFailsAtTheNextStepAndOneUnloadedFirstLeavesTheLoadWaitingWithTheLoopAsleep) {
    Scenes::Register(kScene, "Loaded", [this](SceneObject&) {
        ++Builds;
        throw IOException("The scene's art is missing");
    });
    const auto broken = Load();
    RunFor(0.1);
    ASSERT_FALSE(broken.IsPending());
    EXPECT_TRUE(broken.Error());

    const auto dropped = Load();
    Scenes::UnloadAsync(kScene);
    RunFor(1);
    EXPECT_EQ(Builds, 1);
    EXPECT_TRUE(dropped.IsPending());
    EXPECT_EQ(Cover->State, "shown");
    EXPECT_EQ(Runtime::Current().NextFrameDue(), std::nullopt) << "the clock stops with the load it was waiting for";
}

}  // namespace
}  // namespace brim::lobby
