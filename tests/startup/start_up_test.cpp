#include <sys/stat.h>

#include "core/failure_notice.h"
#include "core/launch_date_service.h"
#include "core/reward_model.h"
#include "core/scene_index.h"
#include "core/timer_service.h"
#include "engine/anim/tween.h"
#include "engine/async/background.h"
#include "engine/audio/mixer.h"
#include "engine/core/scope_guard.h"
#include "engine/core/type_name.h"
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/gfx/screen.h"
#include "engine/kit/theme.h"
#include "engine/text/font.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "frame/local_storage.h"
#include "frame/logging/log_config.h"
#include "frame/logging/logger.h"
#include "frame/logging/trace_hall_target.h"
#include "frame/service.h"
#include "frame/tools/murra_ad_identifier_util.h"
#include "homestead/service/homestead_service_contract.h"
#include "liveops/crm/crm_campaign_contract.h"
#include "lobby/flow/save_user_data_command.h"
#include "lobby/sharing/share_views.h"
#include "net/account/game_session.h"
#include "net/account/user_data_contract.h"
#include "net/features/game_features_config.h"
#include "net/http/proxy_service.h"
#include "platform/advertising_identity.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "progress/store/progress_data_service.h"
#include "services/analytics/analytics_for_campaign.h"
#include "services/notifications/notification_contract.h"
#include "startup/chain/server_copy_takeover.h"
#include "support/game_test.h"
#include "support/player_test.h"
#include "support/windows.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::startup {
namespace {

using namespace testing;
using StartUpTest = test::GameTest;

// What a request would tell about whoever sent it, with a compressed body opened.
std::string EverythingIn(const localserver::Request& request) {
    std::string text = request.Method + " " + request.Path + "\n";
    for (const auto& [name, value] : request.Query) {
        text += name + "=" + value + "\n";
    }
    for (const auto& [name, value] : request.Headers) {
        text += name + ": " + value + "\n";
    }
    return text + (request.Header("content-encoding") == "gzip"
                       ? codec::Decompress(request.Body, codec::Compression::Gzip)
                       : request.Body);
}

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

// The splash stays up for a tenth of a second of game time, however many frames that takes, before the loader comes.
TEST_F(StartUpTest, SplashHandsOverToTheLoaderAfterATenthOfASecond) {
    Launch();
    const auto frame = TimeSpan::FromMilliseconds(10);
    while (!Scenes::IsLoaded(core::SceneIndex::Loader) && game_clock::GameTime() < TimeSpan::FromSeconds(1)) {
        Step(frame);
    }
    const auto handedOver = game_clock::GameTime();
    EXPECT_GE(handedOver, TimeSpan::FromMilliseconds(100));
    EXPECT_LE(handedOver, TimeSpan::FromMilliseconds(100) + frame * 3);
}

// On a first launch the server may hear of the game before the terms are accepted, but not of the device or the
// player: no registration, no login, no session, no identifier of the device. Only the feature switches are fetched;
// even the page that tells the device's address waits.
TEST_F(StartUpTest, NothingNamesTheDeviceOrThePlayerToTheServerBeforeTheTermsAreAccepted) {
    std::mutex mutex;
    std::vector<localserver::Request> requests;
    Server.emplace(localserver::LocalServer::Options{.DataFolder = DataFolder() / "server",
                                                     .Witness = [&](const localserver::Request& request) {
                                                         const std::scoped_lock lock(mutex);
                                                         requests.push_back(request);
                                                     }});
    const auto take = [&] {
        thread_pool::WaitUntilIdle(20'000);
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    };
    const auto naming = [](const std::vector<localserver::Request>& requests, const std::vector<std::string>& ids) {
        std::vector<std::string> named;
        for (const auto& request : requests) {
            const auto text = EverythingIn(request);
            if (request.Path.starts_with("/registration/") || request.Path.starts_with("/auth/") ||
                request.Headers.contains("sessiontoken") ||
                std::ranges::any_of(ids, [&](const auto& id) { return text.find(id) != text.npos; })) {
                named.push_back(request.Method + " " + request.Path);
            }
        }
        return named;
    };

    platform::AdvertisingIdentity::Current() = {true, {{"advertising-7"}}};
    Launch();
    WaitFor("TermsPopup");
    RunFor(30);  // Long enough for a batch of the log, and for anything else that starts on its own.
    const std::vector<std::string> ids = {platform::Device::Current().UniqueIdentifier(),
                                          frame::MurraAdIdentifierUtil::GetAdvertisingIdentifier()};
    ASSERT_THAT(ids, Each(SizeIs(Gt(8))));
    const auto pathsOf = [](const std::vector<localserver::Request>& requests) {
        std::vector<std::string> paths;
        for (const auto& request : requests) {
            paths.push_back(request.Method + " " + request.Path);
        }
        return paths;
    };
    const auto beforeAccept = take();
    const auto paths = pathsOf(beforeAccept);
    EXPECT_THAT(naming(beforeAccept, ids), IsEmpty()) << "before Accept: " << testing::PrintToString(paths);
    EXPECT_THAT(paths, Each(Eq("GET /config/features.json")));

    RunToMainScene();
    RunFor(6);
    const auto afterAccept = take();
    EXPECT_THAT(naming(afterAccept, ids), IsSupersetOf({"POST /registration/register/android", "POST /auth/login",
                                                        "GET /voting/homestead-1/user-progress", "POST /push_logs"}));
    EXPECT_THAT(pathsOf(afterAccept), Contains("GET /ip"));
}

// The save, the device's identifier and the server's journals name the player. Each file is the user's alone, and
// each folder too, whatever the user's mask; a file that an earlier version left open is closed at its next use.
TEST_F(StartUpTest, WhatTheGameAndItsServerWriteIsTheUsersAlone) {
    const auto usersMask = umask(022);
    const ScopeGuard restoreMask([usersMask] { umask(usersMask); });
    namespace fs = std::filesystem;
    const auto modesInDataFolder = [this] {
        thread_pool::WaitUntilIdle(20'000);
        std::map<std::string, std::string> modes;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            modes[fs::relative(entry.path(), DataFolder())] = fmt::format(
                "{} {:o}", entry.is_directory() ? "folder" : "file", static_cast<int>(entry.status().permissions()));
        }
        return modes;
    };
    const auto isPrivate = Pair(_, AnyOf("folder 700", "file 600"));
    ServerSettings.SegmentValues["LogLevel"] = {{"logLevel", 8}};  // So that the log reaches the server's telemetry.

    Play();
    Get<tiles::IPhotoshootHelper>()->SavePhotoForSharing();
    RunFor(12);
    const auto modes = modesInDataFolder();
    for (const auto* written :
         {"device-id", "preferences", "preferences/preferences.db", "Icons", "Icons/share.png", "server",
          "server/server.db", "server/analytics.jsonl", "server/client_logs.jsonl", "server/telemetry.jsonl"}) {
        EXPECT_TRUE(modes.contains(written)) << written;
    }
    EXPECT_THAT(modes, Each(isPrivate));

    for (const auto* opened : {"device-id", "server/analytics.jsonl", "server/telemetry.jsonl"}) {
        fs::permissions(DataFolder() / opened, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    }
    QuitAndPlayAgain();
    RunFor(12);
    EXPECT_THAT(modesInDataFolder(), Each(isPrivate));
}

TEST_F(StartUpTest, ServerCopyWinsOnlyWhenItHasSeenMoreSavesSinceTheCopyBothCameFrom) {
    Play();
    EXPECT_TRUE(Get<net::GameSession>()->IsLoggedIn());
    // Another device, that read the copy that this one last wrote, writes its own.
    const auto relaunchWithServerCopy = [this](double coins, double savesAhead) {
        const auto record = Get<progress::ILocalPlayerProgressDataService>()->ProgressData();
        EXPECT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record, {})));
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

// The device keeps its id but loses its save, and its launch cannot read the server's copy.
class ReinstallTest : public test::PlayerTest {
protected:
    ReinstallTest() {
        TolerateErrors("|JsonFormatter|");
        TolerateErrors("|ApiRequestManager|");
        TolerateErrors("|HttpService|");
    }

    progress::PlayerProgressData& Record() const {
        return *Get<progress::ILocalPlayerProgressDataService>()->ProgressData();
    }

    std::shared_ptr<progress::PlayerProgressData> ServerCopy() {
        const auto reply = Await(Get<net::IUserDataService>()->GetUserData({}));
        return reply ? reply->userData : nullptr;
    }
};

// However often the fresh start saves, even more often than the copy was written, it never replaces the copy.
TEST_F(ReinstallTest, AFreshStartThatMissedTheServerCopyNeverWritesOverIt) {
    PlayWithoutTutorial(15);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(
                          Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {}))
                    ->isSuccess);
    const double copySaves = ServerCopy()->CachedId;

