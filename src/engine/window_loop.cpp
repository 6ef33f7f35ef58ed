/*
 * Drives the runtime from an SDL window: each turn waits for the next frame, hands over the
 * waiting events, steps the runtime and shows its picture. FramePacer::Next decides how long to
 * wait and Show holds back pictures that come too soon; they work together through _last, _shown
 * and _held. Other threads end a wait through WakeTheLoop, which relies on the waiting and woken
 * flags being set before the loop looks for posted work.
 */
#include "engine/window_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <SDL.h>

#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/gfx/display.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/time/pacing.h"

namespace brim::engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kNoFinger = -1;

Vec2 FromWindowPoint(int x, int y) {
    const Vec2 pixels = Vec2(x, y) * Display::Current().PixelsPerPoint();
    // SDL counts y down from the top and the engine up from the bottom: at 2 pixels a point and a
    // height of 1000, y 100 becomes 800.
    return {pixels.x, screen::Size().y - pixels.y};
}

std::atomic<bool> waiting = false;
std::atomic<std::uint32_t> wakeEvent = 0;

// Where no input can come, the loop waits here for posted work alone.
std::mutex wakeMutex;
std::condition_variable wakeCondition;
// Guarded by wakeMutex.
bool woken = false;

// SDL wakes a thread that waits for events as soon as another thread pushes one.
void WakeTheLoop() {
    // The exchange lets one caller through for each wait, so a burst of posts does not flood the
    // event queue. Both kinds of wait are signalled, as the caller cannot tell which one is
    // running.
    if (waiting.exchange(false)) {
        SDL_Event event{};
        event.type = wakeEvent;
        SDL_PushEvent(&event);
        const std::scoped_lock lock(wakeMutex);
        woken = true;
        wakeCondition.notify_all();
    }
}

// A window that no one sees gets no input, and SDL's own wait for it would poll every millisecond there.
bool TakesNoInput() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void Sleep(int milliseconds, bool takesNoInput) {
    if (!takesNoInput) {
        // With no event to fill in, SDL leaves what arrives in the queue, where Run polls it.
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    std::unique_lock lock(wakeMutex);
    // Testing the flag catches a wake that came before the wait began, and sleeps on after a
    // spurious one.
    wakeCondition.wait_for(lock, std::chrono::milliseconds(milliseconds), [] { return woken; });
}

// Waits until `end`, or until work is posted for the main thread.
void AwaitPosted(Clock::time_point end) {
    std::unique_lock lock(wakeMutex);
    // The order matters: clear woken, announce the wait, then look for work. Work posted before
    // the look is found by it, and work posted after sees waiting and wakes the loop. Looking
    // first would miss whatever is posted in between.
    woken = false;
    waiting = true;
    lock.unlock();
    if (!main_thread::AnyPosted()) {
        lock.lock();
        // Input does not end this wait; it stays in SDL's queue until the frame ends.
        wakeCondition.wait_until(lock, end, [] { return woken; });
    }
    waiting = false;
}

}  // namespace

FramePacer::FramePacer(Runtime& runtime) : _runtime(runtime) {
    // One event type serves every pacer, so it is registered once.
    if (wakeEvent == 0) {
        wakeEvent = SDL_RegisterEvents(1);
    }
    pacing::SetWaker(&WakeTheLoop);
}

FramePacer::~FramePacer() {
    pacing::SetWaker(nullptr);
}

FramePacer::Frame FramePacer::Next(std::optional<Clock::time_point> until) {
    // The first frame has nothing to measure from, so it starts at once with no time elapsed.
    if (!_last) {
        _last = Clock::now();
        return {};
    }
    const auto last = *_last;
    const auto frameEnds = last + Interval();
    const auto due = _runtime.NextFrameDue();
    // A tick is a tenth of a microsecond.
    auto dueAt = due ? std::optional(last + std::chrono::microseconds(due->Ticks() / 10)) : std::nullopt;
    // A new picture may be one of an animation that only the picture tells of, and one held back is still to show:
    // either way a frame is due when the next picture may come.
    if (_shown && (_held || *_shown == last)) {
        dueAt = std::min(dueAt.value_or(Clock::time_point::max()), *_shown + Interval());
    }
    // The earlier of the caller's limit and the due time. With neither, the loop below goes on
    // until something comes.
    const auto wakeAt = until && (!dueAt || *until < *dueAt) ? until : dueAt;
    // Never more frames than the frame rate, while anything moves. A frame that left everything still holds back no
    // posted work, so a chain of replies, one waiting on the other, runs at their own pace and not at one a frame.
    const auto held = until ? std::min(frameEnds, *until) : frameEnds;
    if (_runtime.Moving()) {
        // While things move, posted work does not cut the frame short.
        std::this_thread::sleep_until(held);
    } else if (!dueAt || *dueAt > Clock::now()) {
        // Skipped when a frame is already due. A wake here also leaves an SDL event behind, which
        // ends the loop below at once.
        AwaitPosted(dueAt ? std::min(held, *dueAt) : held);
    }
    bool slept = false;
    const bool takesNoInput = TakesNoInput();
    // Past the frame's end only what comes wakes the loop: input, posted work, or what is due.
    for (auto now = Clock::now(); !wakeAt || now < *wakeAt; now = Clock::now()) {
        {
            // The same order as in AwaitPosted, for the same reason.
            const std::scoped_lock lock(wakeMutex);
            woken = false;
        }
        waiting = true;
        // SDL_HasEvents looks at the queue alone, so the window's new events must be pumped into
        // it first.
        if (SDL_PumpEvents(), SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || main_thread::AnyPosted()) {
            break;
        }
        slept = true;
        // Rounded up, so that 0.3 ms left sleeps 1 ms instead of spinning on 0. Without a due time
        // it looks again each second.
        const auto left = wakeAt ? std::chrono::ceil<std::chrono::milliseconds>(*wakeAt - now).count() : 1000;
        Sleep(static_cast<int>(std::clamp<std::int64_t>(left, 1, 1000)), takesNoInput);
    }
    // From here on posted work need not push wake events, since the loop is running.
    waiting = false;
    const auto now = Clock::now();
    _last = now;
    const auto ticks = [](Clock::duration span) {
        return TimeSpan::FromTicks(std::chrono::duration_cast<std::chrono::microseconds>(span).count() * 10);
    };
    // Elapsed covers the whole time since the last frame, and Slept the part past the frame's end:
    // waking after 500 ms at 60 frames a second reports about 483 ms slept. Without a sleep in the
    // loop it is zero.
    return {ticks(now - last), slept ? ticks(std::max(now - frameEnds, Clock::duration())) : TimeSpan()};
}

