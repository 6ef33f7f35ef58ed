#pragma once

#include "engine/di/container.h"
#include "localserver/local_server.h"
#include "support/engine_test.h"

namespace brim::test {

// The whole game, through its real composition root. An error in its log fails the test; BRIM_LOG=1 prints the log.
class GameTest : public EngineTest {
protected:
    // Launches, accepts the terms if asked, and runs until the main scene is up and takes input.
    void Play();
    void QuitAndPlayAgain();

    // Ends the game as a kill at this moment would, keeping only the stored values that have reached the file, and
    // launches it again, with the server as it stands.
    void KillAndPlayAgain();

    // Ends the game and launches it from a new data folder that keeps only the device's id, as a reinstall on the
    // same device does, with the server as it stands.
    void ReinstallAndPlayAgain();

    // Ends the game as a kill would, keeps its data folder as the kill left it, and reinstalls.
    void KillKeepingTheFolderAndReinstall();
    // Ends the game and launches it from the folder that was kept, with the server as it stands: the old phone taken
    // up again, or a backup restored.
    void ComeBackAndPlay();

    // A first launch that leaves out the tutorial, and ends on the maps overview with that many stars.
    void PlayWithoutTutorial(int stars = 0);

    // From the overview, by the map's name on its card.
    void OpenMap(const std::string& name);

    // Only sets the game up: nothing has run yet, and bindings can still be replaced.
    void Launch();
    void RunToMainScene();

    // Runs until that is showing with no loading overlay above it, and a little longer for it to settle.
    void WaitFor(std::string_view path);

    Container& Application() const { return *_application; }

    // From the current scene's container, or else the application's.
    template <class T>
    std::shared_ptr<T> Get() const {
        return CurrentContainer().Resolve<T>();
    }

    // It starts with the first launch, and lasts over restarts of the game. Reset it to take it down.
    std::optional<localserver::LocalServer> Server;

    // Set before launching.
    localserver::ServerSettings ServerSettings = localserver::ServerSettings::Shipped();
    bool Offline = false;
    // The address of a server of the test's own, in place of the stand-in.
    std::optional<std::string> ServerUrl;
    // Otherwise PlayWithoutTutorial starts past its invitation and its gifts.
    bool MeetsStyleMyTilePopups = false;

    ~GameTest() override;

private:
    // Ends the game, leaving in the data folder only the stored values that reached the file.
    void Kill();
    // Empties the data folder but for the device's id and the server.
    void ClearDataFolder() const;
    void SkipStyleMyTilePopups() const;
    Container& CurrentContainer() const;

    Container* _application = nullptr;
    std::filesystem::path _kept;
};

}  // namespace brim::test