    RestartEngine();
    std::filesystem::remove_all(DataFolder() / "preferences");
    Server->SetFault(localserver::LocalServer::Fault::Stall, "/player/get-user-data");
    Play();  // Once the call has timed out.
    Server->SetFault(localserver::LocalServer::Fault::None);
    ASSERT_TRUE(Record().TutorialActive);
    ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen(); }));
    for (int move = 0; IsOnTileScreen(); ++move) {
        ASSERT_LT(move, 500) << "the first tile never ends";
        if (const auto* asked = FindShowing("FakeButton")) {
            TapUncovered(*asked);
        } else if (!MakeTileMove()) {
            RunFor(0.2);
        }
    }
    RunFor(31);  // The calls that follow a time-out wait this long.
    EXPECT_LT(Record().StarsCollected, 15);
    Record().CachedId = copySaves + 5;  // As after a few more tiles.
    Get<progress::IGameModel>()->SaveUserData();
    EXPECT_FALSE(Await(Get<net::IUserDataService>()->SaveUserData(
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {})));
    EXPECT_EQ(ServerCopy()->StarsCollected, 15);
    EXPECT_TRUE(core::IsStartAgainRequested());

    QuitAndPlayAgain();
    WaitFor("SystemNotice");
    EXPECT_THAT(TextsOnScreen(), Contains(ServerCopyTakeover::kNotice));
    EXPECT_EQ(Record().StarsCollected, 15);
    EXPECT_FALSE(Record().TutorialActive);
    EXPECT_EQ(ServerCopy()->StarsCollected, 15);
}

