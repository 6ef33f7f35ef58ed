/*
 * Builds JSON texts as strings and leaves the writing to the caller. A level starts as tiles full
 * of empty cells, into which the placements are then written. The map list is filtered and sorted
 * before it is checked, because the checks on stars depend on the order of the maps. Broken rules
 * are reported through the heading of the map concerned.
 */
#include "level_files.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brim::baker {
namespace {

using Json = nlohmann::ordered_json;

constexpr int StarsPerTile = 3;

Json Repeated(int count, const Json& value) {
    // The round brackets matter: they ask for `count` copies, where braces would make a list of
    // the two arguments.
    return Json::array_t(count, value);
}

Json EmptyTile(int order, const MapHeading& map) {
    const Json cell = {{"Id", 0}};
    // The cells nest as column, layer, row, and LevelJson must index them in that order.
    return {{"Order", order},
            {"Width", TileSide},
            {"Depth", TileSide},
            {"Height", map.Layers},
            {"EnergyCost", map.EnergyCost},
            {"_blocks", Repeated(TileSide, Repeated(map.Layers, Repeated(TileSide, cell)))}};
}

// The tutorial names its map and the next, and the lobby's hint points at tile (3, 2) of any other.
void CheckWhatTheLobbyCountsOn(const std::vector<MapHeading>& maps) {
    if (maps.size() < 2) {
        return;
    }
    if (maps[0].Id != TutorialMapId || maps[1].Id != "1_OutDoor") {
        // The comparison serves as an index: if the first map is right, the second is at fault,
        // otherwise the first.
        maps[maps[0].Id == TutorialMapId].Head.Fail("the list starts with 0_Tutorial and 1_OutDoor");
    }
    for (const auto& map : maps) {
        // Tiles count from 0, so tile (3, 2) exists only from a width of 4 and a depth of 3.
        if (map.Id != TutorialMapId && !map.IsHidden && (map.Width <= 3 || map.Depth <= 2)) {
            map.Head.Fail("an ordinary map is at least 4 by 3 tiles");
        }
    }
}

// Expects the maps sorted by place. `starsWithin` is what the visible maps so far can yield, and
// `threshold` is one more than the last of them needed, so the needs rise strictly. The first
// visible map must need 0; if it has 2 by 2 tiles, it yields 12 stars, and the next may need 1 to
// 12.
void CheckMapList(const std::vector<MapHeading>& maps) {
    CheckWhatTheLobbyCountsOn(maps);
    int starsWithin = 0;
    int threshold = 0;
    for (const auto& map : maps) {
        for (const auto& other : maps) {
            // Saved keys are matched to their map by searching them for its id.
            if (&other != &map && other.Id.find(map.Id) != std::string::npos) {
                map.Head.Fail(fmt::format("this map's id is part of \"{}\"", other.Id));
            }
            if (&other != &map && other.Place == map.Place) {
                map.Head.Fail(fmt::format("\"{}\" has the same place", other.Id));
            }
        }
        // A hidden map has had its id and place checked, but it neither adds stars nor raises the
        // threshold.
        if (map.IsHidden) {
            continue;
        }
        if (map.UnlockStars < threshold || map.UnlockStars > starsWithin) {
            map.Head.Fail(
                fmt::format("after the maps before it, this one needs {} to {} stars", threshold, starsWithin));
        }
        // Updated only after the check, so a map's own stars never count towards opening it.
        threshold = map.UnlockStars + 1;
        starsWithin += map.Width * map.Depth * StarsPerTile;
    }
}

}  // namespace

std::string CatalogueJson(const BlockBook& book) {
    auto blocks = Json::object();
    for (const auto& block : book.Blocks()) {
        auto files = Json::array();
        for (int variant = 0; variant < std::ssize(block.Variants); ++variant) {
            // A file's position in the list is its variant number, the same number that LevelJson
            // writes as the variation.
            files.push_back(fmt::format("{}/{}.png", Categories[block.Category], block.PictureName(variant)));
        }
        // The size is stored less one: 0 for a single cell, 1 for a 2 × 2 block.
        blocks[std::to_string(block.Id)] = {{"Id", block.Id},
                                            {"Name", block.Name},
                                            {"Category", block.Category},
                                            {"Size", block.Size - 1},
                                            {"IsDecoration", block.IsDecoration},
                                            {"ImageFileNames", files}};
    }
    return Json{{"_blocks", blocks}}.dump(1);
}

std::string LevelJson(const MapPlan& plan) {
    const auto& map = plan.Heading;
    auto tiles = Json::array();
    for (int x = 0; x < map.Width; ++x) {
        for (int z = 0; z < map.Depth; ++z) {
            // Numbers the tiles from 1, running through the depth first: in a map of 4 by 3 tiles,
            // tile (1, 0) is number 4.
            tiles[x][z] = EmptyTile(x * map.Depth + z + 1, map);
        }
    }
    for (const auto& block : plan.Placements) {
        auto& cells = tiles[block.X / TileSide][block.Z / TileSide]["_blocks"];
        // A second block on the same cell would replace the first; ReadMapPlan reports such pairs
        // as faults.
        cells[block.X % TileSide][block.Layer][block.Z % TileSide] = {{"Id", block.Type->Id},
                                                                      {"Variation", block.Variant()}};
    }
    return Json{{"Name", map.Id},
                {"Width", map.Width},
                {"Depth", map.Depth},
                {"TileBlockWidth", TileSide},
                {"TileBlockDepth", TileSide},
                {"TileBlockHeight", map.Layers},
                {"_tiles", tiles}}
        .dump();
}

std::string MapListJson(std::vector<MapHeading> maps) {
    // Maps without a place go first, so that they are neither listed nor checked.
    std::erase_if(maps, [](const MapHeading& map) { return !map.Place; });
    std::ranges::stable_sort(maps, {}, &MapHeading::Place);
    CheckMapList(maps);
    auto list = Json::array();
    for (const auto& map : maps) {
        list.push_back({{"id", map.Id},
                        {"name", map.Name},
                        {"size", map.Width * map.Depth},
                        {"unlockStars", map.UnlockStars},
                        {"hidden", map.IsHidden}});
    }
    return Json{{"maps", list}}.dump(1);
}

}  // namespace brim::baker
