#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace brim::engine {
class Texture;
}

namespace brim::engine::resources {

// How many pictures Preload decodes at once. Each holds a full picture and what `prepare` makes of it until it is
// done, so more at once would set the memory peak while a map opens, for little time saved.
constexpr unsigned kPreloadDecodesAtOnce = 3;

// Decodes these pictures side by side, so that LoadSprite finds them ready. Returns when all are done.
// A picture that is missing or broken is left for LoadSprite to report. `prepare` runs beside the decoding, on each
// new picture before anyone else sees it: it can make the versions that will be drawn first.
void Preload(std::vector<std::string> paths, const std::function<void(Texture&)>& prepare = {});

// The same, but returns at once: the pictures are decoded on worker threads while the game goes on. LoadSprite takes
// one from there, and waits for it only if its decoding has not finished yet. `prepare` must be safe on any thread.
void PreloadInBackground(std::vector<std::string> paths, std::function<void(Texture&)> prepare = {});

// The same, and finishes from the main-thread queue once each of these pictures is decoded, also those that another
// preload had under way: LoadSprite then takes them without waiting, and the frames go on meanwhile. It has finished
// already when none is left to decode.
Task<> PreloadedInBackground(std::vector<std::string> paths, std::function<void(Texture&)> prepare = {});

}  // namespace brim::engine::resources