// An older game, which names no copies, reinstalled with the device's id on a launch that could not read the copy,
// sends its fresh start after more saves than the copy has seen.
TEST_F(ReinstallTest, AnOlderGamesFreshStartNeverReplacesTheCopyOfAGameThatNamesCopies) {
    PlayWithoutTutorial(15);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(
                          Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {}))
                    ->isSuccess);
    const Json fresh = {
        {"userData", {{"CachedId", ServerCopy()->CachedId + 50}, {"StarsCollected", 3}, {"TutorialActive", true}}}};
    const auto reply = platform::HttpClient().Send({platform::HttpMethod::Post,
                                                    Server->BaseUrl() + "player/set-user-data",
                                                    {{"sessionToken", *Get<net::GameSession>()->TokenText()}},
                                                    {{fresh.dump(), "application/json"}}});
    EXPECT_EQ(reply.StatusCode, 409);

    QuitAndPlayAgain();
    EXPECT_EQ(Record().StarsCollected, 15);
    EXPECT_FALSE(Record().TutorialActive);
    EXPECT_EQ(ServerCopy()->StarsCollected, 15);

    // That install is brought up to this game: its record, of unknown origin, has saved more often than the copy.
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    progress->UpdateProgress(FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(fresh["userData"].dump()),
                             true);
    progress->SaveProgress();
    progress->FlushProgress();
    ASSERT_FALSE(Record().ServerCopyId);
    QuitAndPlayAgain();
    EXPECT_EQ(Record().StarsCollected, 15);
    EXPECT_FALSE(Record().TutorialActive);
    WaitFor("SystemNotice");
    EXPECT_THAT(TextsOnScreen(), Contains(ServerCopyTakeover::kNotice));
    Get<progress::IGameModel>()->SaveUserData();
    RunFor(1);
    EXPECT_EQ(ServerCopy()->StarsCollected, 15);
}

// The server stores a write whose answer is lost; the game plays on, and is killed before it writes again.
TEST_F(ReinstallTest, AKillAfterAWriteWhoseAnswerWasLostKeepsTheDevicesLaterProgressAndSyncsIt) {
    PlayWithoutTutorial(5);
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(progress->ProgressData(), {})));
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/player/set-user-data");
    EXPECT_FALSE(Await(Get<net::IUserDataService>()->SaveUserData(progress->ProgressData(), {})));
    Server->SetFault(localserver::LocalServer::Fault::None);
    Get<progress::IStarsModel>()->AddStars(2, false);
    progress->FlushProgress();

    KillAndPlayAgain();
    EXPECT_EQ(Record().StarsCollected, 7);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {})));
    EXPECT_EQ(ServerCopy()->StarsCollected, 7);
}

// A new player's first write is stored and its answer lost, and the game is killed before it hears of the copy.
TEST_F(ReinstallTest, ANewPlayerKilledBeforeItsFirstWriteWasAnsweredKeepsItsLaterProgressAndSyncsIt) {
    Server.emplace(localserver::LocalServer::Options{.DataFolder = DataFolder() / "server"});
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/player/set-user-data");
    PlayWithoutTutorial(5);
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    EXPECT_FALSE(Await(Get<net::IUserDataService>()->SaveUserData(progress->ProgressData(), {})));
    Server->SetFault(localserver::LocalServer::Fault::None);
    ASSERT_TRUE(ServerCopy());
    ASSERT_EQ(ServerCopy()->StarsCollected, 5);
    ASSERT_EQ(Record().ServerCopyId, "");
    Get<progress::IStarsModel>()->AddStars(2, false);
    progress->FlushProgress();

    KillAndPlayAgain();
    EXPECT_EQ(Record().StarsCollected, 7);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {})));
    EXPECT_EQ(ServerCopy()->StarsCollected, 7);
}

// A new player's first write is stored and its answer lost, and the game is killed before its own write of the record
// has reached the file: the file holds the record as it was before, and the server's copy holds all of it and more.
TEST_F(ReinstallTest, ANewPlayerKilledBeforeItsFirstWriteReachedTheFileComesBackWithTheCopyOfThatWrite) {
    Server.emplace(localserver::LocalServer::Options{.DataFolder = DataFolder() / "server"});
    PlayWithoutTutorial(5);
    RunFor(3);
    ASSERT_FALSE(ServerCopy());
    ASSERT_EQ(Record().ServerCopyId, "");
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/player/set-user-data");
    Get<progress::IStarsModel>()->AddStars(2, false);
    Get<progress::IGameModel>()->SaveUserData();
    const auto write = Get<net::IUserDataService>()->SaveUserData(
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {});
    // Well within the tenth of a second that the device's own write waits.
    for (int step = 0; step < 50 && write.IsPending(); ++step) {
        Step(TimeSpan::FromMilliseconds(1));
    }
    ASSERT_FALSE(write.IsPending());
    ASSERT_FALSE(write.Result());
    Server->SetFault(localserver::LocalServer::Fault::None);

    KillAndPlayAgain();
    EXPECT_EQ(Record().StarsCollected, 7);
    RunFor(1);
    EXPECT_FALSE(IsShowing("SystemNotice")) << "the copy is the record's own";
    Get<progress::IStarsModel>()->AddStars(1, false);
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData(), {})));
    EXPECT_EQ(ServerCopy()->StarsCollected, 8);
}

