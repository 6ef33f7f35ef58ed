/*
 * Drives the real game from a benchmark: it starts a local server, launches the game against it,
 * steps it frame by frame and plays it through taps and waits on named scene elements. Step and
 * RunPacedFor are the two places here that advance the runtime, and both add to a frame counter
 * shared between processes. Depending on the pace, frames are drawn and timed or not drawn at all.
 * The methods further down are scripted journeys that expect the screen the previous one ended on,
 * such as OpenMap before OpenUnfinishedTile and then LeaveTile.
 */
#include "session.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/anim/animator.h"
#include "engine/async/background.h"
#include "engine/gfx/display.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"
#include "engine/window_loop.h"
#include "frame/local_storage.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/player_progress_data.h"
#include "startup/game.h"
#include "voting/core/voting_constants.h"
#include "voting/others/voting_other_service_contract.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::bench {
namespace {

constexpr auto kOpenMap = "1_OutDoor";
// PlayMap leaves these tiles of kOpenMap bought but not completed, and OpenUnfinishedTile tries
// them in this order, so both must keep using the same list.
constexpr std::array<Vec2i, 5> kOpenTiles = {{{3, 2}, {2, 2}, {3, 1}, {3, 3}, {4, 2}}};

// The mapping has to be shared: with a private one, a forked child would increment its own copy
// and the parent would never see it. Failure aborts, so callers never get a null pointer.
std::atomic<std::uint64_t>* MapSharedCount() {
    void* memory =
        mmap(nullptr, sizeof(std::atomic<std::uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        std::abort();
    }
    return new (memory) std::atomic<std::uint64_t>(0);
}

// Mapped before main, so that every fork shares it.
std::atomic<std::uint64_t>* const framesStepped = MapSharedCount();
// An atomic that falls back on a lock may keep that lock in ordinary process memory, where it
// would not exclude other processes.
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "shared between processes");

// Buys every tile of the map and completes each one, except the kOpenTiles of kOpenMap.
void PlayMap(progress::IGameModel& game, progress::IStarsModel& stars, const core::MapData& map) {
    for (int index = 0; index < map.Width * map.Depth; ++index) {
        // One index walks the whole grid: with a Depth of 4, index 6 gives x = 6 / 4 = 1 and y = 6
        // % 4 = 2.
        const Vec2i place(index / map.Depth, index % map.Depth);
        const auto tile = game.GetTileState(map.Name, place.x, place.y);
        tile->IsBoughtByEnergy = true;
        if (map.Name != kOpenMap || std::ranges::count(kOpenTiles, place) == 0) {
            // The height is filled in before CompleteTile, and EarnedStars is read after it.
            tile->CompletedHight = map.GetTile(place.x, place.y)->Height;
            tile->CompleteTile();
            stars.AddStars(tile->EarnedStars, false);
        }
    }
}

}  // namespace

