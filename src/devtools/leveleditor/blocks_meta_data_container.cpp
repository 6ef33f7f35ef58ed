/*
 * Keeps block descriptions under their ids, hands out new ids and answers searches by scanning the
 * whole catalogue. The list searches go through Where, which copies the matches, so changing a
 * result does not change the catalogue; FirstOf then cuts the list where a limit is given. Adding
 * a taken id or removing an unknown one only logs an error.
 */
#include "devtools/leveleditor/blocks_meta_data_container.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace brim::devtools::LevelEditor2 {
namespace {

using Found = BlocksMetaDataContainer::Found;

// Of five blocks, a limit of 2 keeps two, 9 or no limit keeps all five, and a negative one keeps
// none.
Found FirstOf(Found blocks, std::optional<int> take) {
    if (blocks && take && *take < std::ssize(*blocks)) {
        blocks->resize(std::max(*take, 0));
    }
    return blocks;
}

}  // namespace

const BlockMetaData BlockMetaData::Empty;

void BlockMetaData::Fields(FieldList& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("Category", Category);
    fields("Size", Size);
    fields("ImageFileNames", ImageFileNames);
}

int BlocksMetaDataContainer::GenerateId() {
    // The scan for the largest id runs on the first call only. With ids 3 and 7 the calls give 8,
    // then 9; an empty catalogue starts at 1.
    if (!_lastUsedId) {
        _lastUsedId = _blocks.empty()
                          ? 0
                          : std::ranges::max_element(_blocks, {}, [](const auto& entry) { return entry.first; })->first;
    }
    return ++*_lastUsedId;
}

void BlocksMetaDataContainer::AddBlock(const BlockMetaData& block) {
    if (!_blocks.insert({block.Id, block}).second) {
        console::Error(fmt::format(
            "Attempted to add new tile with ID {0}, but such tile ID already exists in container!", block.Id));
    }
}

void BlocksMetaDataContainer::RemoveBlock(int tileId) {
    if (_blocks.erase(tileId) == 0) {
        console::Error(
            fmt::format("Attempted to delete tile ID {0}, which doesn't exist in tile metadata container!", tileId));
    }
}

Found BlocksMetaDataContainer::GetAllBlocks() const {
    return Where([](const auto&) { return true; });
}

Found BlocksMetaDataContainer::GetAllBlocksByName(const std::string& search, std::optional<int> take) const {
    // The parameter is unsigned because std::tolower is undefined for the negative values a plain
    // char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    auto found = Where([&](const auto& block) {
        return search.empty() || !std::ranges::search(block.Name, search, {}, lower, lower).empty();
    });
    if (found) {
        // Sorting comes before the cut, so that the limit keeps the lowest ids.
        std::ranges::stable_sort(*found, {}, &BlockMetaData::Id);
    }
    return FirstOf(std::move(found), take);
}

Found BlocksMetaDataContainer::GetAllBlocksByCategory(BlockCategoryType type, std::optional<int> take) const {
    return FirstOf(Where([type](const auto& block) { return block.Category == type; }), take);
}

bool BlocksMetaDataContainer::IsTileNameInUse(const std::string& name, const BlockMetaData* blockToIgnore) const {
    return std::ranges::any_of(_blocks, [&](const auto& entry) {
        // The block to ignore is matched by id, so a block can keep its own name while it is
        // edited. Unlike the search, this comparison minds upper and lower case.
        return entry.second.Name == name && (!blockToIgnore || entry.first != blockToIgnore->Id);
    });
}

Found BlocksMetaDataContainer::Where(const std::function<bool(const BlockMetaData&)>& matches) const {
    if (_blocks.empty()) {
        // Only an empty catalogue gives nullopt; a filled one without a match gives an empty list.
        return std::nullopt;
    }
    std::vector<BlockMetaData> found;
    for (const auto& [id, block] : _blocks) {
        if (matches(block)) {
            found.push_back(block);
        }
    }
    return found;
}

}  // namespace brim::devtools::LevelEditor2
