#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/event.h"
#include "engine/time/time_span.h"

namespace brim::engine {

// One run of the engine, from launch to quit, with or without a window. There is one at a time.
// When it ends, every scene, task, worker and per-run object ends with it.
class Runtime {
public:
    struct Options {
        std::filesystem::path DataFolder;

        // For tests: time moves only by Step, and random draws repeat.
        bool ByHand = false;
    };

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    // One frame: input, queued work, timers, scenes, tweens, the clearing away, layout, and `draw`.
    // `slept` is the part of `elapsed` in which a loop slept with nothing due (see game_clock::Advance).
    void Step(TimeSpan elapsed, const std::function<void()>& draw = {}, TimeSpan slept = {});

    // After a step: how long until the next frame is due, or none until input or posted work comes. A loop may sleep
    // that long; a frame at the frame rate is never wrong.
    std::optional<TimeSpan> NextFrameDue() const { return _due; }
    // After a step: whether anything moved in it. Only then does the next frame keep to the frame rate.
    bool Moving() const { return _moving; }

    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    // Tells the components, then raises Quitting. The loop ends after this frame.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    int TargetFrameRate = 60;
    Event<> Quitting;

private:
    Options _options;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
    std::optional<TimeSpan> _due;
    bool _moving = false;
};

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

// There is no editor to run in.
inline constexpr bool kIsEditor = false;

}  // namespace brim::engine