// The total covers every process that shares the mapping, not just the caller's session, so take a
// difference to measure a stretch.
std::uint64_t FramesStepped() {
    return framesStepped->load();
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool PresentAndWait(DrawList frame) {
    if (!Display::Current().Present(std::move(frame))) {
        return false;
    }
    // Reading back a single pixel makes the CPU wait for the drawing queued so far, so timings
    // taken around this call include the GPU's work and not merely its submission.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return true;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string rather than a
    // literal.
    auto pattern = (std::filesystem::temp_directory_path() / "brimfield-bench-XXXXXX").string();
    Path = mkdtemp(pattern.data());
}

Session::Session(const std::filesystem::path& dataFolder, Pace pace, DateTime now)
    : Pacing(pace), _runtime({.DataFolder = dataFolder}) {
    // The clock is set before the server and the game start, so both begin at the given time. The
    // server must exist before LaunchGame, which needs its URL.
    game_clock::SetNow(now);
    _server.emplace(localserver::LocalServer::Options{.DataFolder = dataFolder / "server"});
    _application = &startup::LaunchGame(_server->BaseUrl());
    if (pace != Pace::Unseen) {
        const auto opening = Clock::now();
        Display::Current().OpenWindow("Brim Field", kWindowSize);
        WindowOpening = MillisecondsSince(opening);
    }
    screen::SetSize(kWindowSize);
}

// Advances one frame. At Pace::Real the elapsed argument is ignored and replaced by the time the
// pacer measured; at other paces the argument is used as given.
void Session::Step(TimeSpan elapsed) {
    TimeSpan slept;
    if (Pacing == Pace::Real) {
        // As the game's loop waits, but never past the frame's end.
        if (!_pacer) {
            // The first result of a new pacer is discarded, so the frame below is measured from
            // here.
            _pacer.emplace(_runtime).Next();
        }
        const auto frame = _pacer->Next(_lastFrame + std::chrono::microseconds(16'667));
        elapsed = frame.Elapsed;
        slept = frame.Slept;
    } else {
        // Dropping the pacer makes a later switch to Pace::Real start afresh. Waiting for the
        // thread pool lets background work finish before the step instead of landing in an
        // arbitrary frame.
        _pacer.reset();
        thread_pool::WaitUntilIdle(5000);
    }
    _lastFrame = Clock::now();
    _runtime.Step(
        elapsed,
        [this] {
            if (Pacing == Pace::Unseen) {
                return;
            }
            auto frame = DrawScreen();
            const double game = MillisecondsSince(_lastFrame);
            // The frame is moved away below, so OnFrame needs its own copy. It is made between the
            // two measurements and adds to neither.
            const auto kept = OnFrame ? frame : DrawList{};
            const auto drawing = Clock::now();
            if (Pacing == Pace::Real) {
                _pacer->Show(std::move(frame), PresentAndWait);
            } else {
                PresentAndWait(std::move(frame));
            }
            // The second value is cumulative: 4 ms of game work followed by 3 ms of drawing is
            // stored as {4, 7}.
            Frames.push_back({game, game + MillisecondsSince(drawing)});
            if (OnFrame) {
                OnFrame(kept);
            }
        },
        slept);
    framesStepped->fetch_add(1);
}

// Runs its own real-time loop whatever the Pacing, without adding to Frames or calling OnFrame.
void Session::RunPacedFor(double seconds) {
    auto& pacer = _pacer.emplace(_runtime);
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The deadline is checked after each wait, so a frame handed out at or past it is not stepped.
    for (auto frame = pacer.Next(until); Clock::now() < until; frame = pacer.Next(until)) {
        // Window events are drained and discarded, which keeps the queue from filling up.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        _runtime.Step(frame.Elapsed, [&pacer] { pacer.Show(DrawScreen(), PresentAndWait); }, frame.Slept);
        framesStepped->fetch_add(1);
    }
    // Step derives its next deadline from _lastFrame; left at its old value, that deadline would
    // already have passed.
    _lastFrame = Clock::now();
}

// Writes a save with the visible maps played through, by changing the models of an unseen session
// while the terms popup is still up and then walking on into a map.
void Session::MakeSeasonedSave(const std::filesystem::path& dataFolder) {
    Session session(dataFolder, Pace::Unseen);
    session.WaitFor("TermsPopup");
    const auto game = session.Get<progress::IGameModel>();
    game->UserProgression()->TutorialActive = false;
    game->UserProgression()->RateUsAppeared = true;
    for (const auto& map : session.Get<core::GameData>()->maps) {
        if (!map.hidden) {
            PlayMap(*game, *session.Get<progress::IStarsModel>(),
                    *core::MapData::Load(*session.Get<core::WorldsData>()->Find(map.id)));
        }
    }
    session.RunFor(0.5);
    session.Tap("Accept");
    session.WaitFor("MapsOverviewScreen");
    session.DismissPopups();
    session.OpenMap("Willow Valley");
    session._runtime.Quit();
}

void Session::WaitFor(std::string_view path) {
    AwaitShowing(path);
}

void Session::DismissPopups() {
    // Time runs before each check, so a popup that follows the one just closed can appear. The
    // loop ends at the first check that finds nothing to dismiss.
    do {
        RunFor(1.5);
    } while (DismissPopup());
}

void Session::OpenMap(const std::string& name) {
    TapUncovered(CentredMapCard(name));
    WaitFor("GalleryButton");
    DismissPopups();
}

void Session::OpenUnfinishedTile() {
    for (const auto& place : kOpenTiles) {
        const auto& tile = GetShowing(fmt::format("WorldTile[{},{}]", place.x, place.y));
        // A tile finished earlier in the session, or one with no spot to tap, is passed over for
        // the next in the list.
        if (!Get<progress::IGameModel>()->GetTileState(kOpenMap, place.x, place.y)->IsTileCompleted() && SpotOn(tile)) {
            TapUncovered(tile);
            WaitFor("TileBackButtonView");
            RunFor(0.5);
            return;
        }
    }
    Screenshot("no-tile");
    throw InvalidOperationException("No unfinished tile can be reached");
}

void Session::LeaveTile() {
    // A finished tile answers back only once its stars have landed and it says "Well done!"; then it holds the screen
    // while it celebrates, and the prizes for it come after that. A player waits for all of it before going back.
    if (IsTileFinished()) {
        WaitFor("WellDone");
        RunFor(0.5);
    }
    const auto& back = GetShowing("TileBackButtonView/back");
    // A pass that closes a popup counts as not ready, so the button is looked at again on a later
    // pass, after the screen has moved on.
    if (!RunUntil([&] { return !DismissPopup() && SpotOn(back); }, 10)) {
        Screenshot("covered");
        throw InvalidOperationException("The way back from the tile never opened");
    }
    TapUncovered(back);
    WaitFor("GalleryButton");
    RunFor(0.3);
}

void HomesteadSession::EnterTrail() {
    WaitFor("MapsOverviewScreen");
    const auto storage = FromScene<frame::ILocalStorage>();
    // The tutorial steps are stored as already done before the trail opens, so that they don't get
    // in the way of the scripted taps.
    storage->SetData(FromScene<homestead::HomesteadTutorialStepKeyFormatter>()->TutorialTrailStepPrefKey(), true);
    for (const auto* step : {voting::VotingWidgetTutorialController::StepPrefKey, "VotingOtherTutorial_Intro",
                             "VotingOtherTutorial_Select", voting::VotingConstants::TutorialVoteReceivedIndicatorStep,
                             voting::VotingConstants::TutorialVoteReceivedTrailStep}) {
        storage->SetData(step, true);
    }
    FromScene<homestead::IHomesteadService>()->MarkTutorialCompleted();
    // The quest's own popup may come after gifts, or have been closed already: then the banner leads there.
    const bool there = RunUntil([this] {
        if (IsShowing("HomesteadCRMPopup") || IsShowing("HomesteadTrailView")) {
            return true;
        }
        if (!DismissPopup() && IsShowing("HomesteadBanner")) {
            TapUncovered(GetShowing("HomesteadBanner"));
        }
        // Each pass takes at most one action, closing a popup or tapping the banner, then gives
        // the game time to react before looking again.
        RunFor(0.5);
        return false;
    });
    if (!there) {
        Screenshot("no-trail");
        throw TimeoutException("The trail never showed");
    }
    if (IsShowing("HomesteadCRMPopup")) {
        AcceptQuestPopup();
    }
    WaitForTrail();
    // Tokens are granted only at a balance of zero, so an existing balance is kept.
    if (const auto tokens = FromScene<homestead::IHomesteadCurrencyModel>(); tokens->Amount() == 0) {
        tokens->UpdateAmount(kTokens, true);
    }
}

void HomesteadSession::OpenVoting() {
    Tap("VotingWidget/Vote");
    WaitFor("VotingOtherPairView");
}

// Takes one step of the voting: a vote, opening the prize box or claiming the prize. Returns false
// when neither a tappable tile nor a box is showing, so a caller can repeat it until then.
// beforeVote runs only ahead of an actual vote and must leave the tile in place, as it is tapped
// afterwards.
bool HomesteadSession::Vote(const std::function<void()>& beforeVote) {
    const auto round = FromScene<voting::IVotingOtherService>();
    if (const auto* pick = FindShowing("BottomTile/Tile"); pick && pick->TakesPointer() && round->IsPairsExist()) {
        if (beforeVote) {
            beforeVote();
        }
        Tap(*pick);
        RunFor(0.1);
        if (IsShowing("Skip")) {
            Tap("Skip");
        }
        return true;
    }
    // The box stays on the prize screen once it is open: its first tap opens it, and then the prize is claimed.
    const auto* box = FindShowing("VotingPrizeScreenView/Box");
    if (!box) {
        return false;
    }
    const auto animator = box->Get<Animator>();
    // Without an animator, or in any state but "Open", the box itself is tapped; the claim follows
    // on a later call.
    Tap(animator && animator->CurrentState() == "Open" ? "VotingPrizeScreenView/Claim" : "VotingPrizeScreenView/Box");
    return true;
}

}  // namespace brim::bench
