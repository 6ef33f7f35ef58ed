#include "engine/resources/resources.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/async/background.h"
#include "engine/core/per_run.h"
#include "engine/data/json.h"
#include "engine/resources/preload.h"

namespace brim::engine::resources {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::map<std::string, Sprite, std::less<>> Sprites;
    // Being decoded in the background. A failure is left for LoadSprite to report.
    std::map<std::string, std::shared_future<Sprite>, std::less<>> Decoding;
};

Sprite ReadSprite(std::string_view path) {
    const auto file = Locate(path, {".png", ".svg", ".jpg"});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    if (file->extension() == ".svg") {
        return std::make_shared<VectorTexture>(std::move(bytes));
    }
    return std::make_shared<BitmapTexture>(Bitmap::Decode(bytes),
                                           [file = *file] { return Bitmap::Decode(ReadFile(file)); });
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
    auto& [sprites, decoding] = PerRun<Cache>();
    if (const auto cached = sprites.find(path); cached != sprites.end()) {
        return cached->second;
    }
    Sprite sprite;
    if (const auto decoded = decoding.find(path); decoded != decoding.end()) {
        const auto result = decoded->second;
        decoding.erase(decoded);
        try {
            sprite = result.get();
        } catch (const std::exception&) {
            // Broken, or dropped as the game quits: read here instead.
        }
    }
    if (!sprite) {
        sprite = ReadSprite(path);
    }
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
        std::vector<std::jthread> workers(std::clamp(thread_pool::Cores(), 2u, kPreloadDecodesAtOnce) - 1);
        std::ranges::generate(workers, [&decode] { return std::jthread(decode); });
        decode();
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (loaded[index]) {
            sprites.emplace(std::move(paths[index]), std::move(loaded[index]));
        }
    }
}

void PreloadInBackground(std::vector<std::string> paths, std::function<void(Texture&)> prepare) {
    auto& [sprites, decoding] = PerRun<Cache>();
    std::erase_if(paths, [&](const auto& path) { return sprites.contains(path) || decoding.contains(path); });
    std::ranges::sort(paths);
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    if (paths.empty()) {
        return;
    }
    struct Batch {
        std::vector<std::string> Paths;
        std::vector<std::promise<Sprite>> Results;
        std::function<void(Texture&)> Prepare;
        std::atomic<std::size_t> Next = 0;
    };
    const auto batch = std::make_shared<Batch>();
    batch->Results.resize(paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index) {
        decoding.emplace(paths[index], batch->Results[index].get_future().share());
    }
    batch->Paths = std::move(paths);
    batch->Prepare = std::move(prepare);
    // A few workers share the list, so that a long one does not fill the pool. They leave a core to the game, so that
    // its frames are not crowded off the cores it may run on.
    const auto workers = std::min<std::size_t>(batch->Paths.size(), std::clamp(thread_pool::Cores(), 2u, 8u) - 1);
    for (std::size_t worker = 0; worker < workers; ++worker) {
        thread_pool::Post([batch] {
            for (auto index = batch->Next++; index < batch->Paths.size(); index = batch->Next++) {
                try {
                    const auto sprite = ReadSprite(batch->Paths[index]);
                    if (sprite && batch->Prepare) {
                        batch->Prepare(*sprite);
                    }
                    batch->Results[index].set_value(sprite);
                } catch (...) {
                    batch->Results[index].set_exception(std::current_exception());
                }
            }
        });
    }
}

Task<> PreloadedInBackground(std::vector<std::string> paths, std::function<void(Texture&)> prepare) {
    PreloadInBackground(paths, std::move(prepare));
    const auto& decoding = PerRun<Cache>().Decoding;
    std::vector<std::shared_future<Sprite>> pending;
    for (const auto& path : paths) {
        const auto found = decoding.find(path);
        if (found != decoding.end() && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            pending.push_back(found->second);
        }
    }
    if (pending.empty()) {
        co_return;
    }
    // The pool starts its jobs in the order posted, so every decoding waited for is under way before this wait is.
    co_await RunInBackground([pending = std::move(pending)] {
        for (const auto& picture : pending) {
            picture.wait();
        }
    });
}

namespace {

constexpr std::size_t kFreeWorthHandingBack = 8 << 20;

}  // namespace

void ForgetUnused() {
    auto& [sprites, decoding] = PerRun<Cache>();
    std::erase_if(sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Nobody has come for these yet; what is still being decoded is thrown away when it is done.
    decoding.clear();
}

void UnloadUnused() {
    ForgetUnused();
    // The pictures' pages go back to the system: the heap keeps what is freed in its middle, and the next screen's
    // pictures, of other sizes, would only partly fill those holes. That takes a few milliseconds on a large heap, so
    // it waits until there is a screenful to give back.
    if (mallinfo2().fordblks >= kFreeWorthHandingBack) {
        malloc_trim(0);
    }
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
