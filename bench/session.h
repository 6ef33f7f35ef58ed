#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/di/container.h"
#include "engine/gfx/draw_list.h"
#include "engine/runtime.h"
#include "engine/window_loop.h"
#include "frame/controllers/scene_context.h"
#include "localserver/local_server.h"
#include "support/homestead_player.h"
#include "support/player.h"

namespace brim::bench {

using Clock = std::chrono::steady_clock;
inline constexpr Vec2i kWindowSize{540, 960};

double MillisecondsSince(Clock::time_point start);

// A driver may queue frames without end when no screen paces it. Reading a pixel back makes it finish this one.
// False when the frame equals the last, and nothing was drawn.
bool PresentAndWait(DrawList frame);

// A new folder that goes with this object, unless it is kept.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        if (!Kept) {
            std::filesystem::remove_all(Path);
        }
    }

    std::filesystem::path Path;
    bool Kept = false;  // Left on the disk, for whoever looks into what went wrong in it.
};

// The frames that the sessions of this process, and of every process forked from it, have stepped, all told: the
// count lives in memory that a fork shares, so a process that forks games can tell a slow one from one that stopped.
std::uint64_t FramesStepped();

// One launch of the whole game, with its built-in server, in which every frame is timed.
class Session : public virtual test::Player {
public:
    enum class Pace {
        Real,    // As the player has it: a window, and sixty frames a second.
        Drawn,   // Every frame is drawn, and the next follows at once.
        Unseen,  // Nothing is drawn.
    };

    // In milliseconds.
    struct FrameCost {
        double Game;   // Up to the finished list of triangles.
        double Whole;  // With the rasteriser.
    };

    // The clock starts on a Monday, when no campaign runs, unless it is given another moment.
    Session(const std::filesystem::path& dataFolder, Pace pace, DateTime now = DateTime(2026, 3, 2, 12));

    void Step(TimeSpan elapsed = kFrame) override;

    // As the game's own window loop runs it, which sleeps while nothing moves, for this many seconds of real time.
    void RunPacedFor(double seconds);

    // Makes the save of a player who has finished every map but for a few tiles of the first, which stand open.
    static void MakeSeasonedSave(const std::filesystem::path& dataFolder);

    void WaitFor(std::string_view path);
    void DismissPopups();
    void OpenMap(const std::string& name);
    void OpenUnfinishedTile();
    void LeaveTile();

    template <class T>
    std::shared_ptr<T> Get() const {
        return _application->Resolve<T>();
    }

    // The game's built-in server.
    localserver::LocalServer& Server() { return *_server; }

    Pace Pacing;
    double WindowOpening = 0;  // How long the window and its renderer took to open, in milliseconds.
    std::vector<FrameCost> Frames;
    std::function<void(const DrawList&)> OnFrame;

private:
    std::optional<localserver::LocalServer> _server;
    Runtime _runtime;
    Container* _application;
    std::optional<FramePacer> _pacer;  // The game's own, while the pace is real.
    Clock::time_point _lastFrame = Clock::now();
};

// A session that goes on to the Homestead trail, where a mission's tile is decorated and pairs are voted on.
class HomesteadSession : public Session, public test::HomesteadPlayer {
public:
    // What a player has to spend in Homestead. Nothing else gives or takes tokens while a tile is being decorated.
    static constexpr double kTokens = 1'000'000;

    using Session::Session;

    void WaitFor(std::string_view path) override { Session::WaitFor(path); }

    template <class T>
    static std::shared_ptr<T> FromScene() {
        return frame::SceneContextProvider::Container()->Resolve<T>();
    }

    // On the trail, past the tutorials, and given the tokens once.
    void EnterTrail();

    // From the trail.
    void OpenVoting();
    // One move in the voting scene: a vote for the lower tile of the pair showing, or else the prize of a finished
    // round opened or claimed. `beforeVote` runs just before a vote is cast. False when no move can be made yet.
    bool Vote(const std::function<void()>& beforeVote = {});
};

}  // namespace brim::bench
