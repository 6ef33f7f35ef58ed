/*
 * Collects the block types a map uses, has the renderer load their pictures, and then hands out
 * tile pictures drawn from the level and the player's state. StartMapRender must come before
 * GetTileImage: a tile drawn without the bake has no blocks in it, and the renderer keeps that
 * picture.
 */
#include "tiles/render/tile_image_provider.h"

#include "engine/core/console.h"
#include "progress/models/game_model.h"

namespace brim::tiles {
namespace {

void CollectBlockIds(const core::TileMapData& tile, std::set<int>& ids) {
    for (int x = 0; x < tile.Width; ++x) {
        for (int y = 0; y < tile.Height; ++y) {
            for (int z = 0; z < tile.Depth; ++z) {
                ids.insert(tile.GetBlockId(x, y, z));
            }
        }
    }
}

}  // namespace

TileImageProvider::TileImageProvider(std::shared_ptr<progress::IGameModel> gameModel,
                                     std::shared_ptr<const BlocksLib> blocksLib)
    : _gameModel(std::move(gameModel)), _blocksLib(std::move(blocksLib)) {}

void TileImageProvider::StartMapRender(const core::MapData& map) {
    std::set<int> ids;
    for (int x = 0; x < map.Width; ++x) {
        for (int z = 0; z < map.Depth; ++z) {
            CollectBlockIds(*map.GetTile(x, z), ids);
        }
    }
    // Returns at once while an earlier bake stands, so without EndMapRender these ids would be
    // ignored.
    _renderer.BakeBlockTextures(_blocksLib->BlockList, ids);
}

Sprite TileImageProvider::GetTileImage(const std::string& mapId, Vec2i coords) {
    // The level is asked first: asking for a state would save one for a tile that does not exist.
    const auto data = _gameModel->GetTileMapData(mapId, coords.x, coords.y);
    if (!data) {
        console::Error("Could not find tile map " + mapId + " in TileImageProvider");
        return nullptr;
    }
    // The renderer keeps pictures by coordinates alone, so mapId must name the loaded map.
    return GetTileImage(*_gameModel->GetTileState(mapId, coords.x, coords.y), *data);
}

}  // namespace brim::tiles
