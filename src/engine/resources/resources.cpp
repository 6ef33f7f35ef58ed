#include "engine/resources/resources.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/data/json.h"
#include "engine/resources/preload.h"

namespace brim::engine::resources {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::map<std::string, Sprite, std::less<>> Sprites;
};

Sprite ReadSprite(std::string_view path) {
    const auto file = Locate(path, {".png", ".svg", ".jpg"});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    return file->extension() == ".svg" ? Sprite(new VectorTexture(std::move(bytes)))
                                       : Sprite(new BitmapTexture(Bitmap::Decode(bytes)));
}

}  // namespace

fs::path Root() {
    static const auto root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root;
}

std::optional<fs::path> Locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (path.starts_with('/') || path.find("..") != path.npos || path.find('\0') != path.npos) {
        return std::nullopt;
    }
    for (const auto extension : extensions) {
        const auto file = Root() / fmt::format("{}{}", path, extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IOException("Cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto file = Locate(path, {".json", ".txt"});
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

Sprite LoadSprite(std::string_view path) {
    auto& sprites = PerRun<Cache>().Sprites;
    if (const auto cached = sprites.find(path); cached != sprites.end()) {
        return cached->second;
    }
    const auto sprite = ReadSprite(path);
    return sprite ? sprites.emplace(path, sprite).first->second : nullptr;
}

void Preload(std::vector<std::string> paths, const std::function<void(Texture&)>& prepare) {
    auto& sprites = PerRun<Cache>().Sprites;
    std::erase_if(paths, [&sprites](const auto& path) { return sprites.contains(path); });
    if (paths.empty()) {
        return;
    }
    std::vector<Sprite> loaded(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (auto index = next++; index < paths.size(); index = next++) {
            try {
                loaded[index] = ReadSprite(paths[index]);
                if (loaded[index] && prepare) {
                    prepare(*loaded[index]);
                }
            } catch (const std::exception&) {
                loaded[index] = nullptr;
            }
        }
    };
    {
        std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1);
        std::ranges::generate(workers, [&decode] { return std::jthread(decode); });
        decode();
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (loaded[index]) {
            sprites.emplace(std::move(paths[index]), std::move(loaded[index]));
        }
    }
}

void UnloadUnused() {
    std::erase_if(PerRun<Cache>().Sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void ReadSettings(std::string_view name, ValueRef target) {
    const auto file = Root() / "settings" / fmt::format("{}.json", name);
    try {
        ReadJsonText(ReadFile(file), target, {.Strict = true});
    } catch (const JsonException& error) {
        throw IOException(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace brim::engine::resources
