#include "map_plan.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "noise.h"
#include "sculptor.h"

namespace brim::baker {
namespace {

constexpr size_t MaxTypesPerLayer = 30;
constexpr int MinDecorations = 2;
/// In cells. Anything taller reaches the feet of what stands right behind it.
constexpr float LowHeight = 0.75f;

/// What a symbol of the plan stands for: ground, with perhaps a second block stacked on it, or a thing.
struct Symbol {
    const Block* Type = nullptr;
    const Block* Stacked = nullptr;
    /// The ground symbols that a thing may stand on; empty for any that is dry and level.
    std::string Footing;
    bool IsTall = false;
};

Section& Find(std::vector<Section>& sections, const Path& file, std::string_view keyword) {
    for (auto& section : sections) {
        if (section.Head.Accept(keyword)) {
            return section;
        }
    }
    throw SourceError(fmt::format("{}: there is no \"{}\" section", file.string(), keyword));
}

MapHeading ReadHeading(Section& section, const Path& file) {
    MapHeading heading{.Head = section.Head, .Id = file.stem(), .Name = section.Head.Rest()};
    for (auto& line : section.Body) {
        if (line.Accept("tiles")) {
            heading.Width = line.Integer();
            heading.Depth = line.Integer();
        } else if (line.Accept("place")) {
            heading.Place = line.Integer();
        } else if (line.Accept("stars")) {
            heading.UnlockStars = line.Integer();
        } else if (line.Accept("energy")) {
            heading.EnergyCost = line.Integer();
        } else if (line.Accept("undecorated")) {
            heading.Layers = DecorationLayer;
        } else if (line.Accept("hidden")) {
            heading.IsHidden = true;
        }
        line.ExpectEnd();
    }
    if (heading.Width < 1 || heading.Depth < 1 || heading.EnergyCost < 1) {
        heading.Head.Fail("a map needs at least one tile, and a tile costs at least one energy");
    }
    return heading;
}

/// Turns the rows of a plan into placements. Columns run along x and rows along z, so the plan's lower left corner
/// is the one nearest the player.
class PlanReader {
public:
    PlanReader(const MapHeading& heading, const BlockBook& book) : _heading(heading), _book(book) {}

    void ReadLegend(Section& section) {
        for (auto& line : section.Body) {
            const auto key = line.Word();
            Symbol symbol{.Type = &_book.ReadBlock(line)};
            symbol.Stacked = line.Accept("under") ? &_book.ReadBlock(line) : nullptr;
            symbol.Footing = line.Accept("on") ? line.Word() : "";
            line.ExpectEnd();
            symbol.IsTall = symbol.Stacked || IsTall(*symbol.Type);
            if (symbol.Stacked && symbol.Stacked->IsDecoration) {
                line.Fail("a decoration cannot be part of the ground");
            }
            if (symbol.Type->IsDecoration && _heading.Layers <= DecorationLayer) {
                line.Fail("this map has no layer for decorations");
            }
            for (const char ground : symbol.Footing) {
                if (!_legend.contains(ground) || !_legend.at(ground).Type->IsGround()) {
                    line.Fail(fmt::format("'{}' is not among the ground symbols before this one", ground));
                }
            }
            if (key.size() != 1 || !_legend.emplace(key[0], symbol).second) {
                line.Fail("a symbol is one character, and has one meaning");
            }
        }
    }

    void ReadRows(Section& section) {
        for (auto& line : section.Body) {
            auto& row = _rows.emplace_back(line.Rest());
            _places.push_back(line.Place());
            if (std::ssize(row) != _heading.Width * (TileSide + 1) - 1) {
                line.Fail(fmt::format("a row is {} groups of {} cells", _heading.Width, TileSide));
            }
            std::erase(row, ' ');
            for (const char key : row) {
                if (!_legend.contains(key)) {
                    line.Fail(fmt::format("'{}' is not in the legend", key));
                }
            }
        }
        if (std::ssize(_rows) != _heading.Depth * TileSide) {
            section.Head.Fail(fmt::format("the plan needs {} rows", _heading.Depth * TileSide));
        }
    }

