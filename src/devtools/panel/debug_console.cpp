/*
 * Shows recent log entries and a chart of frame times in a window one step above the system layer.
 * Initialize creates a single console for the run, and Build hooks a target into the default log
 * manager and lays out a fixed set of bars and rows. Update records frame times even while the
 * window is hidden; Refresh refills the same bars and rows only while it is open.
 */
#include "devtools/panel/debug_console.h"

#include <algorithm>
#include <mutex>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "frame/logging/log_config.h"
#include "frame/logging/logger.h"

namespace brim::devtools {
namespace {

constexpr std::size_t kFrames = 90;
constexpr std::size_t kRows = 24;
constexpr std::size_t kRowLength = 72;
constexpr float kSlowFrame = 1.0f / 30;
constexpr Vec2 kChartSize{760, 150};

}  // namespace

// Keeps the newest 24 entries. The mutex lets another thread log while the console reads.
class DebugConsole::RecentLines : public frame::Target {
public:
    void Write(const frame::Entry& entry, frame::IFormatter&) override {
        const std::scoped_lock lock(_mutex);
        _entries.push_back(entry);
        if (_entries.size() > kRows) {
            _entries.pop_front();
        }
    }
    // Left empty because the rows need the time and level, which only the entry carries.
    void Write(const std::string&) override {}

    // Returns a copy made under the lock, so that drawing the rows does not hold up logging.
    std::deque<frame::Entry> Entries() {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

private:
    std::mutex _mutex;
    std::deque<frame::Entry> _entries;
};

void DebugConsole::Initialize() {
    if (!Instance()) {
        PerRun<std::shared_ptr<DebugConsole>>() =
            ui::AddCanvas(Scenes::Persistent(), "DebugConsole", kit::Order(kit::Layer::System) + 1).Add<DebugConsole>();
    }
}

std::shared_ptr<DebugConsole> DebugConsole::Instance() {
    return PerRun<std::shared_ptr<DebugConsole>>();
}

void DebugConsole::Build(ui::Node& root) {
    _lines = std::make_shared<RecentLines>();
    // Hooked in while the window is still hidden, so that its first opening already shows earlier
    // entries.
    frame::LogManager::Default().Config.AddTarget(frame::LogLevel::Info, frame::LogLevel::Fatal, _lines);

    _window = Shared(&root.AddChild("Window").Stretch());
    auto& panel = kit::PopupPanel(*_window, "Console", theme::Night);
    kit::CloseButton(panel)->Clicked.Add(this, [this] { _window->SetActive(false); });
    _frameSummary = kit::Text(panel, {}, theme::Small);
    _chart = Shared(&kit::Panel(panel, kChartSize, ui::BoxStyle::Flat(theme::Sand)));
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        // One bar for each kept frame, about 8.4 units apart. Refresh finds the bars by child
        // index, so they must stay the chart's first children.
        _chart->AddChild("Frame").Place(anchor::BottomLeft, {kChartSize.x * frame / kFrames, 0}).Add<ui::Box>();
    }
    auto& log = kit::Column(panel, 0);
    while (_rows.size() < kRows) {
        _rows.push_back(kit::TextIn(log, {kChartSize.x, 36}, {}, theme::Small.Sized(24)));
        _rows.back()->Alignment = anchor::Left;
    }
    _window->SetActive(false);
}

void DebugConsole::Update() {
    // Unscaled time keeps the chart true when the game clock is slowed or stopped.
    _frameSeconds.push_back(game_clock::UnscaledDeltaTime());
    if (_frameSeconds.size() > kFrames) {
        _frameSeconds.pop_front();
    }
    if (_window->ActiveSelf()) {
        Refresh();
    }
}

void DebugConsole::Refresh() {
    // Update has just added a frame, so the list is not empty here; the division and the maximum
    // both rely on that.
    const float mean = std::reduce(_frameSeconds.begin(), _frameSeconds.end()) / _frameSeconds.size();
    _frameSummary->SetText(
        fmt::format("{:.1f} ms a frame, {:.1f} at worst", mean * 1000, std::ranges::max(_frameSeconds) * 1000));
    for (std::size_t frame = 0; frame < _frameSeconds.size(); ++frame) {
        // A frame of 1/60 s gives 0.5, a green bar 75 high; from 1/30 s on the load is capped at 1
        // and the bar is red and 150 high.
        const float load = std::min(_frameSeconds[frame] / kSlowFrame, 1.0f);
        // The 2 taken off the width leaves a gap between neighbouring bars.
        auto& bar = _chart->Children()[frame]->SetSize({kChartSize.x / kFrames - 2, kChartSize.y * load});
        bar.Get<ui::Box>()->Style = ui::BoxStyle::Flat(load < 1 ? theme::Green : theme::Red);
    }
    // Goes from the oldest entry down. The target keeps no more than kRows entries, so the index
    // stays within _rows.
    for (std::size_t row = 0; const auto& entry : _lines->Entries()) {
        // Shows the first line of a message, cut to 72 characters by the precision. Without a line
        // break find returns npos and substr takes the whole text.
        _rows[row]->SetText(fmt::format("{} {:.{}}", entry.TimeStamp.ToString("HH:mm:ss"),
                                        entry.Message.substr(0, entry.Message.find('\n')), kRowLength));
        _rows[row++]->Tint = entry.Level >= frame::LogLevel::Warn ? theme::Red : theme::Ink;
    }
}

}  // namespace brim::devtools
