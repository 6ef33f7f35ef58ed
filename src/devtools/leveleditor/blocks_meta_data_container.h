#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/data/shape.h"

namespace brim::devtools::LevelEditor2 {

enum class BlockCategoryType { Ground, Animals, People, Plants, Buildings, Objects, Transport, Rocks };
enum class BlockSizeType { OneByOne, TwoByTwo };

struct BlockMetaData {
    static const BlockMetaData Empty;

    void Fields(FieldList& fields);

    int Id = 0;
    std::string Name;
    BlockCategoryType Category = BlockCategoryType::Ground;
    BlockSizeType Size = BlockSizeType::OneByOne;
    std::vector<std::string> ImageFileNames;
};

// The editor's catalogue of blocks. Its searches give nothing at all, rather than an empty list, while it is empty.
class BlocksMetaDataContainer {
public:
    using Found = std::optional<std::vector<BlockMetaData>>;

    static BlocksMetaDataContainer CreateNew() { return {}; }

    // Counts on from the largest id, whether or not the earlier ones were used.
    int GenerateId();
    BlockMetaData CreateNewBlockMetaData() { return {.Id = GenerateId()}; }

    void AddBlock(const BlockMetaData& block);
    void RemoveBlock(int tileId);

    BlockMetaData* GetBlockById(int id) { return Find(_blocks, id); }
    Found GetAllBlocks() const;
    Found GetAllBlocksByName(const std::string& search, std::optional<int> take = {}) const;
    Found GetAllBlocksByCategory(BlockCategoryType type, std::optional<int> take = {}) const;
    bool IsTileNameInUse(const std::string& name, const BlockMetaData* blockToIgnore) const;

    void Fields(FieldList& fields) { fields("_blocks", _blocks); }

private:
    Found Where(const std::function<bool(const BlockMetaData&)>& matches) const;

    OrderedMap<int, BlockMetaData> _blocks;
    std::optional<int> _lastUsedId;
};

}  // namespace brim::devtools::LevelEditor2
