#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace brim::lobby {

class TileView;

struct StyleMyTilePlacement {
    Vec2 Placement;
    bool HasColoredBlocks = false;
    bool IsCompleted = false;
};

// The grid of tiles that is the world map.
class ITileManager {
public:
    virtual ~ITileManager() = default;

    virtual void Show(bool visible) = 0;
    // While another screen covers the map, which is loaded anew before it shows again: its tiles and their pictures
    // go, the block pictures stay.
    virtual void LetGoOfTiles() = 0;

    // Highlights the unfinished ones, once the map is laid out.
    virtual void LoadStyleMyTiles(std::vector<StyleMyTilePlacement> dataSmTiles) = 0;

    // In the world; zero when there is no such tile.
    virtual Vec3 GetTileViewPositionByPlacement(Vec2 placement) const = 0;

    Event<TileView&> TileClicked;
    Event<> MapLoaded;
};

}  // namespace brim::lobby
