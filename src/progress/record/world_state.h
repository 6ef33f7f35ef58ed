/*
 * Keeps one small state for each map, in an ordered map under its MapId, and gives out copies, so
 * a changed state takes hold only once it is passed to AddWorld again.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::progress {

struct WorldState {
    std::string MapId;
    bool IsMapUnlocked = false;
    int RequiredStars = 0;

    void Fields(FieldList& fields) {
        fields("MapId", MapId);
        fields("IsMapUnlocked", IsMapUnlocked);
        fields("RequiredStars", RequiredStars);
    }
};

// The state of every map. Their order is that of the map list, and decides which is the last unlocked one.
class WorldsPersistence {
public:
    // A state already held for the same MapId is overwritten, so no map has two.
    void AddWorld(const WorldState& world) { _worldStates[world.MapId] = world; }
    void ClearWorlds() { _worldStates.clear(); }
    bool ContainsWorld(const std::string& mapId) const { return _worldStates.count(mapId) > 0; }

    // An unknown map gives an empty optional, which the caller must check before using the state.
    std::optional<WorldState> GetWorldState(const std::string& mapId) const {
        const auto* world = Find(_worldStates, mapId);
        return world ? std::optional(*world) : std::nullopt;
    }

    std::vector<WorldState> GetAllWorldStates() const {
        std::vector<WorldState> worlds;
        for (const auto& [mapId, world] : _worldStates) {
            worlds.push_back(world);
        }
        return worlds;
    }

    void Fields(FieldList& fields) { fields("_worldStates", _worldStates); }

private:
    OrderedMap<std::string, WorldState> _worldStates;
};

}  // namespace brim::progress
