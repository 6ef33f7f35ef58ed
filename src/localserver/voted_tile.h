#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/shape.h"

namespace brim::localserver {

// A finished tile, as the game sends it to the vote and draws it again.
struct VotedTile {
    struct Cell {
        int x = 0;
        int y = 0;
        int z = 0;  // The layer. All above the ground is cards.

        void Fields(FieldList& fields);
    };

    struct Block {
        Cell Position;
        Vec2 Offset{0};
        int BlockId = 0;
        int BlockImageIndex = 0;

        void Fields(FieldList& fields);
    };

    // From 1 to 5. It rewards variety, and what was spent on the cards.
    float Score(std::int64_t price) const;
    void Fields(FieldList& fields);

    std::vector<Block> TileBlocks;
};

// Decorates the missions of a level the way players do, so that there is always something to vote on.
class TileComposer {
public:
    struct Entry {
        VotedTile Tile;
        std::int64_t Price = 0;
    };

    // An empty path gives a composer without missions.
    explicit TileComposer(const std::string& level);

    int MissionCount() const { return static_cast<int>(_missions.size()); }

    // The same seed gives the same tile.
    Entry Compose(int mission, std::uint32_t seed) const;

private:
    // The indexes of a block's pictures.
    struct Cards {
        std::vector<int> Common;
        std::vector<int> Rare;
    };

    std::vector<VotedTile> _missions;
    std::map<int, Cards> _cards;
};

}  // namespace brim::localserver