// Another device on the account has written a copy of the save with more play in it since the copy that both had.
class GiveWayTest : public ReinstallTest {
protected:
    static constexpr int kOtherStars = 40;
    static constexpr double kOtherCoins = 4321;

    // With this device's record stored on the server just before.
    void WriteAnotherDevicesCopy() {
        const auto record = Get<progress::ILocalPlayerProgressDataService>()->ProgressData();
        ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(record, {}))->isSuccess);
        const auto other = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(*record));
        other->StarsCollected = kOtherStars;
        other->GameWealth.PaidCoins.Amount = kOtherCoins;
        other->CachedId += 100;
        ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(other, {}))->isSuccess);
    }

    // Plays on and saves, as leaving a tile does; the device's own write reaches the file before the server answers,
    // as it does over a network.
    void PlayOnAndSave() {
        Get<progress::IStarsModel>()->AddStars(1, false);
        Get<lobby::SaveUserDataCommand>()->Execute({});
        Get<progress::ILocalPlayerProgressDataService>()->FlushProgress();
    }

    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }

    void ExpectTheOtherDevicesCopyAndTheNotice(const std::string& picture = {}) {
        WaitFor("SystemNotice");
        if (!picture.empty()) {
            Screenshot(picture);
        }
        EXPECT_THAT(TextsOnScreen(), Contains(ServerCopyTakeover::kNotice));
        // Beneath the balances, which stay in sight.
        EXPECT_LT(DrawnRect(GetShowing("SystemNotice"))->Max.y, DrawnRect(GetShowing("TopPanelView/Bar"))->Min.y);
        EXPECT_EQ(Record().StarsCollected, kOtherStars);
        EXPECT_EQ(Coins(), kOtherCoins);
    }
};

struct NextLaunch {
    std::string Name;
    bool IsAfterAKill;

    friend void PrintTo(const NextLaunch& launch, std::ostream* out) { *out << launch.Name; }
};

class GiveWayAndLaunchTest : public GiveWayTest, public WithParamInterface<NextLaunch> {};

// The save is refused, and the copy wins: the game starts again from it at once, and so does a launch after a kill
// in that moment; both say so, and the copy is the device's own from then on.
TEST_P(GiveWayAndLaunchTest, ASaveThatGivesWayStartsTheGameAgainFromTheServersCopyAndSaysSo) {
    PlayWithoutTutorial(12);
    WriteAnotherDevicesCopy();
    PlayOnAndSave();
    ASSERT_TRUE(RunUntil([] { return Runtime::Current().IsQuitting(); }));
    EXPECT_TRUE(core::IsStartAgainRequested());

    GetParam().IsAfterAKill ? KillAndPlayAgain() : QuitAndPlayAgain();
    ExpectTheOtherDevicesCopyAndTheNotice(GetParam().IsAfterAKill ? "" : "server-copy-notice");
    PlayOnAndSave();
    RunFor(3);
    EXPECT_EQ(ServerCopy()->StarsCollected, kOtherStars + 1);
    QuitAndPlayAgain();
    RunFor(1);
    EXPECT_FALSE(IsShowing("SystemNotice"));
    EXPECT_EQ(Record().StarsCollected, kOtherStars + 1);
}

INSTANTIATE_TEST_SUITE_P(Launches, GiveWayAndLaunchTest,
                         Values(NextLaunch{"StartedAgain", false}, NextLaunch{"Killed", true}),
                         [](const auto& info) { return info.param.Name; });

