#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/core/errors.h"
#include "engine/gfx/display.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "session.h"

// Measures the release game against its targets, and against a bare SDL loop in the same window.
namespace brim::bench {
namespace {

using Pace = Session::Pace;
using Cost = Session::FrameCost;

// The goals of the main thread, on every line; the rasteriser's own share of a whole frame aside.
constexpr double kMainThread99th = 2;
constexpr double kLongestMainThread = 8;

// "VmRSS:" is what is resident now, and "VmHWM:" the most that has been.
double Mebibytes(std::string_view line) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word && word != line;) {
    }
    status >> kibibytes;
    return kibibytes / 1024;
}

class Report {
public:
    Report() { fmt::print("{:<74}{:>10}{:>10}{:>10}\n", "", "figure", "baseline", "goal"); }

    void Add(std::string_view work, double figure, std::optional<double> baseline, double target) {
        _missed = _missed || figure > target;
        fmt::print("{:<74}{:>10.2f}{:>10}{:>10.2f}{}\n", work, figure,
                   baseline ? fmt::format("{:.2f}", *baseline) : "-", target, figure > target ? "  MISSED" : "");
        std::fflush(stdout);
    }

    bool AnyMissed() const { return _missed; }

private:
    bool _missed = false;
};

double Percentile(const std::vector<Cost>& frames, double Cost::* cost, double share) {
    std::vector<double> costs;
    std::ranges::transform(frames, std::back_inserter(costs), cost);
    std::ranges::sort(costs);
    return costs.at(static_cast<std::size_t>(share * (costs.size() - 1)));
}

double CpuPercentOver(const std::function<void()>& work) {
    const auto start = Clock::now();
    const auto cpu = std::clock();
    work();
    return 100'000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / MillisecondsSince(start);
}

struct Baseline {
    double StillCpu;
    double PeakMemory;
};

// A window that shows one textured quad and then only listens.
Baseline MeasureBareLoop() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    auto* window = SDL_CreateWindow("Bare", 0, 0, kWindowSize.x, kWindowSize.y, 0);
    auto* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderCopy(renderer, SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                   nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const double cpu = CpuPercentOver([] {
        for (int frame = 0; frame < 120; ++frame) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        }
    });
    const Baseline baseline{cpu, Mebibytes("VmHWM:")};
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return baseline;
}

// The 99th percentile and the longest frame of the main thread over `frames`.
void ReportMainThread(Report& report, std::string_view doing, const std::vector<Cost>& frames) {
    report.Add(fmt::format("Main thread while {}, 99th percentile (ms)", doing), Percentile(frames, &Cost::Game, 0.99),
               {}, kMainThread99th);
    report.Add(fmt::format("Longest frame while {}, main thread (ms)", doing), Percentile(frames, &Cost::Game, 1), {},
               kLongestMainThread);
}

// The finger goes round the middle of the window.
void Circle(Session& game, Vec2 radius, int frames) {
    const auto at = [&](int frame) {
        return Vec2(kWindowSize) / 2.0f + radius * Vec2(std::sin(frame * 0.05f), std::sin(frame * 0.087f));
    };
    input::Press(0, at(0));
    for (int frame = 0; frame < frames; ++frame) {
        input::Move(0, at(frame));
        game.Step();
    }
    input::Release(0, at(frames));
}

// The main thread while `work` is done, and its whole frames against a bare loop that hands SDL the very same
// triangles, with no game behind them.
void MeasureAgainstBareLoop(Session& game, Report& report, std::string_view doing, const std::function<void()>& work) {
    std::vector<Cost> bare;
    game.OnFrame = [&bare](const DrawList& frame) {
        Display::Current().Invalidate();
        const auto start = Clock::now();
        PresentAndWait(frame);
        bare.push_back({0, MillisecondsSince(start)});
    };
    game.Frames.clear();
    work();
    game.OnFrame = nullptr;
    ReportMainThread(report, doing, game.Frames);
    const double bareFrame = Percentile(bare, &Cost::Whole, 0.5);
    report.Add(fmt::format("A whole frame while {}, median (ms)", doing), Percentile(game.Frames, &Cost::Whole, 0.5),
               bareFrame, bareFrame * 1.5);
}

