#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/time/clock.h"
#include "progress/models/game_model.h"
#include "progress/record/player_progress_data.h"
#include "session.h"
#include "tiles/builder/tile_builder_data.h"

// usage: brimfield-kill-test [KILLS]
// Kills a game that is being played, again and again, and checks what each next launch finds.
namespace brim::bench {
namespace {

// The save waits a tenth of a second; a few frames more are allowed for the write itself.
constexpr auto kMayBeLost = std::chrono::milliseconds(150);

// A number that grows with each star and each decoration bought. Free blocks are stored only with the next of those.
std::int64_t Progress(const Session& game) {
    const auto record = game.Get<progress::IGameModel>()->UserProgression();
    std::int64_t total = record->StarsCollected * 1000;
    for (const auto& tile : record->TilesPersistency.TileEnumerable()) {
        total += std::ranges::count(tile->BlocksAlreadyDrawn, tiles::TileBuilderConstants::DecorationLayer,
                                    &progress::Coords3D::y);
    }
    return total;
}

// Writes a line of game time and progress on launching, and after each move.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder) {
    std::ofstream journal(folder / "journal");
    Session game(folder, Session::Pace::Unseen);
    const auto note = [&] { journal << game_clock::RealTime().Ticks() << ' ' << Progress(game) << std::endl; };
    game.WaitFor("MapsOverviewScreen");
    note();
    game.DismissPopups();
    game.OpenMap("Willow Valley");
    while (true) {
        game.OpenUnfinishedTile();
        while (!game.IsTileFinished()) {
            if (!game.MakeTileMove() && !game.DismissPopup()) {
                game.Step();
            }
            note();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game.RunFor(3);
        game.DismissPopups();
        game.LeaveTile();
        game.DismissPopups();
    }
}

pid_t Spawn(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

struct Note {
    std::int64_t Ticks;
    std::int64_t Progress;
};

std::vector<Note> ReadJournal(const std::filesystem::path& folder) {
    std::ifstream journal(folder / "journal");
    std::vector<Note> notes;
    for (Note note{}; journal >> note.Ticks >> note.Progress;) {
        notes.push_back(note);
    }
    return notes;
}

// Gives the progress that the next launch must find, or nothing when this one found less than `owed`.
std::optional<std::int64_t> PlayAndKill(const std::filesystem::path& folder, std::int64_t owed, std::mt19937& random) {
    std::filesystem::remove(folder / "journal");
    const pid_t game = Spawn([&] { PlayUntilKilled(folder); });
    const std::size_t moves = 1 + random() % 110;
    while (ReadJournal(folder).size() < moves) {
        if (waitpid(game, nullptr, WNOHANG) != 0) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5'000));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const auto notes = ReadJournal(folder);
    if (notes.front().Progress < owed) {
        return std::nullopt;
    }
    const auto safe = notes.back().Ticks - TimeSpan::FromMilliseconds(kMayBeLost.count()).Ticks();
    const auto lastSafe =
        std::find_if(notes.rbegin(), notes.rend() - 1, [safe](const Note& note) { return note.Ticks <= safe; });
    return lastSafe->Progress;
}

bool Survives(int kills) {
    constexpr int kKillsOnOneSave = 4;
    std::mt19937 random(1);
    for (int done = 0; done < kills;) {
        const ScratchFolder folder;
        waitpid(Spawn([&] { Session::MakeSeasonedSave(folder.Path); }), nullptr, 0);
        std::optional<std::int64_t> owed = 0;
        // One launch more than kills that count: the last is there to check the one before.
        for (int launch = 0; launch <= kKillsOnOneSave; ++launch) {
            if (owed = PlayAndKill(folder.Path, *owed, random); !owed) {
                fmt::print("After kill {} the game did not start, or had lost progress.\n", done + launch);
                return false;
            }
        }
        done += kKillsOnOneSave;
        fmt::print("{} kills survived\n", done);
        std::fflush(stdout);
    }
    return true;
}

}  // namespace
}  // namespace brim::bench

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return brim::bench::Survives(argc > 1 ? std::atoi(argv[1]) : 200) ? 0 : 1;
}