// In a window of any shape the notice is one line between the balances and the bottom bar, and it comes and goes
// without crossing the bar: Maps, Vote and Settings take a tap all the while.
TEST_F(GiveWayTest, TheNoticeReadsAsOnePieceAndLeavesTheBottomBarInReach) {
    PlayWithoutTutorial(12);
    // A player who votes, so that the Vote button stands in the bar.
    Get<homestead::IHomesteadService>()->MarkTutorialCompleted();
    Get<frame::ILocalStorage>()->SetData(voting::VotingWidgetTutorialController::StepPrefKey, true);
    WriteAnotherDevicesCopy();
    PlayOnAndSave();
    ASSERT_TRUE(RunUntil([] { return Runtime::Current().IsQuitting(); }));
    QuitAndPlayAgain();

    const std::vector<std::string> controls = {"BottomPanelView/Maps", "VotingWidget", "BottomPanelView/Settings"};
    // Whether the notice shows, and if so that it stands above whichever of the bar's controls show.
    const auto standsClear = [&](const std::string& at) {
        const auto notice = IsShowing("SystemNotice") ? DrawnRect(GetShowing("SystemNotice")) : std::nullopt;
        for (const auto& control : controls) {
            const auto rect = notice && IsShowing(control) ? DrawnRect(GetShowing(control)) : std::nullopt;
            EXPECT_TRUE(!rect || notice->Min.y > rect->Max.y) << at << ": covers " << control;
        }
        return notice.has_value();
    };
    // On its way in, frame by frame.
    ASSERT_TRUE(RunUntil([&] { return standsClear("coming in") && IsShowing(controls.front()); }));
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(standsClear("coming in, frame " + std::to_string(frame)));
        Step();
    }
    ASSERT_TRUE(IsShowing("VotingWidget"));

    const auto launchSize = screen::Size();
    // The Vote button at its tallest, with the tab of its cool-down on top.
    const auto vote = Get<voting::IVotingWidgetView>();
    for (const Vec2i& size : test::kWindows) {
        const auto at = test::NameOf(size);
        screen::SetSize(size);
        // Twice at most: the widget's own tick may take the tab down in the frame it is put up.
        const auto tabShows = [&] { return std::ranges::count(TextsOnScreen(), "04:00:00") > 0; };
        for (int tries = 0; tries < 2 && !tabShows(); ++tries) {
            vote->SetProgressTimer(TimeSpan::FromHours(4));
            vote->SetActiveTimer(true);
            Step();
        }
        ASSERT_TRUE(tabShows()) << at;
        Screenshot("server-copy-notice-" + at);
        ASSERT_TRUE(standsClear(at)) << at;
        const auto notice = DrawnRect(GetShowing("SystemNotice"));
        EXPECT_LT(notice->Max.y, DrawnRect(GetShowing("TopPanelView/Bar"))->Min.y) << at;
        auto& title = *GetShowing("SystemNotice").GetInChildren<ui::Label>();
        const auto& card = *title.Owner().Parent();
        const float unitsToWorld = card.WorldRect().Size().x / card.Size().x;
        EXPECT_LT(title.TextRect().Size().y, 1.5f * theme::Body.Size * font::kLineHeight * unitsToWorld)
            << at << ": the notice takes more than one line";
    }
    screen::SetSize(launchSize);
    Step();

    // Once the launch's popups are closed, the bar's buttons take a tap while the notice stands above them.
    for (const std::string popup : {"HomesteadCRMPopup", "CompensationBonusPopup"}) {
        AwaitShowing(popup);
        Tap(popup + "/close");
        ASSERT_TRUE(RunUntil([&] { return !IsShowing(popup); })) << popup;
    }
    Tap("BottomPanelView/Settings");
    AwaitShowing("SettingsPopup");
    EXPECT_TRUE(IsShowing("SystemNotice"));
    // And on its way out.
    EXPECT_TRUE(RunUntil([&] { return !standsClear("going out"); }));
}

// The game starts again, but cannot read the copy: the player plays on, the record never writes over the copy, and
// once the copy can be read again the next save gives way to it.
TEST_F(GiveWayTest, AfterAGiveWayACopyThatCannotBeReadHoldsNoOneAndIsNeverWrittenOver) {
    PlayWithoutTutorial(12);
    WriteAnotherDevicesCopy();
    PlayOnAndSave();
    ASSERT_TRUE(RunUntil([] { return Runtime::Current().IsQuitting(); }));

    Server->SetFault(localserver::LocalServer::Fault::Fail, "/player/get-user-data");
    QuitAndPlayAgain();
    PlayOnAndSave();
    RunFor(3);
    EXPECT_FALSE(IsShowing("SystemNotice"));
    EXPECT_FALSE(Runtime::Current().IsQuitting());
    EXPECT_EQ(Record().StarsCollected, 14);
    Server->SetFault(localserver::LocalServer::Fault::None);
    EXPECT_EQ(ServerCopy()->StarsCollected, kOtherStars);

    PlayOnAndSave();
    ASSERT_TRUE(RunUntil([] { return Runtime::Current().IsQuitting(); }));
    QuitAndPlayAgain();
    ExpectTheOtherDevicesCopyAndTheNotice();
}

// Two data folders of one device, each an install of its own with the device's id, as after a reinstall with the old
// folder kept. Each goes on from the copy of the save that it read.
class TwoInstallsTest : public ReinstallTest {
protected:
    ~TwoInstallsTest() override { std::filesystem::remove_all(OtherFolder()); }

    // Ends the game, puts its folder aside, and launches from the other install's: the first time, a new folder that
    // holds only the device's id.
    void SwitchInstall() {
        RestartEngine();
        const std::filesystem::path swap = DataFolder().string() + "-swap";
        std::filesystem::create_directories(OtherFolder());
        std::filesystem::create_directories(swap);
        const auto move = [](const std::filesystem::path& from, const std::filesystem::path& to, bool all) {
            std::vector<std::filesystem::path> entries;
            for (const auto& entry : std::filesystem::directory_iterator(from)) {
                const auto name = entry.path().filename();
                if (all || (name != "device-id" && name != "server")) {
                    entries.push_back(entry.path());
                }
            }
            for (const auto& entry : entries) {
                std::filesystem::rename(entry, to / entry.filename());
            }
        };
        move(DataFolder(), swap, false);
        move(OtherFolder(), DataFolder(), true);
        std::filesystem::remove(OtherFolder());
        std::filesystem::rename(swap, OtherFolder());
        Play();
        RunFor(1);
    }

