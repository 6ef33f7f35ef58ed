#include "core/scene_index.h"
#include "engine/time/timer.h"
#include "frame/service.h"
#include "net/account/game_session.h"
#include "net/rpc/communication_pause.h"
#include "progress/models/resource_models.h"
#include "startup/chain/root_controller.h"
#include "support/game_test.h"
#include "support/scripted_server.h"
#include "support/slow_server.h"
#include "voting/core/voting_service_contract.h"

namespace brim::startup {
namespace {

using namespace testing;

// Against a server that fails, the game starts as it does offline, and in the time that the clock of the run allows.
class FailingServerTest : public test::GameTest {
protected:
    FailingServerTest() {
        for (const auto* failure :
             {"HTTP request", "Can't download", "Error during ip request", "Broken API response", "API response from",
              "Can't send analytics event", "Incorrect input json", "Failed to deserialize object"}) {
            TolerateErrors(failure);
        }
    }

    static bool IsPlaying() {
        return Scenes::IsLoaded(core::SceneIndex::Base) && !Scenes::IsLoaded(core::SceneIndex::Loader) &&
               !IsShowing("LoadingScreenView");
    }

    // A first launch: the terms in at most 15 s, and play in at most 15 s after the player accepts them.
    void PlayFirstLaunch(double secondsOnTheTerms = 0) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return IsShowing("TermsPopup"); }, 15));
        RunFor(secondsOnTheTerms);
        Tap("Accept");
        ASSERT_TRUE(RunUntil(IsPlaying, 15));
        EXPECT_EQ(Get<net::GameSession>()->UserId(), "-1");            // The placeholder of a player without a login.
        EXPECT_GT(Get<progress::IPacksModel>()->PacksCollected(), 0);  // The start energy, as offline.
    }

    void PlayAgain() {
        RestartEngine();
        Launch();
        ASSERT_TRUE(RunUntil(IsPlaying, 15));
    }
};

// A server that answers every request the same way; no answer is one whose port is closed.
struct BadServer {
    std::string Name;
    std::optional<std::string> Body;
    int Status = 200;
    std::string Type = "text/html";
};

class BadServerTest : public FailingServerTest, public WithParamInterface<BadServer> {};

TEST_P(BadServerTest, LeavesTheGameAsOffline) {
    std::optional<test::ScriptedServer> server;
    if (GetParam().Body) {
        server.emplace().AnswerEveryRequest(*GetParam().Body, GetParam().Status, GetParam().Type);
        ServerUrl = server->BaseUrl();
    } else {
        ServerUrl = test::ScriptedServer().BaseUrl();
    }
    PlayFirstLaunch();
    PlayAgain();
    if (server) {
        EXPECT_THAT(server->TakeRequests(), Contains(HasSubstr("/registration/register/android")));
    }
}

INSTANTIATE_TEST_SUITE_P(All, BadServerTest,
                         Values(BadServer{"Garbage", "<html>Under maintenance"},
                                BadServer{"Status500", "<html>Internal Server Error", 500},
                                BadServer{"Status500WithJson", "{}", 500, "application/json"},
                                BadServer{"Refusal", std::nullopt}),
                         [](const auto& info) { return info.param.Name; });

// Each time-out costs the player ten seconds. One of them is enough to pause the calls that would have followed.
TEST_F(FailingServerTest, AServerThatStallsCostsALaunchOneTimeOut) {
    test::StallingServer server;
    ServerUrl = server.BaseUrl();
    HeldWorkers = server.Held();
    // Reports, the address that they carry and log batches go out on their own, and hold nobody up.
    const auto gameCalls = [&server] {
        auto requests = server.Requests();
        std::erase_if(requests, [](const std::string& request) {
            return request.find("/analytics/") != std::string::npos || request.ends_with("/push_logs") ||
                   request == "GET /ip";
        });
        return requests;
    };

    // Long enough on the terms for the pause to have passed, so that the update check waits out its time-out too.
    PlayFirstLaunch(31);
    EXPECT_THAT(gameCalls(), ElementsAre("GET /config/features.json", "GET /config/store-versions.json"));

    PlayAgain();
    EXPECT_THAT(gameCalls(), SizeIs(3));
    EXPECT_EQ(gameCalls().back(), "GET /config/features.json");
    EXPECT_EQ(Get<net::GameSession>()->UserId(), "-1");
}

// A server that answers every call, each in half the time-out, never pauses the calls: the launch's calls in a row
// must not add up to more than the player is kept waiting.
TEST_F(FailingServerTest, AServerThatAnswersSlowlyLetsALaunchPlayInTime) {
    const test::SlowServer slow(TimeSpan::FromSeconds(5));
    Server.emplace(localserver::LocalServer::Options{
        .DataFolder = DataFolder() / "server", .Settings = ServerSettings, .Witness = slow.Witness()});
    HeldWorkers = slow.Held();
    PlayFirstLaunch();
    // The launch's time ran out, not the server's: its calls go on.
    EXPECT_FALSE(Get<net::CommunicationPause>()->IsPaused());
    PlayAgain();
}

// Only the waits on the server spend the launch's allowance: a device that is slow at its own work still finds a
// healthy server, and the launch logs in.
TEST_F(FailingServerTest, ALaunchSlowAtItsOwnWorkStillLogsIn) {
    struct SlowToStart : frame::IService {
        Task<> Initialize(std::stop_token) override { co_await Delay(RootController::kServerAllowance * 1.5); }
    };
    Launch();
    Application().Bind<frame::IService>().To<SlowToStart>();
    ASSERT_TRUE(RunUntil([] { return IsShowing("TermsPopup"); }, 30));
    Tap("Accept");
    ASSERT_TRUE(RunUntil(IsPlaying, 15));
    EXPECT_NE(Get<net::GameSession>()->UserId(), "-1");
    EXPECT_TRUE(RunUntil([this] { return Get<voting::IVotingService>()->IsActive(); }, 1));
}

}  // namespace
}  // namespace brim::startup