    std::vector<Placement> Place() {
        // From the front, so that a 2 × 2 block is met at its nearest cell, which is where a level stores it.
        for (int z = std::ssize(_rows) - 1; z >= 0; --z) {
            for (int x = 0; x < std::ssize(_rows[z]); ++x) {
                PlaceCell(x, z);
            }
        }
        for (int tile = 0; tile < _heading.Width * _heading.Depth; ++tile) {
            CheckTile(tile % _heading.Width * TileSide, tile / _heading.Width * TileSide);
        }
        if (!_faults.empty()) {
            throw SourceError(_faults.substr(1));
        }
        return _placements;
    }

private:
    bool IsTall(const Block& block) const {
        const auto risesHigh = [](const Solid& solid) { return solid.Extent({0, 1, 0}).y > LowHeight; };
        return !block.IsGround() && std::ranges::any_of(Sculpt(_book, block, 0), risesHigh);
    }

    bool IsOnMap(int x, int z) const { return x >= 0 && z >= 0 && z < std::ssize(_rows) && x < std::ssize(_rows[z]); }
    const Symbol& At(int x, int z) const { return _legend.at(_rows[z][x]); }

    void Fault(int x, int z, std::string_view reason) {
        _faults += fmt::format("\n{}: cell ({}, {}) of tile ({}, {}): {}", _places[z], x % TileSide, z % TileSide,
                               x / TileSide, z / TileSide, reason);
    }

    /// The plan shows a thing in place of its ground, so the ground is told from the nearest in each direction.
    const Symbol& GroundAt(int x, int z) const {
        const auto& thing = At(x, z);
        if (thing.Type->IsGround()) {
            return thing;
        }
        std::map<char, float> votes;
        for (const auto& [dx, dz] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}}) {
            int steps = 1;
            while (IsOnMap(x + dx * steps, z + dz * steps) && !At(x + dx * steps, z + dz * steps).Type->IsGround()) {
                ++steps;
            }
            if (IsOnMap(x + dx * steps, z + dz * steps)) {
                votes[_rows[z + dz * steps][x + dx * steps]] += 1.f / steps;
            }
        }
        std::erase_if(votes, [&](const auto& vote) { return !CanStand(thing, vote.first); });
        // A tie goes to the rarer ground: someone on a narrow path must not leave a gap in it.
        const auto best = std::ranges::max_element(
            votes, {}, [&](const auto& vote) { return std::pair(vote.second, -Count(vote.first)); });
        return _legend.at(best != votes.end() ? best->first : CommonestFooting(thing));
    }

    bool CanStand(const Symbol& thing, char key) const {
        const auto& ground = _legend.at(key);
        return thing.Footing.empty() ? ground.Type->IsGround() && !ground.Type->IsWet && !ground.Stacked
                                     : thing.Footing.find(key) != std::string::npos;
    }

    char CommonestFooting(const Symbol& thing) const {
        const auto rank = [&](const auto& entry) { return CanStand(thing, entry.first) ? Count(entry.first) : -1; };
        return std::ranges::max_element(_legend, {}, rank)->first;
    }

    int Count(char key) const {
        int count = 0;
        for (const auto& row : _rows) {
            count += std::ranges::count(row, key);
        }
        return count;
    }

    void PlaceCell(int x, int z) {
        const auto& ground = GroundAt(x, z);
        _placements.push_back({ground.Type, x, 0, z});
        if (ground.Stacked) {
            _placements.push_back({ground.Stacked, x, 1, z});
        }
        const auto* thing = At(x, z).Type;
        if (thing->IsGround() || _covered.contains({x, z}) || (thing->Size == 2 && !CoverSquare(x, z))) {
            return;
        }
        if (ground.Stacked && !thing->IsDecoration) {
            Fault(x, z, "only a decoration can stand on raised ground");
        } else if (ground.Stacked || !thing->IsDecoration) {
            _placements.push_back({thing, x, ground.Stacked ? DecorationLayer : 1, z});
        } else {
            PlaceLowDecoration(thing, x, z);
        }
    }

    /// Decorations belong to layer 2, a layer too high for level ground. But one layer up and one cell nearer along
    /// both axes is the very same spot on the screen, so that is where they are stored.
    void PlaceLowDecoration(const Block* thing, int x, int z) {
        if (x % TileSide == 0 || z % TileSide == TileSide - 1) {
            Fault(x, z, "a decoration on level ground cannot be in the first column or last row of its tile");
        } else if (const auto& inFront = At(x - 1, z + 1); inFront.IsTall && !inFront.Type->IsDecoration) {
            Fault(x, z, "this decoration would be drawn over the tall block in front of it");
        } else {
            _placements.push_back({thing, x - 1, DecorationLayer, z + 1});
        }
    }