// The finger slides the maps' cards up and down, past both ends of the list. The first frame drawn makes the
// screen's textures, and is left out.
void MeasureOverview(Session& game, Report& report) {
    game.Pacing = Pace::Drawn;
    game.Step();
    MeasureAgainstBareLoop(game, report, "sliding the overview", [&game] { Circle(game, {40, 320}, 600); });
}

void MeasureMap(Session& game, Report& report) {
    game.Pacing = Pace::Drawn;
    auto& card = Session::GetShowing("MapPreview_Coral Bay");
    card.GetInParent<ui::ScrollView>()->CenterOn(card);
    const auto tapped = Clock::now();
    game.TapUncovered(card);
    // No game time goes by, so no fade does, and only the work of loading is left.
    while (!Session::IsShowing("WorldTile[5,4]")) {
        game.Step({});
    }
    report.Add("Loading a 30-tile map, fades aside (ms)", MillisecondsSince(tapped), {}, 300);
    game.DismissPopups();

    MeasureAgainstBareLoop(game, report, "panning", [&game] { Circle(game, {220, 260}, 600); });
}

void MeasureTile(Session& game, Report& report) {
    game.TapUncovered(Session::GetShowing("Maps"));
    game.DismissPopups();
    game.OpenMap("Willow Valley");
    game.OpenUnfinishedTile();
    game.DismissPopups();

    game.Frames.clear();
    game.MakeTileMove();
    Circle(game, {200, 110}, 400);
    ReportMainThread(report, "sliding", game.Frames);
    const auto slid = game.Frames.size();
    game.FinishTile();
    // The longest frame while colouring counts the sliding before it too, as it always has; the 99th percentile is
    // that of the colouring alone.
    const std::vector<Cost> colouring(game.Frames.begin() + static_cast<std::ptrdiff_t>(slid), game.Frames.end());
    report.Add("Main thread while colouring, 99th percentile (ms)", Percentile(colouring, &Cost::Game, 0.99), {},
               kMainThread99th);
    report.Add("Longest frame while colouring, main thread (ms)", Percentile(game.Frames, &Cost::Game, 1), {},
               kLongestMainThread);
    report.Add("Longest frame while colouring, with the rasteriser (ms)", Percentile(game.Frames, &Cost::Whole, 1), {},
               16);
    game.DismissPopups();
    game.LeaveTile();
    game.DismissPopups();
}

// What is resident after a round depends on which large pictures happen to be alive at that moment, so one reading
// can differ from the next by a MiB or more. Growth is read between the medians of ten rounds in a row, 200 rounds
// apart.
void MeasureGrowth(Session& game, Report& report) {
    // One frame of each screen is drawn, which is what makes its textures.
    const auto round = [&game] {
        for (const auto visit : {&Session::OpenUnfinishedTile, &Session::LeaveTile}) {
            game.Pacing = Pace::Unseen;
            (game.*visit)();
            while (game.DismissPopup()) {
            }
            game.Pacing = Pace::Drawn;
            game.Step();
        }
    };
    const auto medianResidentOverTenRounds = [&round] {
        std::vector<double> resident;
        for (int count = 0; count < 10; ++count) {
            round();
            malloc_trim(0);
            resident.push_back(Mebibytes("VmRSS:"));
        }
        std::ranges::nth_element(resident, resident.begin() + 5);
        return resident[5];
    };
    for (int count = 0; count < 10; ++count) {
        round();
    }
    const double before = medianResidentOverTenRounds();
    for (int count = 0; count < 190; ++count) {
        round();
    }
    report.Add("Growth over 200 rounds of map, tile, map (MiB)", medianResidentOverTenRounds() - before, {}, 1);
}

// Gives the 99th percentile and the longest frame of the main thread, while `work` is done. The first frame drawn
// makes the screen's textures, and is left out.
void MeasureMainThread(Session& game, Report& report, std::string_view doing, const std::function<void()>& work) {
    game.Pacing = Pace::Drawn;
    game.Step();
    game.Frames.clear();
    work();
    ReportMainThread(report, doing, game.Frames);
}

