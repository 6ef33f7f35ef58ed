// Turns the sources in assets/ into the files of the resource store. docs/content.md describes the sources.

#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "block_painter.h"
#include "level_files.h"
#include "map_painter.h"
#include "synthesiser.h"

namespace brim::baker {
namespace {

// Upper limits: PaintMap shrinks by whole factors, so a picture may come out narrower.
constexpr int CardWidth = 1024;
constexpr int PosterWidth = 3000;

struct Job {
    Path Assets;
    Path Store;
    Path Source;
};

// Calls `work` once for each index below `count`, in no fixed order and from several threads, and
// returns when all have ended. `work` must therefore not write to anything that two indices share.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Declared after `next` so that it is destroyed first: these futures wait for their threads,
    // which still use the counter if an exception leaves this function early.
    std::vector<std::future<void>> workers;
    // The number of hardware threads is reported as 0 when it is unknown.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic increment hands each index to a single worker, so a slow item does not
            // hold up the others.
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    for (auto& worker : workers) {
        // Rethrows what a worker threw, which is how a failure in a thread reaches main.
        worker.get();
    }
}

void BakeBlocks(const Job& job) {
    const BlockBook book(job.Assets / "blocks", {job.Source});
    InParallel(book.Blocks().size(), [&](size_t index) {
        const auto& block = book.Blocks()[index];
        for (int variant = 0; variant < std::ssize(block.Variants); ++variant) {
            PaintBlock(book, block, variant).Save(job.Store / "Tiles" / (block.PictureName(variant) + ".png"));
        }
    });
}

// Needs the pictures of all the map's blocks in the store already, so the blocks step has to run
// before this one. The same holds for BakePoster.
void BakeMap(const Job& job) {
    const BlockBook book(job.Assets / "blocks");
    const auto plan = ReadMapPlan(job.Source, book);
    WriteFile(job.Store / "levels" / (plan.Heading.Id + ".json"), LevelJson(plan));
    PaintMap(plan, job.Store / "Tiles", CardWidth).Save(job.Store / "cards" / (plan.Heading.Id + ".png"));
}

void BakePoster(const Job& job) {
    const BlockBook book(job.Assets / "blocks");
    const auto plan = ReadMapPlan(job.Source, book);
    PaintMap(plan, job.Store / "Tiles", PosterWidth).Save(job.Store / "posters" / (plan.Heading.Id + ".png"));
}

void BakeSounds(const Job& job) {
    const auto scores = ReadScores(job.Assets / "sounds", {job.Source});
    InParallel(scores.size(), [&](size_t index) {
        const auto& score = scores[index];
        WriteFile(job.Store / (score.IsMusic() ? "music" : "sounds") / (score.Key + ".wav"), Synthesise(score));
    });
}

/// The files that gather something from every source.
void BakeLists(const Job& job) {
    WriteFile(job.Store / "levels/blocks.json", CatalogueJson(BlockBook(job.Assets / "blocks")));

    std::vector<MapHeading> maps;
    for (const auto& file : FilesIn(job.Assets / "maps", ".map")) {
        maps.push_back(ReadMapHeading(file));
    }
    // The text is complete before the file is written, so a list that fails its checks leaves the
    // earlier file alone.
    WriteFile(job.Store / "levels/maps.json", MapListJson(maps));

    auto bank = nlohmann::ordered_json::object();
    for (const auto& score : ReadScores(job.Assets / "sounds", FilesIn(job.Assets / "sounds", ".sounds"))) {
        // Music is left out of the bank, although BakeSounds bakes it from the same scores.
        if (!score.IsMusic()) {
            bank[score.Key] = score.Bus;
        }
    }
    WriteFile(job.Store / "sounds/bank.json", bank.dump(1));
}

const std::map<std::string_view, void (*)(const Job&)> Steps = {
    {"blocks", BakeBlocks}, {"map", BakeMap}, {"poster", BakePoster}, {"sounds", BakeSounds}, {"lists", BakeLists}};

}  // namespace
}  // namespace brim::baker

int main(int argc, char** argv) {
    using brim::baker::Steps;
    if (argc < 4 || argc > 5 || !Steps.contains(argv[1])) {
        fmt::print(stderr,
                   "usage: baker blocks|map|poster|sounds ASSETS STORE SOURCE\n       baker lists ASSETS STORE\n");
        return 2;
    }
    try {
        // The braces fill a Job in the order of its fields. Without a fifth argument the source is
        // empty, and BakeLists does not read it.
        Steps.at(argv[1])({argv[2], argv[3], argc == 5 ? argv[4] : ""});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
