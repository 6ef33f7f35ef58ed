#pragma once

#include "homestead/model/homestead_economy.h"

namespace brim::homestead {

// The price class of each common card, by the name of its picture. From "settings/homestead_cards".
struct HomesteadCardPriceClasses {
    std::vector<std::string> High;
    std::vector<std::string> Middle;
    std::vector<std::string> Low;

    void Fields(FieldList& fields);
};

// Makes the card catalogue from the block catalogue. A block whose name ends in "_animals" or another category has
// a card for each of its pictures, and a picture with "_rare_" in its name is a rare.
// Saves hold the card ids, so a block's pictures may be added to but never reordered.
class InventoryDataPostProcess : public HomesteadCardCatalogue {
public:
    static constexpr int CardIdOffset = 1000;

    InventoryDataPostProcess(std::shared_ptr<const tiles::BlocksLib> blocks,
                             std::shared_ptr<const HomesteadCardPriceClasses> priceClasses,
                             std::shared_ptr<IHomesteadEconomicModel> economy);

    // For filling in rewards. The name may come with "Tiles/" and ".png".
    bool TryGetCardId(std::string_view imageName, std::int64_t& cardId) const;

    // -1 for a picture without a card.
    std::int64_t GetCardIdByImageFileName(std::string_view imageName) const;

    // The ids of the rares whose picture matches a regular expression, with commas between them.
    std::string GetAllCardIdByImageFileName(const std::string& pattern) const;

    static std::string GetSizeFormat(tiles::BlockSizeType sizeType);

private:
    void AddCategoryBlocks(const tiles::BlockData& block, HomesteadBlocksCategories category);
    void RemoveUnusedInventoryBlocks();
    HomesteadInventoryItemPrice GetItemPrice(const std::string& spriteName) const;

    std::shared_ptr<const HomesteadCardPriceClasses> _priceClasses;
    std::shared_ptr<IHomesteadEconomicModel> _economy;
};

}  // namespace brim::homestead
