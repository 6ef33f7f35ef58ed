#include <set>

#include "core/scene_index.h"
#include "frame/controllers/scene_context.h"
#include "homestead/scene/trail_navigation.h"
#include "homestead/scene/trail_tile_state_provider.h"
#include "support/homestead_test.h"
#include "voting/core/voting_constants.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::startup {
namespace {

using namespace testing;
using voting::TrailTileStatus;

class SceneInstallersTest : public test::HomesteadTest {
protected:
    SceneInstallersTest() { ServerSettings.Gifts.clear(); }

    static Container& Scene() { return *frame::SceneContextProvider::Container(); }

    // Those of the classes that the current scene binds itself, in the order of their bindings.
    static std::vector<std::string> BoundAmong(const std::set<std::string>& classes) {
        std::vector<std::string> bound;
        for (const auto& each : Scene().Bound()) {
            if (classes.contains(each.Name())) {
                bound.push_back(each.Name());
            }
        }
        return bound;
    }

    // Each scene with game play has the trail's tile states of its own, and a way on for a tap on a tile of each
    // status.
    static void ExpectTheTrailTileStates() {
        EXPECT_THAT(BoundAmong({"TrailTileStateProvider", "IdleTileState", "PendingTrailTileState",
                                "ReadyTrailTileState", "CompletedTrailTileState"}),
                    ElementsAre("TrailTileStateProvider", "IdleTileState", "PendingTrailTileState",
                                "ReadyTrailTileState", "CompletedTrailTileState"));
        constexpr std::array kStatuses{TrailTileStatus::Idle, TrailTileStatus::Pending, TrailTileStatus::Ready,
                                       TrailTileStatus::Completed};
        const auto provider = Scene().Resolve<homestead::ITrailTileStateProvider>();
        std::vector<TrailTileStatus> ways;
        for (const auto& strategy : Scene().ResolveAll<homestead::INavigateToStrategy>()) {
            ways.push_back(strategy->TrailTileStatus());
        }
        EXPECT_THAT(ways, ElementsAreArray(kStatuses));
        for (const auto status : kStatuses) {
            const auto state = provider->GetTrailTileStateByStatus(status);
            ASSERT_TRUE(state) << static_cast<int>(status);
            EXPECT_EQ(state->TrailTileStatus(), status);
        }
    }
};

// The main scene binds the features after the lobby and the tile screen in this order: Homestead's entry points, the
// campaigns' entry points, Style My Tile, what Homestead's scenes share, the campaigns' states, their widgets; the
// trail's tile states come last, with what every scene with game play binds.
TEST_F(SceneInstallersTest, TheMainSceneBindsItsFeaturesInTheirOrder) {
    Play();
    ASSERT_EQ(Scenes::ActiveIndex(), core::SceneIndex::MainGame);
    const std::vector<std::string> order{"HomesteadWidgetController",        "HalloweenBannerController",
                                         "SmtProgressRewardController",      "HomesteadAnalyticsMissionTokensBank",
                                         "CrmCampaignHandleStateController", "VododEzeruV2WidgetController",
                                         "HalloweenWidgetController",        "TrailTileStateProvider"};
    EXPECT_THAT(BoundAmong({order.begin(), order.end()}), ElementsAreArray(order));
}

TEST_F(SceneInstallersTest, EverySceneWithGamePlayHasTheTrailTileStates) {
    EnterHomestead();
    ASSERT_EQ(Scenes::ActiveIndex(), core::SceneIndex::Homestead);
    {
        SCOPED_TRACE("Homestead");
        ExpectTheTrailTileStates();
    }

    Homestead()->MarkTutorialCompleted();
    for (const auto* step :
         {voting::VotingWidgetTutorialController::StepPrefKey, "VotingOtherTutorial_Intro",
          "VotingOtherTutorial_Select", voting::VotingConstants::TutorialVoteReceivedIndicatorStep}) {
        Get<frame::ILocalStorage>()->SetData(step, true);
    }
    Tap("BackButton/back");
    WaitFor("MapsOverviewScreen");
    ASSERT_EQ(Scenes::ActiveIndex(), core::SceneIndex::MainGame);
    {
        SCOPED_TRACE("main");
        ExpectTheTrailTileStates();
    }

    Tap("VotingWidget/Vote");
    WaitFor("VotingOtherPairView");
    ASSERT_EQ(Scenes::ActiveIndex(), core::SceneIndex::VotingOthers);
    SCOPED_TRACE("voting");
    ExpectTheTrailTileStates();
}

}  // namespace
}  // namespace brim::startup
