/*
 * Draws lists of textured triangles through SDL's renderer, into a window or into a texture that
 * is read back. Open makes the window and renderer, either for OpenWindow or, when there is none
 * yet, for the first Rasterize. Present and Rasterize share Draw, which uploads the surfaces its
 * batches need before it draws them. A surface may itself be a drawing, so Upload and Draw can
 * call each other. Textures keep the renderer alive, and the renderer keeps the window.
 */
#include "engine/gfx/display.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"

namespace brim::engine {
namespace {

// Draw hands the vertices to SDL by a cast, so the two layouts must agree. This checks the size
// alone, not the order of the fields.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

[[noreturn]] void Fail(const std::string& what) {
    throw IOException(what + ": " + SDL_GetError());
}

SDL_BlendMode Premultiplied() {
    // The source colour is taken whole because it already holds its alpha: half-transparent white
    // is 128, and over black it stays 128. Multiplying by the alpha once more would darken it to
    // 64.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Vec2i ComfortableSize() {
    // The height set here stands when SDL cannot tell the bounds.
    SDL_Rect desktop{0, 0, 0, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine tenths of the desktop's height, in steps of 16: 1080 gives 972, then 60 steps, so 540
    // by 960. The clamp keeps the result between 180 by 320 and 720 by 1280.
    return Vec2i(9, 16) * std::clamp(desktop.h * 9 / 10 / 16, 20, 80);
}

void SetClip(SDL_Renderer* renderer, const std::optional<Rect>& clip) {
    // Each edge is rounded by itself, not the size, so clips that share an edge meet without a gap
    // or an overlap.
    const Vec2i min = glm::round(clip.value_or(Rect{}).Min), max = glm::round(clip.value_or(Rect{}).Max);
    // An empty clip still covers one pixel: edges at 10.2 and 10.4 both round to 10, and the width
    // becomes 1.
    const SDL_Rect pixels{min.x, min.y, std::max(max.x - min.x, 1), std::max(max.y - min.y, 1)};
    SDL_RenderSetClipRect(renderer, clip ? &pixels : nullptr);
}

// SDL draws into a texture through a framebuffer it keeps for each size of texture, and leaves there the texture last
// drawn into. The driver cannot free a texture that a framebuffer holds, so each size ever drawn into would keep its
// last texture for as long as the renderer lives. Gives what takes it off, where the renderer works that way.
std::function<void()> Detacher(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    using Attach = void(APIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
    const std::string_view name = info.name ? info.name : "";
    const auto* function = name == "opengl"      ? "glFramebufferTexture2DEXT"
                           : name == "opengles2" ? "glFramebufferTexture2D"
                                                 : nullptr;
    auto* attach = function ? reinterpret_cast<Attach>(SDL_GL_GetProcAddress(function)) : nullptr;
    // An empty function tells NewTexture that there is nothing to take off.
    if (!attach) {
        return {};
    }
    // Attaching texture 0 clears the slot of whichever framebuffer is bound, so the caller has to
    // make the right one current first.
    return [attach] { attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0); };
}

}  // namespace

Display& Display::Current() {
    return PerRun<Display>();
}

void Display::OpenWindow(const std::string& title, std::optional<Vec2i> size) {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
}

void Display::Open(const std::string& title, std::optional<Vec2i> size, std::uint32_t flags) {
    // Both hints come before the renderer: SDL reads the batching one when it creates the
    // renderer, and the scale quality as it creates each texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("No display to open a window on");
    }
    size = size.value_or(ComfortableSize());
    // The deleter balances SDL_InitSubSystem. A shared_ptr given a deleter runs it even for a null
    // pointer, so a window that could not be made still gives the subsystem back.
    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y, flags),
               [](SDL_Window* window) {
                   SDL_DestroyWindow(window);
                   SDL_QuitSubSystem(SDL_INIT_VIDEO);
               }};
    auto* renderer = _window ? SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        Fail("Cannot open a window");
    }
    // Holding the window in the deleter makes sure that the renderer is destroyed before it,
    // whatever order the members go in.
    _renderer = {renderer, [window = _window](SDL_Renderer* closing) { SDL_DestroyRenderer(closing); }};
    _detach = Detacher(renderer);
    // The software renderer knows straight alpha only: soft edges come out a little dark there.
    if (SDL_SetRenderDrawBlendMode(renderer, Premultiplied()) != 0) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
}

Vec2i Display::PixelSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

float Display::PixelsPerPoint() const {
    int height = 1;
    SDL_GetWindowSize(_window.get(), nullptr, &height);
    // An output 1920 pixels high in a window 960 points high gives 2. The lower bound of 1 avoids
    // dividing by a height of zero.
    return static_cast<float>(PixelSize().y) / std::max(height, 1);
}

