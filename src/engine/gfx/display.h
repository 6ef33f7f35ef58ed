#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace brim::engine {

// The window and the graphics card behind it. Without a window, the first picture that is read back opens a hidden one.
class Display {
public:
    static Display& Current();

    // Throws IOException with a line fit for the player.
    void OpenWindow(const std::string& title, std::optional<Vec2i> size);

    Vec2i PixelSize() const;
    float PixelsPerPoint() const;

    // Answers false, having done nothing, when the frame is the one already showing.
    bool Present(DrawList frame);
    void Invalidate() { _showing = {}; }

    Bitmap Rasterize(const DrawList& drawing);

private:
    void Open(const std::string& title, std::optional<Vec2i> size, std::uint32_t flags);
    std::shared_ptr<SDL_Texture> NewTexture(Vec2i size, int access);
    void Upload(Surface& surface);
    void Draw(const DrawList& drawing, SDL_Texture* target);

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _renderer;  // Keeps the window; every texture keeps this.
    DrawList _showing;
    std::function<void()> _detach;  // Takes the texture drawn into off its framebuffer; none where nothing holds it.
};

}  // namespace brim::engine