// Lays a card on every spot of a mission's tile, and then votes on pairs of other players' tiles.
void MeasureHomestead(HomesteadSession& game, Report& report) {
    game.Pacing = Pace::Unseen;
    game.TapUncovered(Session::GetShowing("Maps"));
    game.EnterTrail();
    game.OpenInventory(0);
    MeasureMainThread(game, report, "placing cards", [&game] {
        for (const auto& spot : HomesteadSession::Spots()) {
            game.Place(HomesteadSession::CardsFor(spot).front(), spot);
        }
    });

    game.Pacing = Pace::Unseen;
    game.Tap("BackButton/back");
    game.WaitForTrail();
    game.OpenVoting();
    MeasureMainThread(game, report, "voting on pairs", [&game] {
        int moves = 0;
        if (!game.RunUntil([&] { return game.Vote() && ++moves == 30; }, 120)) {
            game.Screenshot("votes-wanting");
            throw TimeoutException("Fewer than 30 votes could be cast");
        }
    });
}

// On a Wednesday in the Halloween fortnight a weekly campaign runs too, and the map shows the widget of each. The
// Homestead quest has long ended by then.
// Gives the peak memory of the game that it plays, as the most resident since the peak was last forgotten.
double MeasureCampaigns(const std::filesystem::path& folder, Report& report) {
    Session game(folder, Pace::Drawn, DateTime(2026, 10, 28, 12));
    game.Pacing = Pace::Unseen;
    game.WaitFor("MapsOverviewScreen");
    game.DismissPopups();
    game.OpenMap("Coral Bay");
    for (const auto* widget : {"ZizaRiriReskinWidget", "HalloweenWidget"}) {
        if (!Session::IsShowing(widget)) {
            game.Screenshot("widget-wanting");
            throw InvalidOperationException(fmt::format("{} is not showing", widget));
        }
    }
    MeasureMainThread(game, report, "panning with every widget", [&game] { Circle(game, {220, 260}, 600); });
    return Mebibytes("VmHWM:");
}

// Starts the peak memory afresh from what is resident now, so that what came before is not counted in the next.
void ForgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

bool MeetsTargets() {
    const auto baseline = MeasureBareLoop();
    const ScratchFolder folder;
    Session::MakeSeasonedSave(folder.Path);
    ForgetPeak();

    Report report;
    const auto launched = Clock::now();
    std::optional<HomesteadSession> game(std::in_place, folder.Path, Pace::Real);
    game->WaitFor("MapsOverviewScreen");
    // The game's own pacing is not work to cut, so the goal is 600 ms plus it: the splash's 0.1 s before the loader
    // comes, and the loader's clock for each of the two scenes start-up loads (it lets a scene in at its first 30 ms
    // step and answers at the next, 60 ms after it began; the scene is built within that second step). Nor is the
    // window's opening, which is SDL's and the driver's alone, and takes longest when the machine is busy.
    constexpr double kSplashWait = 100;
    constexpr double kLoaderClock = 2 * 60;
    report.Add("Launch to an overview that takes input, the window's opening aside (ms)",
               MillisecondsSince(launched) - game->WindowOpening, {}, 600 + kSplashWait + kLoaderClock);
    game->DismissPopups();
    report.Add("CPU on a still screen, the overview (% of a core)", CpuPercentOver([&] { game->RunPacedFor(5); }),
               baseline.StillCpu, baseline.StillCpu + 0.5);

    MeasureOverview(*game, report);
    MeasureMap(*game, report);
    MeasureTile(*game, report);
    MeasureGrowth(*game, report);
    MeasureHomestead(*game, report);
    // The peak of the whole game is the larger of the two games'.
    const double firstPeak = Mebibytes("VmHWM:");
    game.reset();
    ForgetPeak();
    const double peak = std::max(firstPeak, MeasureCampaigns(folder.Path, report));
    report.Add("Peak memory (MiB)", peak, baseline.PeakMemory, baseline.PeakMemory + 100);
    return !report.AnyMissed();
}

}  // namespace
}  // namespace brim::bench

int main() {
    mallopt(M_ARENA_MAX, 1);  // As the runtime does; here the bare loop starts threads before there is one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return brim::bench::MeetsTargets() ? 0 : 1;
}
