#include "core/failure_notice.h"
#include "core/launch_date_service.h"
#include "core/scene_index.h"
#include "core/timer_service.h"
#include "engine/audio/mixer.h"
#include "engine/core/type_name.h"
#include "engine/data/json.h"
#include "frame/local_storage.h"
#include "frame/service.h"
#include "net/account/game_session.h"
#include "net/account/user_data_contract.h"
#include "net/http/proxy_service.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "startup/features/game_features_config.h"
#include "support/game_test.h"

namespace brim::startup {
namespace {

using namespace testing;
using StartUpTest = test::GameTest;

TEST_F(StartUpTest, FirstLaunchWaitsForTheTermsAndTheNextDoesNot) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsShowing("Bootstrap"); }));
    Screenshot("splash");
    WaitFor("TermsPopup");
    RunFor(5);
    Screenshot("terms");
    EXPECT_FALSE(Scenes::IsLoaded(core::SceneIndex::Base));

    RunToMainScene();
    EXPECT_GT(Get<progress::IPacksModel>()->PacksCollected(), 0);
    const auto firstLaunch = Get<core::ILaunchDateService>()->FirstLaunchDate();

    RestartEngine();
    Launch();
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded(core::SceneIndex::Base); }));
    EXPECT_EQ(Get<core::ILaunchDateService>()->FirstLaunchDate(), firstLaunch);
}

TEST_F(StartUpTest, ServerCopyWinsOnlyWhenItHasSeenMoreSaves) {
    Play();
    EXPECT_TRUE(Get<net::GameSession>()->IsLoggedIn());
    const auto relaunchWithServerCopy = [this](double coins, double savesAhead) {
        const auto record = Get<progress::ILocalPlayerProgressDataService>()->ProgressData();
        const auto copy = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(record));
        copy->GameWealth.PaidCoins.Amount = coins;
        copy->CachedId += savesAhead;
        Await(Get<net::IUserDataService>()->SaveUserData(copy, {}));
        QuitAndPlayAgain();
        return Get<progress::ICoinsModel>()->CoinsCollected();
    };

    EXPECT_NE(relaunchWithServerCopy(7777, 0), 7777);
    EXPECT_EQ(relaunchWithServerCopy(8888, 100), 8888);
}

TEST_F(StartUpTest, FailingServiceIsToldOnScreenAndTheOverlayLifts) {
    struct Broken : frame::IGameService {
        Task<> Initialize(std::stop_token) override { throw IOException("The well is dry"); }
    };
    Launch();
    Application().Bind<frame::IGameService>().To<Broken>();
    WaitFor("TermsPopup");
    Tap("Accept");

    WaitFor("SystemNotice");

    Screenshot("start-up-failure");
    EXPECT_THAT(TextsOnScreen(), Contains("The well is dry"));
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("The game could not start")));

    // The way on is a new start, with nothing of this one left over.
    Tap("SystemNotice/Try again");
    EXPECT_TRUE(core::IsStartAgainRequested());
    EXPECT_TRUE(Runtime::Current().IsQuitting());
    QuitAndPlayAgain();
    EXPECT_FALSE(core::IsStartAgainRequested());
    EXPECT_TRUE(Scenes::IsLoaded(core::SceneIndex::Base));
}

// Services start one after another in the order in which they are bound.
TEST_F(StartUpTest, ServicesStartInTheirOrder) {
    Launch();
    WaitFor("TermsPopup");
    const auto namesOf = [](const auto& services) {
        std::vector<std::string> names;
        for (const auto& service : services) {
            const auto& object = *service;
            names.push_back(SimpleName(typeid(object)));
        }
        return names;
    };

    EXPECT_THAT(
        namesOf(Application().ResolveAll<frame::IService>()),
        ElementsAre("TimerService", "AnalyticsForCampaignsService", "IronSourceService", "LaunchDateService",
                    "LocalPlayerProgressDataService", "EconomicService", "TargetFrameRateService", "ProxyService",
                    "AdvertisingIdProviderService", "RestoreUserSessionService", "EventStreamService",
                    "AppsFlyerService", "AnalyticsService", "BrazeService", "VotingService", "StyleMyTileService"));
    EXPECT_THAT(namesOf(Application().ResolveAll<frame::IGameService>()),
                ElementsAre("SegmentFeaturesService", "ZizaRiriRegularService", "ZizaRiriReskinService",
                            "VododEzerUervice", "VododEzeruV2Service", "HalloweenService", "HomesteadService",
                            "KibanaService", "LocalNotificationsService"));
}

TEST_F(StartUpTest, StoredSwitchesAreInForceOffline) {
    Offline = true;
    Launch();
    const auto storage = Get<frame::ILocalStorage>();
    storage->SetData(kGameFeaturesConfigKey,
                     GameFeaturesConfig{{"a", {9, false}}, {"b", {2, false}}, {"c", {10, true}}, {"d", {10, false}}});
    storage->SetData("GameSettings_IsMusicMuted", true);
    storage->SetData("targetFrameRate", 30);
    storage->SetData<std::string>("ProxyService_ProxyIp", "not an address");

    ASSERT_TRUE(RunUntil([] { return IsShowing("TermsPopup"); }));

    using enum core::GameFeature;
    EXPECT_THAT(Get<net::GameSession>()->Features(), ElementsAre(StyleMyTile, Homestead, LuckyStar, FakeVoting,
                                                                 LuckyStarV2, ZizaRiriRegular, ZizaRiriReskin));
    EXPECT_TRUE(Mixer::Current().IsMusicMuted());
    EXPECT_EQ(Runtime::Current().TargetFrameRate, 30);
    EXPECT_FALSE(Get<net::IProxyService>()->Enabled());
    EXPECT_EQ(storage->GetData<std::string>("ProxyService_ProxyIp"), "");
}

TEST_F(StartUpTest, SlowDeviceSettlesOnThirtyFramesAndTheTickComesEachSecond) {
    Launch();
    WaitFor("TermsPopup");
    int ticks = 0;
    Get<core::ITimerService>()->OnUpdate.Add(this, [&ticks] { ++ticks; });

    for (int frame = 0; frame < 1200; ++frame) {
        Step(TimeSpan::FromMilliseconds(100));
    }

    EXPECT_EQ(ticks, 120);
    EXPECT_EQ(Get<frame::ILocalStorage>()->GetData<int>("targetFrameRate"), 30);
    EXPECT_EQ(Runtime::Current().TargetFrameRate, 30);
}

}  // namespace
}  // namespace brim::startup
