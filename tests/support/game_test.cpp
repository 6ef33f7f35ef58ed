/*
 * Drives the whole game from launch to main scene, and through restarts, kills and reinstalls that
 * differ in what they leave in the data folder. Launch sets the game up against a local server, a
 * given address or none, and RunToMainScene then steps it until it can be played. The restarting
 * methods end the old run first, change the files while no game is launched, and call Play last.
 * The local server's folder lies inside the data folder, so the methods that clear or copy files
 * pass over it.
 */
#include "support/game_test.h"

#include "core/game_data.h"
#include "core/scene_index.h"
#include "frame/controllers/scene_context.h"
#include "frame/local_storage.h"
#include "localserver/database.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "startup/game.h"

namespace brim::test {

void GameTest::Play() {
    Launch();
    RunToMainScene();
}

void GameTest::QuitAndPlayAgain() {
    RestartEngine();
    Play();
}

GameTest::~GameTest() {
    // The kept folder lies beside the data folder, so removing the data folder does not take it
    // along.
    if (!_kept.empty()) {
        std::filesystem::remove_all(_kept);
    }
}

void GameTest::Kill() {
    // A second connection sees the file as the last write left it, and copies it in one read.
    const auto store = DataFolder() / "preferences";
    const auto leftover = DataFolder() / "killed.db";
    // VACUUM INTO refuses a target that already has content, so a copy left by an earlier kill has
    // to go first.
    std::filesystem::remove(leftover);
    localserver::Database(store / "preferences.db").Run("VACUUM INTO ?", {leftover.string()});
    // Whatever the game writes as it ends is then undone.
    RestartEngine();
    // These two belong to the database about to be replaced. SQLite could otherwise apply the old
    // write-ahead log to the copy.
    for (const auto* side : {"preferences.db-wal", "preferences.db-shm"}) {
        std::filesystem::remove(store / side);
    }
    std::filesystem::rename(leftover, store / "preferences.db");
}

void GameTest::KillAndPlayAgain() {
    Kill();
    Play();
}

void GameTest::ClearDataFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        // The device's id stays so that the server can meet the same device again, and the
        // server's own data stays because the server outlives the game's runs.
        if (const auto name = entry.path().filename(); name != "device-id" && name != "server") {
            std::filesystem::remove_all(entry.path());
        }
    }
}

void GameTest::ReinstallAndPlayAgain() {
    RestartEngine();
    ClearDataFolder();
    Play();
}

void GameTest::KillKeepingTheFolderAndReinstall() {
    Kill();
    // A data folder "/tmp/a" is kept as "/tmp/a-kept", outside the folder that ClearDataFolder
    // empties next. One kept earlier is replaced.
    _kept = DataFolder().string() + "-kept";
    std::filesystem::remove_all(_kept);
    std::filesystem::create_directories(_kept);
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (entry.path().filename() != "server") {
            std::filesystem::copy(entry.path(), _kept / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    ClearDataFolder();
    Play();
}

void GameTest::ComeBackAndPlay() {
    RestartEngine();
    ClearDataFolder();
    // Needs an earlier KillKeepingTheFolderAndReinstall, since an empty path cannot be iterated.
    // The device's id is still in the data folder, so the copy has to be allowed to overwrite.
    for (const auto& entry : std::filesystem::directory_iterator(_kept)) {
        std::filesystem::copy(
            entry.path(), DataFolder() / entry.path().filename(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    Play();
}

void GameTest::PlayWithoutTutorial(int stars) {
    Launch();
    // The progress is changed while the terms are still unanswered; RunToMainScene accepts them
    // afterwards, so the game goes on with the tutorial already off.
    WaitFor("TermsPopup");
    Get<progress::IGameModel>()->UserProgression()->TutorialActive = false;
    Get<progress::IStarsModel>()->AddStars(stars, false);
    if (!MeetsStyleMyTilePopups) {
        SkipStyleMyTilePopups();
    }
    RunToMainScene();
    WaitFor("MapsOverviewScreen");
}

void GameTest::SkipStyleMyTilePopups() const {
    Get<frame::ILocalStorage>()->SetData("CrmPopup_PlayNowAccept_StyleMyTile", true);
    for (const auto& map : Get<core::GameData>()->maps) {
        Get<progress::IGameModel>()->UserProgression()->SmtProgressData.CollectedGifts[map.id] = 2;
    }
}

void GameTest::OpenMap(const std::string& name) {
    Tap(CentredMapCard(name));
    WaitFor("GalleryButton");
}

void GameTest::Launch() {
    TolerateErrors("|BasicExecutionStrategies|");  // A failed call that the game recovers from.
    TolerateErrors("\"ErrorCode\": -1104");        // A session that has run out is told to log in again.
    // An address of the test's own wins over Offline, and no local server is made for it.
    if (ServerUrl) {
        _application = &startup::LaunchGame(ServerUrl);
        return;
    }
    // Made once and then kept for later launches, so ServerSettings is passed on at the first
    // launch that needs the server. Going offline later leaves it standing and merely withholds
    // its address.
    if (!Offline && !Server) {
        Server.emplace(
            localserver::LocalServer::Options{.DataFolder = DataFolder() / "server", .Settings = ServerSettings});
    }
    _application = &startup::LaunchGame(Offline ? std::nullopt : std::optional(Server->BaseUrl()));
}

void GameTest::RunToMainScene() {
    const auto isUp = [] {
        return Scenes::IsLoaded(core::SceneIndex::Base) && !Scenes::IsLoaded(core::SceneIndex::Loader) &&
               !IsShowing("LoadingScreenView");
    };
    // Ends on whichever comes first, as a game that does not ask for the terms goes straight to
    // the main scene. If neither comes, the wait below runs as well and then throws.
    if (RunUntil([&] { return isUp() || IsShowing("TermsPopup"); }) && !isUp()) {
        WaitFor("TermsPopup");
        Tap("Accept");
    }
    if (!RunUntil(isUp)) {
        throw TimeoutException("The game did not start");
    }
}

void GameTest::WaitFor(std::string_view path) {
    AwaitShowing(path);
    RunFor(0.4);
}

Container& GameTest::CurrentContainer() const {
    // Without a current scene there is no scene container, and the application's serves instead.
    auto* scene = frame::SceneContextProvider::Container();
    return scene ? *scene : *_application;
}

}  // namespace brim::test
