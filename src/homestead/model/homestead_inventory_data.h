#pragma once

#include "tiles/data/blocks_lib.h"

namespace brim::homestead {

enum class HomesteadBlocksCategories { Transports, Animals, Humans, Buildings, Landscape, Aquatic };
enum class HomesteadInventoryItemPriceType { Low, Middle, High, Rare };

constexpr auto EnumEntries(HomesteadBlocksCategories) {
    using enum HomesteadBlocksCategories;
    return std::to_array<EnumEntry>({{Transports, "Transports"},
                                     {Animals, "Animals"},
                                     {Humans, "Humans"},
                                     {Buildings, "Buildings"},
                                     {Landscape, "Landscape"},
                                     {Aquatic, "Aquatic"}});
}

constexpr auto EnumEntries(HomesteadInventoryItemPriceType) {
    using enum HomesteadInventoryItemPriceType;
    return std::to_array<EnumEntry>({{Low, "Low"}, {Middle, "Middle"}, {High, "High"}, {Rare, "Rare"}});
}

struct HomesteadInventoryItemPrice {
    HomesteadInventoryItemPriceType Type = HomesteadInventoryItemPriceType::Low;
    std::int64_t Value = 0;  // In tokens.

    void Fields(FieldList& fields) {
        fields("Type", Type).ByName();
        fields("Value", Value);
    }
};

// A decoration card: one picture of one block. The whole scene shares each card, and the inventory writes the
// open mission's price into it.
struct HomesteadInventoryData {
    // Loaded when asked for, as a visit shows only a few of the cards.
    engine::Sprite Sprite() const;
    std::string PicturePath() const { return "Tiles/" + SpriteName; }

    std::int64_t CardId = 0;
    int BlockId = 0;
    int ImageIndex = 0;
    std::string BlockName;
    HomesteadBlocksCategories BlocksCategory = HomesteadBlocksCategories::Transports;
    std::string SpriteName;
    bool IsRare = false;
    HomesteadInventoryItemPrice Price;
    tiles::BlockSizeType Size = tiles::BlockSizeType::OneByOne;
};

using Card = std::shared_ptr<HomesteadInventoryData>;
using Cards = std::vector<Card>;

// Every card there is: by category, then by block, then by picture.
struct HomesteadCardCatalogue {
    Cards InventoryBlocksList;
};

}  // namespace brim::homestead
