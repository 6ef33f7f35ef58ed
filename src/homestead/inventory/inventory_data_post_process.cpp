/*
 * Turns the block catalogue into a list of cards, one for each picture of each block that belongs
 * to a category. The constructor does the whole job in a fixed order: it adds the cards, removes
 * those without a picture file, and then gives the common ones a price class. Afterwards the list
 * serves lookups from picture names to card ids.
 */
#include "homestead/inventory/inventory_data_post_process.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include <fmt/ranges.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/resources/resources.h"

namespace brim::homestead {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Takes an unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

// Drops folders and the last extension: "Tiles/fox_1.png" gives "fox_1".
std::string SpriteNameOf(std::string_view imageFileName) {
    return std::filesystem::path(imageFileName).stem();
}

// Needs both underscores, in upper or lower case: "fox_Rare_1.png" is a rare, but "fox_rare.png"
// is not.
bool CheckIsRareItem(std::string_view imageFileName) {
    return Lower(imageFileName).find("_rare_") != std::string::npos;
}

}  // namespace

void HomesteadCardPriceClasses::Fields(FieldList& fields) {
    fields("High", High);
    fields("Middle", Middle);
    fields("Low", Low);
}

InventoryDataPostProcess::InventoryDataPostProcess(std::shared_ptr<const tiles::BlocksLib> blocks,
                                                   std::shared_ptr<const HomesteadCardPriceClasses> priceClasses,
                                                   std::shared_ptr<IHomesteadEconomicModel> economy)
    : _priceClasses(std::move(priceClasses)), _economy(std::move(economy)) {
    // Categories are the outer loop, so the list is grouped by category, with the blocks of each
    // in catalogue order. A block whose name ends in none of the suffixes gets no card.
    for (const auto& category : EntriesOf<HomesteadBlocksCategories>()) {
        const auto suffix = "_" + Lower(category.Name);
        for (const auto& block : blocks->BlockList) {
            if (Lower(block.Name).ends_with(suffix)) {
                AddCategoryBlocks(block, static_cast<HomesteadBlocksCategories>(category.Value));
            }
        }
    }
    // Done before pricing, so a card that is dropped anyway doesn't log an error for a missing
    // price class.
    RemoveUnusedInventoryBlocks();
    for (const auto& card : InventoryBlocksList) {
        // Rares have no price class, so they keep the default price until the inventory sets their
        // value.
        if (!card->IsRare) {
            card->Price = GetItemPrice(card->SpriteName);
        }
    }
}

// A card id is the block id times 1000 plus the picture's index: picture 2 of block 7 is card
// 7002. The index has to stay below 1000, or the id would run into the next block's. The block id
// is widened first, so the product isn't limited to an int.
void InventoryDataPostProcess::AddCategoryBlocks(const tiles::BlockData& block, HomesteadBlocksCategories category) {
    for (int index = 0; index < block.VariantCount(); ++index) {
        const auto& image = block.ImageFileNamesJSON[index];
        InventoryBlocksList.push_back(std::make_shared<HomesteadInventoryData>(HomesteadInventoryData{
            .CardId = std::int64_t{block.Id} * CardIdOffset + index,
            .BlockId = block.Id,
            .ImageIndex = index,
            .BlockName = block.Name,
            .BlocksCategory = category,
            .SpriteName = SpriteNameOf(image),
            .IsRare = CheckIsRareItem(image),
            .Size = block.Size,
        }));
    }
}

// A card stays if a PNG named after its sprite is found under "Tiles/".
void InventoryDataPostProcess::RemoveUnusedInventoryBlocks() {
    std::erase_if(InventoryBlocksList,
                  [](const Card& card) { return !resources::Locate("Tiles/" + card->SpriteName, {".png"}); });
}

// Only the class matters: the inventory writes the value for each mission.
HomesteadInventoryItemPrice InventoryDataPostProcess::GetItemPrice(const std::string& spriteName) const {
    using enum HomesteadInventoryItemPriceType;
    // The first list with the name wins, so a sprite in both High and Low is High. Names are
    // compared exactly, with case.
    for (const auto& [names, type] :
         {std::pair(&_priceClasses->High, High), {&_priceClasses->Middle, Middle}, {&_priceClasses->Low, Low}}) {
        if (std::ranges::count(*names, spriteName) > 0) {
            const auto& rows = _economy->EconomicConfig().inventoryItemEconomyPrices;
            const auto row = std::ranges::find(rows, type, [](const auto& each) { return each.Price.Type; });
            // A class without a row in the economy config falls back to a default price.
            return row != rows.end() ? row->Price : HomesteadInventoryItemPrice();
        }
    }
    // Reached when no list names the sprite. The card stays in the catalogue with a default price.
    console::Error("InventoryDataPostProcess: sprite " + spriteName + " not found in MappingEconomyImageFormats");
    return {};
}

bool InventoryDataPostProcess::TryGetCardId(std::string_view imageName, std::int64_t& cardId) const {
    // Written on failure too, so a caller that gets false finds -1 here and not its old value.
    cardId = GetCardIdByImageFileName(imageName);
    return cardId != -1;
}

std::int64_t InventoryDataPostProcess::GetCardIdByImageFileName(std::string_view imageName) const {
    // Both sides are bare sprite names, so a full path and a plain name find the same card. The
    // first match is returned.
    const auto found =
        std::ranges::find(InventoryBlocksList, SpriteNameOf(imageName), &HomesteadInventoryData::SpriteName);
    return found != InventoryBlocksList.end() ? (*found)->CardId : -1;
}

std::string InventoryDataPostProcess::GetAllCardIdByImageFileName(const std::string& pattern) const {
    // Letter case is ignored. A malformed pattern throws std::regex_error.
    const std::regex wanted(pattern, std::regex::icase);
    std::vector<std::int64_t> ids;
    for (const auto& card : InventoryBlocksList) {
        // The pattern may match any part of the name, so anchors are needed to match all of it.
        // Cards 7002 and 9001 give "7002,9001".
        if (card->IsRare && std::regex_search(card->SpriteName, wanted)) {
            ids.push_back(card->CardId);
        }
    }
    return fmt::to_string(fmt::join(ids, ","));
}

std::string InventoryDataPostProcess::GetSizeFormat(tiles::BlockSizeType sizeType) {
    switch (sizeType) {
        case tiles::BlockSizeType::OneByOne: return "1x1";
        case tiles::BlockSizeType::TwoByTwo: return "2x2";
    }
    // Reached by a value outside the listed sizes.
    throw ArgumentOutOfRangeException("sizeType");
}

}  // namespace brim::homestead