    // From the overview or the map, the tile that both installs colour.
    void OpenTheTile() {
        CloseTheGift();
        if (IsShowing("MapsOverviewScreen")) {
            OpenMap("Sunny Corner");
        }
        Tap("WorldTile[0,1]");
        ASSERT_TRUE(RunUntil([] { return IsShowing(kSpendPopup) || IsShowing("TileBackButtonView"); }));
        if (IsShowing(kSpendPopup)) {
            WaitFor(kSpendPopup);
            Tap("Play");
        }
        WaitFor("TileBackButtonView");
    }

    // Colours the open tile until the record has saved that many times more.
    void ColourFor(int saves) {
        const double until = Record().CachedId + saves;
        for (int move = 0; Record().CachedId < until; ++move) {
            ASSERT_LT(move, 300) << "the tile has no more to colour";
            if (!DismissPopup() && !MakeTileMove()) {
                RunFor(0.1);
            }
            RunFor(0.2);
        }
    }

    // Which writes the record to the server.
    void LeaveTheTile() {
        Tap("TileBackButtonView/back");
        WaitFor("GalleryButton");
        RunFor(1);
    }

    void CloseTheGift() {
        if (IsShowing("CompensationBonusPopup/close")) {
            Tap("CompensationBonusPopup/close");
            RunFor(0.5);
        }
    }

    std::string TheTile() const { return ToJsonText(*Get<progress::IGameModel>()->GetTileState("0_Tutorial", 0, 1)); }
    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }
    bool IsNoticeShowing() const {
        const auto texts = TextsOnScreen();
        return std::ranges::find(texts, ServerCopyTakeover::kNotice) != texts.end();
    }

    static constexpr auto kSpendPopup = "SpentEnergyForColorTilePopup";

private:
    std::filesystem::path OtherFolder() const { return DataFolder().string() + "-other"; }
};

// Both are open on one copy: one colours the tile further and is quit in it, which keeps its play on the device; the
// other colours it and leaves it, which writes the copy on. The first one's next launch takes that copy, and says so.
TEST_F(TwoInstallsTest, ALaunchThatTakesTheCopyOfAnotherInstallInPlaceOfItsOwnPlaySaysSo) {
    ServerSettings.Gifts.clear();
    PlayWithoutTutorial(11);
    OpenTheTile();
    ColourFor(3);
    LeaveTheTile();
    OpenTheTile();
    ColourFor(6);
    const std::string ownTile = TheTile();
    const double ownSaves = Record().CachedId;

    SwitchInstall();
    EXPECT_FALSE(IsNoticeShowing()) << "a first launch has no play of its own to lose";
    ASSERT_LT(Record().CachedId, ownSaves) << "the quit in the tile wrote the copy";
    OpenTheTile();
    ColourFor(12);
    LeaveTheTile();
    const std::string othersTile = TheTile();
    ASSERT_NE(othersTile, ownTile);
    const double othersCoins = Coins();
    ASSERT_GT(ServerCopy()->CachedId, ownSaves);

    SwitchInstall();
    EXPECT_TRUE(IsNoticeShowing());
    EXPECT_EQ(TheTile(), othersTile);
    EXPECT_EQ(Coins(), othersCoins);
    // From then on the copy is this install's own.
    OpenTheTile();
    ColourFor(1);
    LeaveTheTile();
    QuitAndPlayAgain();
    EXPECT_FALSE(IsNoticeShowing());
}

// One collects the gift, which writes its copy; the other, open on the copy from before with more play in it, then
// writes its own over that one. The first one's next launch takes the other's copy, and says so.
TEST_F(TwoInstallsTest, AGiftsCopyWrittenOverByAnotherInstallIsToldOfAtTheNextLaunch) {
    PlayWithoutTutorial(11);
    OpenTheTile();
    ColourFor(2);
    LeaveTheTile();
    SwitchInstall();
    OpenTheTile();
    ColourFor(12);

    SwitchInstall();
    EXPECT_FALSE(IsNoticeShowing());
    ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
    RunFor(0.5);
    const double before = Coins();
    Tap("CompensationBonusPopup/Collect");
    RunFor(3);
    ASSERT_EQ(Coins(), before + 250);
    const double giftsSaves = ServerCopy()->CachedId;
    const std::string giftsTile = TheTile();

    SwitchInstall();
    EXPECT_FALSE(IsNoticeShowing()) << "the launch keeps its own record, which has more saves";
    ASSERT_GT(Record().CachedId, giftsSaves);
    OpenTheTile();
    LeaveTheTile();
    const std::string othersTile = TheTile();
    ASSERT_NE(othersTile, giftsTile);

    SwitchInstall();
    EXPECT_TRUE(IsNoticeShowing());
    EXPECT_EQ(TheTile(), othersTile);
}

struct OtherInstallsLaunch {
    std::string Name;
    bool ReadsTheCopy;  // Otherwise its read fails, and its next write is the first to meet the gift's copy.

    friend void PrintTo(const OtherInstallsLaunch& launch, std::ostream* out) { *out << launch.Name; }
};

class TwoInstallsGiftTest : public TwoInstallsTest, public WithParamInterface<OtherInstallsLaunch> {};

