#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/map_data.h"
#include "progress/record/coords.h"
#include "tiles/data/blocks_lib.h"

namespace brim::progress {
struct TileState;
}

namespace brim::tiles {

// Draws tiles as the player has built them: the base layers in grey until they are coloured, decorations only once
// they are. It holds the block pictures and the tile pictures of one map at a time.
class TileRenderer {
public:
    static constexpr float kMapScale = 0.3f;

    // Loads the pictures of the block types in use. Does nothing until ClearBake if that has been done.
    void BakeBlockTextures(const std::vector<BlockData>& blocks, const std::set<int>& usedBlockIds);
    void ClearBake();
    // Lets go of the tiles' pictures but keeps the block pictures, so that a tile's picture is drawn again when it is
    // next asked for.
    void ForgetTilePictures() { _bakedTileRenderTextures.clear(); }

    // The picture for the map, without the cells' offsets. It is drawn once, and stays as it is until ClearBake or
    // ForgetTilePictures.
    Sprite GenerateTileTexture(const progress::TileState& state, const core::TileMapData& data);

    // A new picture, up to and including `heightLayer`.
    Sprite GenerateTileTexture(const progress::TileState& state, const core::TileMapData& tileData,
                               std::optional<int> heightLayer, float scale) const;

    // A whole map, all in colour.
    Sprite GenerateMapTexture(const core::MapData& mapData, float scale) const;

    static Vec2i GetTilePixelDimensions(const core::TileMapData& tileData, float scale);

    // The cell on that layer that lies under a pixel of a top-down picture.
    static progress::Coords3D TranslateTexturePixelToBlockCoordinate(Vec2i pixel, progress::Coords3D totalBlockSize,
                                                                     int heightLayer);

private:
    // The picture of each variant; a missing one is null and draws nothing.
    using BlockTextureData = std::vector<Sprite>;

    // `origin` is the foot of cell (0, 0, 0) in the painter's units. Without a state, everything is coloured.
    void DrawTileTexture(Painter& painter, const core::TileMapData& tileData, const progress::TileState* state,
                         Vec2 origin, int topLayer) const;
    void DrawBlock(Painter& painter, const core::BlockPlacementData& cell, Vec2 foot, int textureIndex,
                   bool grey) const;
    static int VariantOf(const core::BlockPlacementData& cell, const progress::TileState* state,
                         progress::Coords3D position);

    std::map<int, BlockTextureData> _bakedTextureData;
    std::map<std::pair<int, int>, Sprite> _bakedTileRenderTextures;
    bool _isBaked = false;
};

}  // namespace brim::tiles
