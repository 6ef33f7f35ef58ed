#pragma once

#include "engine/core/object.h"
#include "tiles/render/tile_image_provider_contract.h"
#include "tiles/render/tile_renderer.h"

namespace brim::progress {
class IGameModel;
}

namespace brim::tiles {

// The one source of tile pictures for the map, the gallery and the popups. Whoever loads a map calls EndMapRender,
// then StartMapRender: that is also what brings the pictures up to date after a tile has been played.
class TileImageProvider final : public Object, public ITileImageProvider {
public:
    TileImageProvider(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<const BlocksLib> blocksLib);

    void StartMapRender(const core::MapData& map);
    void EndMapRender() { _renderer.ClearBake(); }

    Sprite GetTileImage(const std::string& mapId, Vec2i coords) override;
    void LetGoOfTilePictures() override { _renderer.ForgetTilePictures(); }
    Sprite GetTileImage(const std::string& mapId, int xCoord, int zCoord) {
        return GetTileImage(mapId, {xCoord, zCoord});
    }
    Sprite GetTileImage(const progress::TileState& tileState, const core::TileMapData& tileData) {
        return _renderer.GenerateTileTexture(tileState, tileData);
    }

private:
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const BlocksLib> _blocksLib;
    TileRenderer _renderer;
};

}  // namespace brim::tiles
