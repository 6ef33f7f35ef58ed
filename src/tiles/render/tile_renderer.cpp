#include "tiles/render/tile_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/gfx/painter.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "progress/record/tile_state.h"
#include "tiles/builder/tile_builder_data.h"
#include "tiles/data/isometry.h"

namespace brim::tiles {
namespace {

using namespace isometry;

Vec2i PictureSize(int width, int depth, int height, float scale) {
    return Vec2(BlockDeltaX * (width + depth), BlockDeltaY * (width + depth + 2 * height)) * scale;
}

// The foot of cell (0, 0, 0) in a picture that just holds a grid of that depth.
Vec2 OriginFor(int depth) {
    return {BlockDeltaX, BlockDeltaY * (depth - 1)};
}

Sprite PaintScaled(Vec2i size, float scale, const std::function<void(Painter&)>& paint) {
    const auto picture = std::make_shared<RenderTexture>(size);
    picture->Paint([&](Painter& painter) {
        painter.Transform = painter.Transform * Affine{{scale, 0}, {0, scale}};
        paint(painter);
    });
    return picture;
}

// Level offsets place a block on the map's own plan, not in a tile's picture. Variants stay: the map must show what
// the tile screen shows.
std::shared_ptr<core::TileMapData> WithoutOffsets(const core::TileMapData& data) {
    const auto copy = core::TileMapData::GenerateNewTile(data.Width, data.Depth, data.Height);
    for (int x = 0; x < data.Width; ++x) {
        for (int y = 0; y < data.Height; ++y) {
            for (int z = 0; z < data.Depth; ++z) {
                copy->SetBlockId(data.GetBlockId(x, y, z), x, y, z);
                copy->GetBlock(x, y, z).Variation = data.GetBlock(x, y, z).Variation;
            }
        }
    }
    return copy;
}

}  // namespace

void TileRenderer::BakeBlockTextures(const std::vector<BlockData>& blocks, const std::set<int>& usedBlockIds) {
    if (std::exchange(_isBaked, true)) {
        return;
    }
    std::vector<std::string> paths;
    for (const auto& block : blocks) {
        if (usedBlockIds.contains(block.Id)) {
            std::ranges::move(block.PicturePaths(), std::back_inserter(paths));
        }
    }
    // The map draws every picture small: that version is made beside the decoding, not in the first frame, and the
    // full picture is read again only by a tile that shows it larger.
    resources::Preload(std::move(paths), [](Texture& picture) {
        picture.SurfaceFor(Vec2(picture.Size()) * kMapScale, false);
        picture.LetGoOfPixels();
    });
    for (const int id : usedBlockIds) {
        const auto block = std::ranges::find(blocks, id, &BlockData::Id);
        if (block == blocks.end()) {
            continue;
        }
        auto& textures = _bakedTextureData[id];
        for (int variant = 0; variant < block->VariantCount(); ++variant) {
            if (!textures.emplace_back(block->GetTextureAt(variant))) {
                console::Log("MISSED:" + block->ImageFileNamesJSON[variant]);
            } else {
                // One that a tile just showed larger was not read again here, and lets go of its full pixels now.
                textures.back()->LetGoOfPixels();
            }
        }
    }
}

void TileRenderer::ClearBake() {
    _isBaked = false;
    _bakedTextureData.clear();
    _bakedTileRenderTextures.clear();
    resources::UnloadUnused();
}

Vec2i TileRenderer::GetTilePixelDimensions(const core::TileMapData& tileData, float scale) {
    return PictureSize(tileData.Width, tileData.Depth, tileData.Height, scale);
}

Sprite TileRenderer::GenerateTileTexture(const progress::TileState& state, const core::TileMapData& data) {
    auto& picture = _bakedTileRenderTextures[{state.Coords.x, state.Coords.y}];
    if (!picture) {
        picture = GenerateTileTexture(state, *WithoutOffsets(data), std::nullopt, kMapScale);
    }
    return picture;
}

Sprite TileRenderer::GenerateTileTexture(const progress::TileState& state, const core::TileMapData& tileData,
                                         std::optional<int> heightLayer, float scale) const {
    // So that a tile gets the same variants each time it is drawn.
    random::Seed(0);
    return PaintScaled(GetTilePixelDimensions(tileData, scale), scale, [&](Painter& painter) {
        DrawTileTexture(painter, tileData, &state, OriginFor(tileData.Depth),
                        heightLayer.value_or(tileData.Height - 1));
    });
}

Sprite TileRenderer::GenerateMapTexture(const core::MapData& mapData, float scale) const {
    const Vec2i size =
        PictureSize(mapData.TotalBlockWidth(), mapData.TotalBlockDepth(), mapData.TileBlockHeight, scale);
    return PaintScaled(size, scale, [&](Painter& painter) {
        for (int x = mapData.Width - 1; x >= 0; --x) {
            for (int z = 0; z < mapData.Depth; ++z) {
                const auto tile = mapData.GetTile(x, z);
                const Vec2 corner = Project({x * mapData.TileBlockWidth, 0, z * mapData.TileBlockDepth});
                DrawTileTexture(painter, *tile, nullptr, OriginFor(mapData.TotalBlockDepth()) + corner,
                                tile->Height - 1);
            }
        }
    });
}

void TileRenderer::DrawTileTexture(Painter& painter, const core::TileMapData& tileData,
                                   const progress::TileState* state, Vec2 origin, int topLayer) const {
    for (int x = tileData.Width - 1; x >= 0; --x) {
        for (int z = 0; z < tileData.Depth; ++z) {
            for (int y = 0; y <= topLayer; ++y) {
                const bool exists = !state || state->ContainsBlock(x, y, z);
                if (exists || !IsDecorationLayer(y)) {
                    const auto& cell = tileData.GetBlock(x, y, z);
                    DrawBlock(painter, cell, origin + Project({x, y, z}), VariantOf(cell, state, {x, y, z}), !exists);
                }
            }
        }
    }
}

// The player's choice first, then the level's: the map shows each block as the tile screen does. A cell that names
// no variant draws one from the seeded generator.
int TileRenderer::VariantOf(const core::BlockPlacementData& cell, const progress::TileState* state,
                            progress::Coords3D position) {
    if (const int chosen = state ? state->GetVariationOfBlockImage(position.x, position.y, position.z) : -1;
        chosen != -1) {
        return chosen;
    }
    return cell.Variation.value_or(-1);
}

void TileRenderer::DrawBlock(Painter& painter, const core::BlockPlacementData& cell, Vec2 foot, int textureIndex,
                             bool grey) const {
    const auto baked = _bakedTextureData.find(cell.Id);
    if (cell.Id == BlockData::Empty.Id || baked == _bakedTextureData.end() || baked->second.empty()) {
        return;
    }
    const int variants = static_cast<int>(baked->second.size());
    const bool isChosen = textureIndex >= 0 && textureIndex < variants;
    if (const auto& texture = baked->second[isChosen ? textureIndex : random::Range(0, variants)]) {
        const Vec2 size = texture->Size();
        const Vec2 corner = foot + Vec2(cell.XOffset - size.x / 2, cell.YOffset);
        painter.Picture(*texture, {corner, corner + size}, Color::White(), grey);
    }
}

progress::Coords3D TileRenderer::TranslateTexturePixelToBlockCoordinate(Vec2i pixel, progress::Coords3D totalBlockSize,
                                                                        int heightLayer) {
    // Stretching a diamond's height to its width and turning it by 45 degrees gives a square.
    const auto toSquares = [](Vec2 point) {
        point.y *= 1.7331022f;
        return Vec2(point.x - point.y, point.x + point.y) / std::numbers::sqrt2_v<float>;
    };
    const float side = toSquares({BlockDeltaX, BlockDeltaY}).y;
    const Vec2 point = toSquares(pixel) - side * 0.25f * static_cast<float>(totalBlockSize.x - totalBlockSize.z);
    const float drop = side * static_cast<float>(totalBlockSize.y - heightLayer - 1);
    return {totalBlockSize.x - 1 - static_cast<int>(std::floor((point.y + drop) / -side)), heightLayer,
            static_cast<int>(std::floor((point.x - drop) / side))};
}

}  // namespace brim::tiles