bool FramePacer::Show(DrawList picture, const std::function<bool(DrawList)>& present) {
    // At 60 frames a second, a picture from a frame 10 ms after the last one shown is dropped, and
    // _held makes Next plan a frame for when the interval is over.
    _held = _shown && _last && *_last < *_shown + Interval();
    if (_held || !present(std::move(picture))) {
        return false;
    }
    // Stores the frame's own start, not the current time, so that Next can compare for equality to
    // learn whether the last frame showed a picture. A picture that present refuses leaves it
    // unchanged.
    _shown = _last;
    return true;
}

FramePacer::Clock::duration FramePacer::Interval() const {
    // A target of zero or less counts as 60, which gives 16666 microseconds.
    return std::chrono::microseconds(1'000'000 / (_runtime.TargetFrameRate > 0 ? _runtime.TargetFrameRate : 60));
}

WindowLoop::WindowLoop(Runtime& runtime, const std::string& title, std::optional<Vec2i> size) : _runtime(runtime) {
    // Keeps SDL from reporting each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Display::Current().OpenWindow(title, size);
    screen::SetSize(Display::Current().PixelSize());
}

void WindowLoop::Run() {
    FramePacer pacer(_runtime);
    while (!_runtime.IsQuitting()) {
        const auto frame = pacer.Next();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        // One of the events just handled may have asked to quit, and no further step should run
        // then.
        if (_runtime.IsQuitting()) {
            break;
        }
        _runtime.Step(
            frame.Elapsed,
            [this, &pacer] {
                // A minimized window draws nothing, but the runtime is still stepped.
                if (!_minimized) {
                    console::Guarded([&pacer] {
                        pacer.Show(DrawScreen(),
                                   [](DrawList picture) { return Display::Current().Present(std::move(picture)); });
                    });
                }
            },
            frame.Slept);
    }
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _runtime.Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_TEXTINPUT: input::Type(event.text.text); break;
        case SDL_KEYDOWN:
            // These keys do not arrive as text input, so they are passed on as the control
            // characters that text fields look for.
            if (event.key.keysym.sym == SDLK_BACKSPACE || event.key.keysym.sym == SDLK_RETURN) {
                input::Type(event.key.keysym.sym == SDLK_RETURN ? "\n" : "\b");
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                input::ReleaseBackKey();
            }
            break;
        default: break;
    }
}

void WindowLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _runtime.SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Restoring and maximizing both end the minimized state, and with it the pause.
            _minimized = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            _runtime.SetPaused(_minimized);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            screen::SetSize(Display::Current().PixelSize());
            Display::Current().Invalidate();
            break;
        default: break;
    }
}

void WindowLoop::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel is reported at the last known mouse position.
        input::Wheel(_mouse, event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        input::Move(0, _mouse = FromWindowPoint(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mouse = FromWindowPoint(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input::Press(0, _mouse) : input::Release(0, _mouse);
    }
}

void WindowLoop::HandleFinger(const SDL_Event& event) {
    // A new finger takes the first free slot, and the slot's index is its pointer id. If fingers
    // hold 0 and 1 and the first lifts, the next one down gets 0 while the other keeps 1, so an id
    // stays put for as long as its finger is down.
    auto slot = std::ranges::find(_fingers, event.type == SDL_FINGERDOWN ? kNoFinger : event.tfinger.fingerId);
    if (slot == _fingers.end()) {
        slot = _fingers.insert(slot, kNoFinger);
    }
    const int id = static_cast<int>(slot - _fingers.begin());
    // SDL gives touches as shares of the window, with y running down.
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(screen::Size());
    if (event.type == SDL_FINGERDOWN) {
        *slot = event.tfinger.fingerId;
        input::Press(id, position);
    } else if (event.type == SDL_FINGERUP) {
        *slot = kNoFinger;
        input::Release(id, position);
    } else {
        input::Move(id, position);
    }
}

}  // namespace brim::engine
