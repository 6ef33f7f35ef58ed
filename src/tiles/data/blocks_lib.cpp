/*
 * Reads the block types from a level file into a list, finds them by id and turns a variant's
 * index into a sprite. The sprite and texture getters share one path: PicturePathAt checks the
 * index, and PicturePath makes a resource path of the file name.
 */
#include "tiles/data/blocks_lib.h"

#include <algorithm>

#include "core/level_file.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "frame/logging/logger.h"

namespace brim::tiles {
namespace {

const auto Log = frame::LogManager::GetLogger("BlockData");

struct BlockContainerData {
    OrderedMap<int, BlockData> Blocks;

    void Fields(FieldList& fields) { fields("_blocks", Blocks); }
};

// A file name without a folder stands for itself.
std::string PicturePath(std::string_view fileName) {
    // The extension goes first, cut at the first dot, then the folder: "folder/name.png" becomes
    // "folder/name", then "name", and the result is "Tiles/name".
    auto name = fileName.substr(0, fileName.find('.'));
    if (const auto slash = name.find('/'); slash != name.npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find('/'));
    // For a blank name find_first_not_of gives npos, and the min keeps remove_prefix inside the
    // view.
    name.remove_prefix(std::min(name.find_first_not_of(" \t\r\n"), name.size()));
    return "Tiles/" + std::string(name);
}

}  // namespace

const BlockData BlockData::Empty;

Sprite BlockData::GetSpriteAt(int index) const {
    auto sprite = GetTextureAt(index);
    // HasVariant also guards the index into the file names used for the message.
    if (!sprite && HasVariant(index)) {
        Log.Error("BlockData. Can't find image at " + PicturePath(ImageFileNamesJSON[index]));
    }
    return sprite;
}

Sprite BlockData::GetTextureAt(int index) const {
    const auto path = PicturePathAt(index);
    return path ? resources::LoadSprite(*path) : nullptr;
}

Sprite BlockData::GetRandomSprite() const {
    return GetSpriteAt(random::Range(0, VariantCount()));
}

Sprite BlockData::GetRandomTexture() const {
    return GetTextureAt(random::Range(0, VariantCount()));
}

std::optional<std::string> BlockData::PicturePathAt(int index) const {
    return HasVariant(index) ? std::optional(PicturePath(ImageFileNamesJSON[index])) : std::nullopt;
}

std::vector<std::string> BlockData::PicturePaths() const {
    std::vector<std::string> paths;
    std::ranges::transform(ImageFileNamesJSON, std::back_inserter(paths), PicturePath);
    return paths;
}

void BlockData::Fields(FieldList& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("Category", Category);
    fields("Size", Size);
    fields("IsDecoration", IsDecoration);
    fields("ImageFileNames", ImageFileNamesJSON);
}

std::shared_ptr<BlocksLib> BlocksLib::Load() {
    auto blocks = std::make_shared<BlocksLib>();
    blocks->DeserializeFromJson();
    return blocks;
}

const BlockData* BlocksLib::GetBlockData(int id) const {
    // The result points into BlockList, so it holds only until the list is filled again. Of two
    // blocks with the same id, the first is found.
    const auto found = std::ranges::find(BlockList, id, &BlockData::Id);
    return found == BlockList.end() ? nullptr : &*found;
}

void BlocksLib::DeserializeFromJson() {
    BlockContainerData container;
    core::ReadLevelFile(FromJson, ValueRef::To(container));
    BlockList.clear();
    // The key is dropped, as GetBlockData goes by the block's own Id.
    for (auto& [id, block] : container.Blocks) {
        BlockList.push_back(std::move(block));
    }
}

}  // namespace brim::tiles
