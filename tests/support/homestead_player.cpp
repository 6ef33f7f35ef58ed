/*
 * Plays a Homestead mission through taps and waits, from the quest's popup to cards laid on the
 * tile. OpenInventory chains the way there: it opens the mission, makes tile moves until the
 * inventory shows and lets it settle. Place then finds a card by tab and scrolling, taps it and
 * taps the spot. CardsFor and CardOn read the scene's models directly, so a test can pick a card
 * and check the result without the screen.
 */
#include "support/homestead_player.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/ui/scroll_view.h"
#include "frame/controllers/scene_context.h"
#include "homestead/inventory/inventory_items.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/tile/mission_tile.h"
#include "tiles/views/tile_block_view.h"

namespace brim::test {
namespace {

using homestead::Card;

// Needs a current scene, as there is no other container to fall back on.
template <class T>
std::shared_ptr<T> FromScene() {
    return frame::SceneContextProvider::Container()->Resolve<T>();
}

}  // namespace

void HomesteadPlayer::AcceptQuestPopup() {
    WaitFor("HomesteadCRMPopup");
    Tap("HomesteadCRMPopup/Let's go");
    WaitForTrail();
}

void HomesteadPlayer::WaitForTrail() {
    WaitFor("HomesteadTrailView");
    RunFor(1.2);
}

void HomesteadPlayer::TapMission(int missionId) {
    Tap(fmt::format("Mission_{}/Tile", missionId));
}

void HomesteadPlayer::Press(const std::string& view, const std::string& button, const std::string& picture) {
    WaitFor(view);
    // Taken before the tap, which may close the view.
    if (!picture.empty()) {
        Screenshot(picture);
    }
    Tap(view + "/" + button);
    RunFor(0.4);
}

void HomesteadPlayer::OpenMission(int id, const std::string& briefing) {
    TapMission(id);
    Press(briefing, "Play");
    WaitFor("HomesteadTileBuilderView");
}

void HomesteadPlayer::ColourGround() {
    // A check that finds no inventory makes one tile move. The "&& false" discards that move's
    // result, so the wait ends when the inventory shows or the limit of 90 passes, and not because
    // a move succeeded.
    if (!RunUntil([this] { return IsShowing("HomesteadInventoryView") || (MakeTileMove() && false); }, 90)) {
        FailureScreenshot("ground-unfinished");
        throw TimeoutException("The inventory never showed");
    }
}

void HomesteadPlayer::OpenInventory(int id, const std::string& briefing) {
    OpenMission(id, briefing);
    ColourGround();
    RunFor(2.1);
}

std::vector<HomesteadPlayer::Block> HomesteadPlayer::Spots() {
    return GetShowing("HomesteadTileBuilderView/Row 1").GetAllInChildren<tiles::TileBlockView>();
}

std::vector<HomesteadPlayer::CardItem> HomesteadPlayer::Offered() {
    auto cards = GetShowing("HomesteadInventoryView/Selector").GetAllInChildren<homestead::InventoryCardItem>();
    // Cards that are switched off, themselves or through a parent, cannot be tapped and are not on
    // offer.
    std::erase_if(cards, [](const CardItem& card) { return !card->Owner().ActiveInHierarchy(); });
    return cards;
}

void HomesteadPlayer::OpenTab(homestead::HomesteadBlocksCategories category) {
    Tap("HomesteadInventoryView/" + NameOf(category));
    RunFor(0.1);
}

void HomesteadPlayer::Choose(const Card& card) {
    OpenTab(card->BlocksCategory);
    for (int turn = 0; turn < 60; ++turn) {
        RunFor(0.4);
        // Gathered anew on each turn, after the pause has let the tab or the last scroll take
        // effect.
        const auto cards = Offered();
        const auto item = std::ranges::find(cards, card, &homestead::InventoryCardItem::CardData);
        const auto window = GetShowing("HomesteadInventoryView/Selector").Get<ui::ScrollView>();
        if (item != cards.end()) {
            // Brought to the middle first, so that the tap does not land on a card at the window's
            // edge.
            window->CenterOn((*item)->Owner());
            RunFor(0.2);
            Tap((*item)->Owner());
            return;
        }
        // The first three turns look from the top, then the window moves down by 280 a turn. With
        // a MaxOffset of 700 the offsets are 280, 560 and 700, where it stays until the 60 turns
        // are used up.
        window->SetOffset(turn < 3 ? 0 : std::min(window->Offset() + 280, window->MaxOffset()));
    }
    FailureScreenshot("card-not-on-offer");
    throw InvalidOperationException(card->SpriteName + " is not on offer");
}

void HomesteadPlayer::Place(const Card& card, const Block& spot) {
    // The card has to be chosen before the spot is tapped, since the tap on the spot names no card
    // itself.
    Choose(card);
    TapUncovered(spot->Owner());
    RunFor(0.1);
}

homestead::Cards HomesteadPlayer::CardsFor(const Block& spot) {
    auto cards = FromScene<homestead::IHomesteadInventoryModel>()->GetInventoryBlocksByBlockId(spot->Id);
    // Stable, so cards of equal price keep the model's order: prices 30, 10, 30 become 10, 30, 30
    // with the two at 30 in their former order.
    std::ranges::stable_sort(cards, {}, [](const Card& card) { return card->Price.Value; });
    return cards;
}

Card HomesteadPlayer::CardOn(const Block& spot) {
    // The tile is addressed by x and z; the height plays no part.
    return FromScene<homestead::MissionTile>()->CardAt({spot->Coord.x, spot->Coord.z});
}

}  // namespace brim::test
