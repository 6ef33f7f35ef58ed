#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/runtime.h"

union SDL_Event;

namespace brim::engine {

// Paces the frames of a runtime with a window: at the target frame rate while anything moves, and otherwise asleep
// until input comes, work is posted for the main thread, or the runtime's next frame is due. Pictures never come
// faster than the frame rate; the work behind them may, where nothing moves. One at a time.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Runtime& runtime);
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;
    ~FramePacer();

    struct Frame {
        TimeSpan Elapsed;  // Since the last frame began.
        TimeSpan Slept;    // The part of it slept beyond a frame's length, with nothing due.
    };

    // Waits, at the longest until `until`, then begins a frame. The first frame follows at once.
    Frame Next(std::optional<Clock::time_point> until = {});

    // Hands this frame's picture to `present`, which answers whether it showed anything new. A frame that began
    // sooner than the frame rate allows after the last that did shows nothing, and the next frame comes when one may.
    bool Show(DrawList picture, const std::function<bool(DrawList)>& present);

private:
    Clock::duration Interval() const;

    Runtime& _runtime;
    std::optional<Clock::time_point> _last;
    std::optional<Clock::time_point> _shown;  // When the frame began whose picture was shown last.
    bool _held = false;                       // A picture was held back.
};

// Drives a runtime from a real window: its input in, its frames out, at the target frame rate.
class WindowLoop {
public:
    // Without a size, a portrait window as tall as the desktop comfortably allows. Throws IOException.
    WindowLoop(Runtime& runtime, const std::string& title, std::optional<Vec2i> size);

    // Until the window is closed, SIGINT or SIGTERM arrives, or the game quits.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    Runtime& _runtime;
    std::vector<std::int64_t> _fingers;  // Their places are the touch ids; -1 is free.
    Vec2 _mouse;
    bool _minimized = false;
};

}  // namespace brim::engine
