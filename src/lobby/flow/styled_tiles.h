#pragma once

#include <string>

#include "progress/record/coords.h"

namespace brim::services {
class AnalyticRewards;
}

namespace brim::lobby {

// Names the cause when Style My Tile leads the player to a map.
inline constexpr auto kStyleMyTileTrigger = "StyleMyTileButton";

// What the lobby asks of Style My Tile, the feature whose tiles are opened and counted apart.
class IStyledTiles {
public:
    virtual ~IStyledTiles() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsOnMap(const std::string& mapId) = 0;
    // True when the tile is one of the feature's; its rewards then go into the tile's analytics.
    virtual bool TakeTile(progress::Coords2D coords, const std::string& mapId, services::AnalyticRewards& rewards) = 0;
};

}  // namespace brim::lobby
