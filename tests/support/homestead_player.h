#pragma once

#include "homestead/model/homestead_inventory_data.h"
#include "support/player.h"

namespace brim::homestead {
class InventoryCardItem;
}

namespace brim::tiles {
class TileBlockView;
}

namespace brim::test {

// Someone who plays a mission of the Homestead quest: goes onto the trail, colours a mission's ground, then buys cards
// from the inventory and lays them on the tile's top layer, all by pointer events.
class HomesteadPlayer : public virtual Player {
public:
    using Block = std::shared_ptr<tiles::TileBlockView>;
    using CardItem = std::shared_ptr<homestead::InventoryCardItem>;

    // Runs until that is showing with no loading overlay above it. Throws when it never does.
    virtual void WaitFor(std::string_view path) = 0;

    // From the popup that presents the quest, which every launch shows while it runs.
    void AcceptQuestPopup();
    void WaitForTrail();
    void TapMission(int missionId);

    // Takes a picture of the view first if one is named.
    void Press(const std::string& view, const std::string& button, const std::string& picture = {});
    void OpenMission(int id, const std::string& briefing = "HomesteadVotingMissionInfoPopupView");
    // Makes tile moves until the inventory shows, which it holds for two seconds.
    void ColourGround();
    void OpenInventory(int id, const std::string& briefing = "HomesteadVotingMissionInfoPopupView");

    // The blocks of the top layer, which take cards.
    static std::vector<Block> Spots();
    static std::vector<CardItem> Offered();
    void OpenTab(homestead::HomesteadBlocksCategories category);

    // Through its tab, scrolling as far as it takes. Throws when it is not on offer.
    void Choose(const homestead::Card& card);
    void Place(const homestead::Card& card, const Block& spot);

    // From the cheapest up, so a rare comes last.
    static homestead::Cards CardsFor(const Block& spot);
    // Null for a spot without a card.
    static homestead::Card CardOn(const Block& spot);
};

}  // namespace brim::test