// One collects the gift, and pays it in its own record only; the copy that its write left still holds the claim. The
// other, with more play in it, goes on over that copy, at its launch or at its next write, and takes the claim with
// it: the gift is paid once in the copy that goes on, whichever install pays it, and never again.
TEST_P(TwoInstallsGiftTest, AGiftCollectedByOneInstallIsPaidOnceInTheCopyOfTheOtherThatGoesOnOverIt) {
    PlayWithoutTutorial(11);
    OpenTheTile();
    ColourFor(2);
    LeaveTheTile();
    SwitchInstall();
    OpenTheTile();
    ColourFor(12);

    SwitchInstall();
    ASSERT_TRUE(RunUntil([] { return IsShowing("CompensationBonusPopup/Collect"); }));
    RunFor(0.5);
    const double before = Coins();
    Tap("CompensationBonusPopup/Collect");
    RunFor(3);
    ASSERT_EQ(Coins(), before + 250);
    ASSERT_TRUE(Record().PaidClaims);
    const std::int64_t gift = Record().PaidClaims->back();
    const auto holds = [gift](const progress::PlayerProgressData& record) {
        return record.UnansweredClaims &&
               std::ranges::count(*record.UnansweredClaims, gift, &progress::UnansweredClaim::BonusId) == 1;
    };
    ASSERT_TRUE(holds(*ServerCopy())) << "the claim's copy is written before the collect, and not after it";

    if (!GetParam().ReadsTheCopy) {
        Server->SetFault(localserver::LocalServer::Fault::Fail, "/player/get-user-data");
    }
    SwitchInstall();
    Server->SetFault(localserver::LocalServer::Fault::None);
    OpenTheTile();
    ColourFor(1);
    LeaveTheTile();
    ASSERT_FALSE(Runtime::Current().IsQuitting()) << "the other install's record has more saves, and goes on";
    ASSERT_TRUE(holds(*ServerCopy()) || ServerCopy()->HasPaid(gift)) << "the other install dropped the claim";
    if (!GetParam().ReadsTheCopy) {
        EXPECT_TRUE(holds(Record())) << "carried over by the write, and paid when the overview next opens";
    }
    const double othersCoins = Coins();
    const bool othersPaid = Record().HasPaid(gift);

    SwitchInstall();
    ASSERT_TRUE(RunUntil([&] { return Record().HasPaid(gift) && !Record().UnansweredClaims; }))
        << "the gift is never paid in the copy that goes on";
    RunFor(1);
    const double paid = Coins();
    EXPECT_EQ(paid, othersCoins + (othersPaid ? 0 : 250));
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("CompensationBonusPopup/Collect")) << "the gift is offered again";
    EXPECT_EQ(Coins(), paid);
}

INSTANTIATE_TEST_SUITE_P(Roads, TwoInstallsGiftTest,
                         Values(OtherInstallsLaunch{"AtItsLaunch", true}, OtherInstallsLaunch{"AtItsNextWrite", false}),
                         [](const auto& info) { return info.param.Name; });

// A save of a player who plays alone reaches the server, and the game is killed before the device's own write of it
// reaches the file: the launch takes the copy of that write, which holds all of the play, and has nothing to tell.
TEST_F(ReinstallTest, TheDevicesOwnWriteThatComesBackAfterAKillIsNoNews) {
    PlayWithoutTutorial(5);
    const auto progress = Get<progress::ILocalPlayerProgressDataService>();
    ASSERT_TRUE(Await(Get<net::IUserDataService>()->SaveUserData(progress->ProgressData(), {})));
    progress->SaveProgress();
    progress->FlushProgress();
    ASSERT_NE(Record().ServerCopyId, "");
    Get<progress::IStarsModel>()->AddStars(2, false);
    const auto write = Get<lobby::SaveUserDataCommand>()->Execute({});
    // Well within the tenth of a second that the device's own write waits.
    for (int step = 0; step < 50 && write.IsPending(); ++step) {
        Step(TimeSpan::FromMilliseconds(1));
    }
    ASSERT_FALSE(write.IsPending());

    KillAndPlayAgain();
    RunFor(1);
    EXPECT_EQ(Record().StarsCollected, 7);
    EXPECT_FALSE(IsShowing("SystemNotice")) << testing::PrintToString(TextsOnScreen());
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

// The class names of what a list of bindings hands out, in its order.
template <class T>
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<T>>& bound) {
    std::vector<std::string> names;
    for (const auto& each : bound) {
        const auto& object = *each;
        names.push_back(SimpleName(typeid(object)));
    }
    return names;
}

// Services start one after another in the order in which they are bound.
TEST_F(StartUpTest, ServicesStartInTheirOrder) {
    Launch();
    WaitFor("TermsPopup");
    EXPECT_THAT(
        NamesOf(Application().ResolveAll<frame::IService>()),
        ElementsAre("TimerService", "AnalyticsForCampaignsService", "IronSourceService", "LaunchDateService",
                    "LocalPlayerProgressDataService", "EconomicService", "TargetFrameRateService", "ProxyService",
                    "AdvertisingIdProviderService", "RestoreUserSessionService", "EventStreamService",
                    "AppsFlyerService", "AnalyticsService", "BrazeService", "VotingService", "StyleMyTileService"));
    EXPECT_THAT(NamesOf(Application().ResolveAll<frame::IGameService>()),
                ElementsAre("SegmentFeaturesService", "HomesteadService", "ZizaRiriRegularService",
                            "ZizaRiriReskinService", "VododEzerUervice", "VododEzeruV2Service", "HalloweenService",
                            "KibanaService", "LocalNotificationsService"));
}

