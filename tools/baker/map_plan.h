#pragma once

#include <optional>
#include <string>
#include <vector>

#include "block_book.h"

namespace brim::baker {

inline constexpr int TileSide = 8;
inline constexpr int LayerCount = 3;
inline constexpr int DecorationLayer = 2;

constexpr std::string_view TutorialMapId = "0_Tutorial";

/// What a map's source says about it ahead of the plan.
struct MapHeading {
    Statement Head;
    std::string Id;
    std::string Name;
    /// Its position in the map list. A map without one is loaded by an event and kept out of the list.
    std::optional<int> Place;
    int UnlockStars = 0;
    bool IsHidden = false;
    int EnergyCost = 1;
    int Layers = LayerCount;
    /// In tiles, along x and z.
    int Width = 0;
    int Depth = 0;
};

/// One block as it is stored in a level. x and z count cells across the whole map.
struct Placement {
    const Block* Type;
    int X;
    int Layer;
    int Z;

    int Variant() const;
};

/// A map, read from its plan and found playable.
struct MapPlan {
    MapHeading Heading;
    std::vector<Placement> Placements;
};

MapHeading ReadMapHeading(const Path& file);

/// Throws a `SourceError` that lists every place where the plan breaks a rule.
MapPlan ReadMapPlan(const Path& file, const BlockBook& book);

}  // namespace brim::baker
