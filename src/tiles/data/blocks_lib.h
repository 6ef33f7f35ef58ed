#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/shape.h"
#include "engine/gfx/texture.h"

namespace brim::tiles {

enum class BlockCategoryType { Ground, Animals, People, Plants, Buildings, Objects };
enum class BlockSizeType { OneByOne, TwoByTwo };

constexpr auto EnumEntries(BlockCategoryType) {
    using enum BlockCategoryType;
    return std::to_array<EnumEntry>({{Ground, "Ground"},
                                     {Animals, "Animals"},
                                     {People, "People"},
                                     {Plants, "Plants"},
                                     {Buildings, "Buildings"},
                                     {Objects, "Objects"}});
}

constexpr auto EnumEntries(BlockSizeType) {
    return std::to_array<EnumEntry>({{BlockSizeType::OneByOne, "OneByOne"}, {BlockSizeType::TwoByTwo, "TwoByTwo"}});
}

// One type of block, with a picture for each of its variants.
struct BlockData {
    static const BlockData Empty;

    int VariantCount() const { return static_cast<int>(ImageFileNamesJSON.size()); }
    bool HasVariant(int index) const { return index >= 0 && index < VariantCount(); }

    // Null for an index outside the variants and for a missing picture. Only a missing sprite is logged.
    Sprite GetSpriteAt(int index) const;
    Sprite GetTextureAt(int index) const;
    Sprite GetRandomSprite() const;
    Sprite GetRandomTexture() const;
    std::vector<std::string> PicturePaths() const;
    // The path of a variant's picture, for resources::LoadSprite.
    std::optional<std::string> PicturePathAt(int index) const;

    void Fields(FieldList& fields);

    int Id = 0;
    std::string Name;
    BlockCategoryType Category = BlockCategoryType::Ground;
    BlockSizeType Size = BlockSizeType::OneByOne;
    bool IsDecoration = false;
    std::vector<std::string> ImageFileNamesJSON;  // Each is "folder/name.png" and stands for "Tiles/name".
};

// The catalogue of block types. It lives as long as the game, so pointers into it may be kept.
struct BlocksLib {
    // The catalogue that ships with the game.
    static std::shared_ptr<BlocksLib> Load();

    // Null when no block has that id.
    const BlockData* GetBlockData(int id) const;

    // Replaces the list with the blocks of `FromJson`, which reads {"_blocks": {"1": {"Id": 1, ...}, ...}}.
    void DeserializeFromJson();

    std::vector<BlockData> BlockList;
    std::string FromJson = "levels/blocks";  // A path in the resource store.
};

}  // namespace brim::tiles
