/*
 * Scores finished tiles, and composes new ones from the missions of a level. The composer reads
 * the map and the block catalogue once, and Compose then copies a mission's layout, picks a
 * picture for each card and adds up the price. Score needs only a tile and a price. The picks come
 * from one seeded generator, so adding, dropping or reordering a draw changes the tile that a seed
 * gives.
 */
#include "localserver/voted_tile.h"

#include <algorithm>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "engine/resources/resources.h"

namespace brim::localserver {
namespace {

// In tokens a card. Spending the last earns all that spending can.
constexpr int kUsualPrice = 50;
constexpr int kRarePrice = 300;
constexpr int kLavishPrice = 80;

Json LoadJson(const std::string& path) {
    const auto text = resources::LoadText(path);
    return text ? ParseJson(*text) : throw IOException("Cannot read " + path);
}

// The cells are stored by x, layer and row.
VotedTile LayoutOf(const Json& cells) {
    VotedTile tile;
    // The first column sets the number of layers, so the others need at least as many.
    for (int layer = 0; layer < std::ssize(cells[0]); ++layer) {
        for (int x = 0; x < std::ssize(cells); ++x) {
            for (int y = 0; const auto& cell : cells[x][layer]) {
                if (const int id = cell["Id"]; id != 0) {
                    tile.TileBlocks.push_back(
                        {.Position = {x, y, layer}, .BlockId = id, .BlockImageIndex = cell.value("Variation", 0)});
                }
                // Empty cells count too, so the blocks after a gap keep their row.
                ++y;
            }
        }
    }
    return tile;
}

}  // namespace

void VotedTile::Cell::Fields(FieldList& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

void VotedTile::Block::Fields(FieldList& fields) {
    fields("Position", Position);
    fields("Offset", Offset);
    fields("BlockId", BlockId);
    fields("BlockImageIndex", BlockImageIndex);
}

void VotedTile::Fields(FieldList& fields) {
    fields("TileBlocks", TileBlocks);
}

float VotedTile::Score(std::int64_t price) const {
    std::multiset<std::pair<int, int>> cards;
    for (const auto& block : TileBlocks) {
        if (block.Position.z > 0) {
            cards.emplace(block.BlockId, block.BlockImageIndex);
        }
    }
    // At least 1, so that a tile without cards does not divide by zero.
    const double count = std::max<std::size_t>(cards.size(), 1);
    // Two cards are the same only when both block and picture match.
    const double variety = std::set(cards.begin(), cards.end()).size() / count;
    const double spending = std::clamp(price / count / kLavishPrice, 0.0, 1.0);
    // Ten cards of five sorts for 500 tokens have variety 0.5 and spending 500 / 10 / 80 = 0.625.
    // That makes 0.5 + 1 + 1.72 = 3.22, rounded to 3.2.
    return std::round(std::clamp(0.5 + 2 * variety + 2.75 * spending, 1.0, 5.0) * 10) / 10;
}

TileComposer::TileComposer(const std::string& level) {
    if (level.empty()) {
        return;
    }
    const auto map = LoadJson(level);
    // Only the first entry of a column becomes a mission.
    for (const auto& column : map["_tiles"]) {
        _missions.push_back(LayoutOf(column[0]["_blocks"]));
    }
    const auto catalogue = LoadJson("levels/blocks");
    for (const auto& block : catalogue["_blocks"]) {
        auto& cards = _cards[block["Id"]];
        // One index runs over both lists, because it is the picture's place in ImageFileNames. If
        // only the second of three names is rare, Common gets 0 and 2, and Rare gets 1.
        for (int index = 0; const std::string name : block["ImageFileNames"]) {
            (name.find("_rare_") != name.npos ? cards.Rare : cards.Common).push_back(index++);
        }
    }
}

TileComposer::Entry TileComposer::Compose(int mission, std::uint32_t seed) const {
    std::mt19937 random(seed);
    const auto anyOf = [&](const std::vector<int>& indexes) { return indexes[random() % indexes.size()]; };

    // Each has a taste: some repeat a favourite card where others mix, and some go for rares.
    const auto repeatPercent = random() % 70;
    // No tile gets more than two rares.
    auto raresLeft = random() % 3;
    std::map<int, int> favourites;

    Entry entry{_missions.at(mission)};
    for (auto& block : entry.Tile.TileBlocks) {
        // Looked up before the ground is skipped, so ground blocks must be in the catalogue too,
        // or at() throws.
        const auto& cards = _cards.at(block.BlockId);
        if (block.Position.z == 0) {
            continue;
        }
        if (raresLeft > 0 && !cards.Rare.empty() && random() % 5 == 0) {
            --raresLeft;
            block.BlockImageIndex = anyOf(cards.Rare);
            entry.Price += kRarePrice;
        } else {
            // A picture is drawn even when the block already has a favourite, and try_emplace then
            // ignores it. Drawing only when needed would shift the later picks.
            const int favourite = favourites.try_emplace(block.BlockId, anyOf(cards.Common)).first->second;
            block.BlockImageIndex = random() % 100 < repeatPercent ? favourite : anyOf(cards.Common);
            entry.Price += kUsualPrice;
        }
    }
    return entry;
}

}  // namespace brim::localserver