    bool CoverSquare(int x, int z) {
        const char key = _rows[z][x];
        const bool fits = x % TileSide < TileSide - 1 && z % TileSide > 0;
        if (!fits || _rows[z][x + 1] != key || _rows[z - 1][x] != key || _rows[z - 1][x + 1] != key) {
            Fault(x, z, "a big block is written as a square of four symbols within one tile");
            return false;
        }
        _covered.insert({{x + 1, z}, {x, z - 1}, {x + 1, z - 1}});
        return true;
    }

    void CheckTile(int left, int top) {
        for (int layer = 0; layer < _heading.Layers; ++layer) {
            std::vector<Placement> blocks;
            std::set<const Block*> types;
            for (const auto& block : _placements) {
                if (block.Layer == layer && block.X / TileSide == left / TileSide &&
                    block.Z / TileSide == top / TileSide) {
                    blocks.push_back(block);
                    types.insert(block.Type);
                }
            }
            const int least = layer == DecorationLayer ? MinDecorations : 1;
            if (_heading.Place && std::ssize(blocks) < least) {
                Fault(left, top, fmt::format("layer {} of this tile needs at least {} blocks", layer, least));
            }
            if (types.size() > MaxTypesPerLayer) {
                Fault(left, top, fmt::format("layer {} of this tile has more than {} types", layer, MaxTypesPerLayer));
            }
            CheckReach(blocks);
        }
    }

    /// Before it is coloured a big block is a cube two cells high, which hides the three cells at its far corner.
    void CheckReach(const std::vector<Placement>& layer) {
        for (const auto& front : layer) {
            for (const auto& back : layer) {
                const int dx = back.X - front.X;
                const int dz = front.Z - back.Z;
                const bool isHidden =
                    front.Type->Size > back.Type->Size && std::max(dx, dz) == 2 && std::min(dx, dz) >= 1;
                if (isHidden || (dx == 0 && dz == 0 && &front < &back)) {
                    Fault(back.X, back.Z,
                          fmt::format("{} cannot be tapped behind {}", back.Type->Name, front.Type->Name));
                }
            }
        }
    }

    const MapHeading& _heading;
    const BlockBook& _book;
    std::map<char, Symbol> _legend;
    std::vector<std::string> _rows;
    std::vector<std::string> _places;
    std::set<std::pair<int, int>> _covered;
    std::vector<Placement> _placements;
    std::string _faults;
};

void CheckTutorial(const MapPlan& plan) {
    const auto& heading = plan.Heading;
    if (heading.Width != 2 || heading.Depth != 2 || heading.IsHidden) {
        heading.Head.Fail("the tutorial map is 2 by 2 tiles, and not hidden");
    }
    const auto isPointedAt = [](const Placement& at) {
        return at.Type->Id == 1 && at.X == 7 && at.Layer == 0 && at.Z == 1;
    };
    if (std::ranges::none_of(plan.Placements, isPointedAt)) {
        heading.Head.Fail("the tutorial points at block 1 on the ground of cell (7, 1)");
    }
}

}  // namespace

// One for all the blocks of a type on one layer of a tile: grey blocks look alike, so the picture on the type's button
// must be the one that each of them takes.
int Placement::Variant() const {
    return int(Hash(X / TileSide, Z / TileSide * 64 + Layer, Type->Id) * Type->Variants.size());
}

MapHeading ReadMapHeading(const Path& file) {
    auto sections = ReadSections(file);
    return ReadHeading(Find(sections, file, "map"), file);
}

MapPlan ReadMapPlan(const Path& file, const BlockBook& book) {
    auto sections = ReadSections(file);
    const auto heading = ReadHeading(Find(sections, file, "map"), file);
    PlanReader reader(heading, book);
    reader.ReadLegend(Find(sections, file, "legend"));
    reader.ReadRows(Find(sections, file, "plan"));
    MapPlan plan{heading, reader.Place()};
    if (heading.Id == TutorialMapId) {
        CheckTutorial(plan);
    }
    return plan;
}

}  // namespace brim::baker