bool Display::Present(DrawList frame) {
    // A frame equal to the last one costs no drawing and no present, and false tells the caller
    // that the screen was left alone.
    if (frame == _showing) {
        return false;
    }
    _showing = std::move(frame);
    Draw(_showing, nullptr);
    SDL_RenderPresent(_renderer.get());
    return true;
}

Bitmap Display::Rasterize(const DrawList& drawing) {
    if (!_renderer) {
        // The offscreen driver needs no desktop, and the override priority wins over a driver
        // named in the environment. The size of this window does not matter, as the drawing goes
        // into a texture of its own size.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Open({}, Vec2i(16), SDL_WINDOW_HIDDEN);
    }
    const auto target = NewTexture(drawing.Size, SDL_TEXTUREACCESS_TARGET);
    Draw(drawing, target.get());
    Bitmap bitmap(drawing.Size);
    // Reads from the current target, so it has to come before the switch back to the window. A row
    // is four bytes for each pixel.
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data(), drawing.Size.x * 4);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return bitmap;
}

std::shared_ptr<SDL_Texture> Display::NewTexture(Vec2i size, int access) {
    auto* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!texture) {
        Fail("Cannot make a texture");
    }
    SDL_BlendMode blend{};
    // Textures follow whichever blend mode Open managed to set, including its fallback.
    SDL_GetRenderDrawBlendMode(_renderer.get(), &blend);
    SDL_SetTextureBlendMode(texture, blend);
    auto detach = access == SDL_TEXTUREACCESS_TARGET ? _detach : nullptr;
    // The captured renderer outlives the texture, even one released after the display has let go
    // of it.
    return {texture, [renderer = _renderer, detach = std::move(detach)](SDL_Texture* closing) {
                if (detach) {
                    // The framebuffer of its size lets go of it only while it is the one drawn into.
                    auto* const drawingInto = SDL_GetRenderTarget(renderer.get());
                    SDL_SetRenderTarget(renderer.get(), closing);
                    detach();
                    // Puts back the target that was in use, unless it is the very texture about to
                    // be destroyed.
                    SDL_SetRenderTarget(renderer.get(), drawingInto == closing ? nullptr : drawingInto);
                }
                SDL_DestroyTexture(closing);
            }};
}

void Display::Upload(Surface& surface) {
    if (surface.Drawing) {
        // Rendered once and then kept as a texture. The list is dropped afterwards, since Draw
        // skips surfaces that are already uploaded.
        surface.Uploaded = NewTexture(surface.Drawing->Size, SDL_TEXTUREACCESS_TARGET);
        Draw(*surface.Drawing, surface.Uploaded.get());
        surface.Drawing.reset();
    } else {
        surface.Uploaded = NewTexture(surface.Pixels->Size(), SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(surface.Uploaded.get(), nullptr, surface.Pixels->Data(), surface.Pixels->Size().x * 4);
        if (surface.DropPixelsOnUpload) {
            surface.Pixels.reset();
        }
    }
}

void Display::Draw(const DrawList& drawing, SDL_Texture* target) {
    // Uploads come first because one that renders a drawing changes the render target and the
    // clip. Done between batches, it would send the rest of this drawing to the wrong place.
    for (const auto& batch : drawing.Batches) {
        if (batch.Source && !batch.Source->Uploaded) {
            Upload(*batch.Source);
        }
    }
    auto* renderer = _renderer.get();
    SDL_SetRenderTarget(renderer, target);
    // A texture starts out transparent so that it can be laid over other things, the window opaque
    // black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, target ? 0 : 255);
    SDL_RenderClear(renderer);

    // Stands after the last batch, as a batch stores only where it starts. With 10 vertices and
    // batches starting at 0 and 4, the counts come to 4 and 6.
    const DrawList::Batch end{
        {}, {}, static_cast<int>(drawing.Vertices.size()), static_cast<int>(drawing.Indices.size())};
    for (std::size_t i = 0; i < drawing.Batches.size(); ++i) {
        const auto& batch = drawing.Batches[i];
        const auto& next = i + 1 < drawing.Batches.size() ? drawing.Batches[i + 1] : end;
        SetClip(renderer, batch.Clip);
        // The vertex pointer is moved to the batch's first vertex, so its indices count from there
        // and not from the start of the list.
        SDL_RenderGeometry(renderer, batch.Source ? batch.Source->Uploaded.get() : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(drawing.Vertices.data() + batch.FirstVertex),
                           next.FirstVertex - batch.FirstVertex, drawing.Indices.data() + batch.FirstIndex,
                           next.FirstIndex - batch.FirstIndex);
    }
    SetClip(renderer, std::nullopt);
}

}  // namespace brim::engine