// Homestead's installer runs before the campaigns', so it comes before them wherever a contract is bound by several:
// its tokens among the reward flights' models, its quest among the campaigns that the analytics report, its reminders
// among the notifications.
TEST_F(StartUpTest, HomesteadComesBeforeTheCampaignsInEveryList) {
    Launch();
    WaitFor("TermsPopup");
    EXPECT_THAT(
        NamesOf(Application().ResolveAll<core::IAtoBRewardModel>()),
        ElementsAre("StarsModel", "CoinsModel", "PacksModel", "HomesteadCurrencyModel", "CrmDecorationCurrencyModel"));
    EXPECT_THAT(NamesOf(Application().ResolveAll<services::IAnalyticsForCampaign>()),
                ElementsAre("HomesteadService", "ZizaRiriRegularService", "ZizaRiriReskinService", "VododEzerUervice",
                            "VododEzeruV2Service", "HalloweenService"));
    EXPECT_THAT(NamesOf(Application().ResolveAll<liveops::ICrmCampaignService>()),
                ElementsAre("ZizaRiriRegularService", "ZizaRiriReskinService", "VododEzerUervice",
                            "VododEzeruV2Service", "HalloweenService"));
    EXPECT_THAT(NamesOf(Application().ResolveAll<services::ILocalNotificationScheduler>()),
                ElementsAre("HomesteadRetentionLocalNotificationScheduler", "RetentionLocalNotificationScheduler",
                            "PacksLocalNotificationScheduler", "CoinsHarvestLocalNotificationScheduler"));
}

// The main scene is built behind the overlay, and the loader's 30 ms clock answers at its next step. Whatever the scene
// set moving unseen would hold the game at the frame rate, and the answer to the next frame after that step.
TEST_F(StartUpTest, NothingMovesBehindTheOverlayWhileTheMainSceneComesIn) {
    Play();
    RestartEngine();
    Launch();
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(core::SceneIndex::MainGame); }));
    int covered = 0;
    for (; Scenes::ActiveIndex() != core::SceneIndex::MainGame && covered < 60; ++covered) {
        EXPECT_FALSE(tween::AnyRunning()) << "frame " << covered;
        Step();
    }
    EXPECT_GT(covered, 0);
    EXPECT_EQ(Scenes::ActiveIndex(), core::SceneIndex::MainGame);
}

// The switches that the server sent are kept on the device, for a later launch that cannot reach it.
TEST_F(StartUpTest, DownloadedSwitchesAreKeptForALaunchOffline) {
    ServerSettings.FeaturesConfig = {
        {"halloween", {{"id", static_cast<int>(core::GameFeature::Halloween)}, {"enabled", false}}}};
    Launch();
    WaitFor("TermsPopup");
    ASSERT_FALSE(Get<net::GameSession>()->IsFeatureEnabled(core::GameFeature::Halloween));

    Offline = true;
    RestartEngine();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsShowing("TermsPopup"); }));
    EXPECT_FALSE(Get<net::GameSession>()->IsFeatureEnabled(core::GameFeature::Halloween));
    EXPECT_TRUE(Get<net::GameSession>()->IsFeatureEnabled(core::GameFeature::Homestead));
}

// A debug build's log batches name the device. Offline there is no server of the player's to take them, and they go
// nowhere, not to the development collector's address on this machine either.
TEST_F(StartUpTest, OfflineTheLogGoesToNoCollector) {
    Offline = true;
    Play();
    const auto targets = frame::LogManager::Default().Config.TargetConfigs();
    EXPECT_THAT(targets, SizeIs(Gt(1)));
    EXPECT_FALSE(std::ranges::any_of(
        targets, [](const auto& config) { return dynamic_cast<frame::TraceHallTarget*>(config.Target.get()); }));
}

TEST_F(StartUpTest, StoredSwitchesAreInForceOffline) {
    Offline = true;
    Launch();
    const auto storage = Get<frame::ILocalStorage>();
    storage->SetData(
        net::kGameFeaturesConfigKey,
        net::GameFeaturesConfig{{"a", {9, false}}, {"b", {2, false}}, {"c", {10, true}}, {"d", {10, false}}});
    storage->SetData("GameSettings_IsMusicMuted", true);
    storage->SetData("targetFrameRate", 30);
    storage->SetData<std::string>("ProxyService_ProxyIp", "not an address");

    ASSERT_TRUE(RunUntil([] { return IsShowing("TermsPopup"); }));

    // Halloween and voting are off; an id that is no feature changes nothing, nor does one switched on and then off.
    const auto features = Get<net::GameSession>()->Features();
    EXPECT_THAT(features, AllOf(Not(Contains(core::GameFeature::Halloween)), Not(Contains(core::GameFeature::Voting))));
    EXPECT_THAT(features, SizeIs(EntriesOf<core::GameFeature>().size() - 2));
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
