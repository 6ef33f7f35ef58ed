#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime.h"

union SDL_Event;

namespace brim::engine {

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
