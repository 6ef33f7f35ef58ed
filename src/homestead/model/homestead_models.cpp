/*
 * Applies every change to saved quest progress, tokens and cards, and derives the rare count from
 * what lies on the open tile. A change is written into the shared _data part first, then saved,
 * and listeners hear of it last, so they read the new state. Lookups are linear searches over
 * small lists, projected through the stored pointers. The rare model stores no count: it walks
 * from the tile's state to the placed cards and from those to the catalogue.
 */
#include "homestead/model/homestead_models.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "tiles/builder/tile_builder_model_contract.h"

namespace brim::homestead {
namespace {

bool Holds(const std::vector<std::int64_t>& cardIds, std::int64_t cardId) {
    return std::ranges::count(cardIds, cardId) > 0;
}

// Works on its own copy of the list, so the catalogue stays whole, though the cards themselves
// remain shared. The order of the catalogue survives the filter.
template <class TValue>
Cards CardsWith(Cards cards, TValue HomesteadInventoryData::* member, TValue value) {
    std::erase_if(cards, [&](const Card& card) { return (*card).*member != value; });
    return cards;
}

}  // namespace

Sprite HomesteadInventoryData::Sprite() const {
    return resources::LoadSprite(PicturePath());
}

// Marks the mission through the shared pointer, so the stored record changes too.
// GetCurrentMission then moves on to the next open one, and a second call would complete that as
// well.
void HomesteadModel::CompleteCurrentMission() {
    if (const auto mission = GetCurrentMission()) {
        mission->Completed = true;
    }
    Save();
}

// The first open mission in list order. With the flags true, false, true this gives the second
// mission, while GetLastCompletedMission gives the third, as it searches from the back.
IHomesteadModel::Mission HomesteadModel::GetCurrentMission() const {
    const auto found = std::ranges::find(GetMissions(), false, &HomesteadMissionData::Completed);
    return found != GetMissions().end() ? *found : nullptr;
}

IHomesteadModel::Mission HomesteadModel::GetLastCompletedMission() const {
    const auto& missions = GetMissions();
    const auto found = std::ranges::find(missions.rbegin(), missions.rend(), true, &HomesteadMissionData::Completed);
    return found != missions.rend() ? *found : nullptr;
}

bool HomesteadModel::IsChestCompleted(int missionId) const {
    return std::ranges::any_of(_data->ChestModels,
                               [&](const auto& chest) { return chest->Id == missionId && chest->Completed; });
}

void HomesteadModel::CompletedChest(int missionId) {
    if (!IsChestCompleted(missionId)) {
        // A chest is recorded under the id of its mission, and only once it is completed. The
        // braces fill the first two members, which must stay Id and Completed in that order.
        _data->ChestModels.push_back(std::make_shared<HomesteadMissionData>(HomesteadMissionData{missionId, true}));
        Save();
    }
}

void HomesteadCurrencyModel::UpdateAmount(double amount, bool notify) {
    _data->Amount = amount;
    Save();
    if (notify) {
        Changed();
    }
}

// Goes through TryUseFreeCard, so ids that are not owned, or already lie on the tile, are skipped,
// and each accepted one raises CardStatusChanged. The saved cards must be loaded before this.
void HomesteadFreeCardsModel::InitUsedFreeCards(const std::vector<std::int64_t>& cardIds) {
    for (const auto cardId : cardIds) {
        TryUseFreeCard(cardId);
    }
}

bool HomesteadFreeCardsModel::TryUseFreeCard(std::int64_t cardId) {
    if (!IsInventoryCardFree(cardId)) {
        return false;
    }
    // Recorded before the event, so a listener that asks IsInventoryCardFree already gets false.
    // The use itself is not saved.
    _usedOnTile.push_back(cardId);
    CardStatusChanged(cardId, false);
    return true;
}

void HomesteadFreeCardsModel::TryReturnFreeCard(std::int64_t cardId) {
    if (std::erase(_usedOnTile, cardId) > 0) {
        CardStatusChanged(cardId, true);
    }
}

bool HomesteadFreeCardsModel::IsInventoryCardFree(std::int64_t cardId) const {
    // Repeats do not add uses: with 5 owned twice, one use on the tile makes 5 no longer free.
    return Holds(_data->FreeCardsIds, cardId) && !Holds(_usedOnTile, cardId);
}

void HomesteadFreeCardsModel::AddFreeCards(const std::vector<std::int64_t>& cardIds) {
    std::ranges::copy(cardIds, std::back_inserter(_data->FreeCardsIds));
    Save();
}

void HomesteadFreeCardsModel::RemoveUsedCards() {
    // Reads _usedOnTile and leaves it as it is, so ClearTileUsedCards must come after this call.
    // Cleared first, the list would match nothing and the used cards would stay owned.
    std::erase_if(_data->FreeCardsIds, [this](auto cardId) { return Holds(_usedOnTile, cardId); });
    Save();
}

// Hands out the stored list itself, so SetUsedCardId can edit it in place. It is const because
// only the pointer to the data is const here, and not the data.
std::vector<HomesteadUsedCardData>& HomesteadMissionsBlocksModel::CardsOf(int missionId) const {
    const auto found = std::ranges::find(_data->MissionModels, missionId, &HomesteadMissionData::Id);
    if (found == _data->MissionModels.end()) {
        throw ArgumentOutOfRangeException(fmt::format("The quest has no mission {}", missionId));
    }
    return (*found)->UsedCards;
}

void HomesteadMissionsBlocksModel::SetUsedCardId(int missionId, Vec2i blockPos, std::int64_t cardId, bool isFree) {
    const progress::Coords2D position{blockPos.x, blockPos.y};
    auto& cards = CardsOf(missionId);
    // Keeps one card to a block. The new entry goes to the end even when it replaces another:
    // after blocks A and B, a new card on A leaves the order B, A.
    std::erase_if(cards, [&](const auto& card) { return card.BlockPosition == position; });
    cards.push_back({cardId, isFree, position});
    Save();
}

std::optional<HomesteadUsedCardData> HomesteadMissionsBlocksModel::GetUsedCardData(int missionId,
                                                                                   Vec2i blockPos) const {
    const auto& cards = CardsOf(missionId);
    const auto found =
        std::ranges::find(cards, progress::Coords2D{blockPos.x, blockPos.y}, &HomesteadUsedCardData::BlockPosition);
    return found != cards.end() ? std::optional(*found) : std::nullopt;
}

HomesteadBlocksCategories HomesteadInventoryModel::GetBlocksCategoryByBlockId(int blockId) const {
    const auto found = std::ranges::find(_cards, blockId, &HomesteadInventoryData::BlockId);
    return found != _cards.end() ? (*found)->BlocksCategory : HomesteadBlocksCategories::Transports;
}

// Taken from the enum's entries and not from the cards, so a category without cards is listed too.
std::vector<HomesteadBlocksCategories> HomesteadInventoryModel::GetBlocksCategories() const {
    std::vector<HomesteadBlocksCategories> categories;
    for (const auto& entry : EntriesOf<HomesteadBlocksCategories>()) {
        categories.push_back(static_cast<HomesteadBlocksCategories>(entry.Value));
    }
    return categories;
}

Cards HomesteadInventoryModel::GetInventoryBlocksByCategory(HomesteadBlocksCategories category) const {
    return CardsWith(_cards, &HomesteadInventoryData::BlocksCategory, category);
}

Cards HomesteadInventoryModel::GetInventoryBlocksByBlockId(int blockId) const {
    return CardsWith(_cards, &HomesteadInventoryData::BlockId, blockId);
}

Card HomesteadInventoryModel::GetCard(std::int64_t cardId) const {
    const auto found = std::ranges::find(_cards, cardId, &HomesteadInventoryData::CardId);
    return found != _cards.end() ? *found : nullptr;
}

Cards HomesteadRareModel::GetRareItemsOnTile() const {
    Cards rares;
    if (const auto state = _tile->State()) {
        // The x of the tile's coordinates serves as the mission id. An id that the quest lacks
        // makes the lookup throw.
        for (const auto& placed : _placedCards->GetAllUsedCards(state->Coords.x)) {
            if (const auto card = _inventory->GetCard(placed.CardId); card && card->IsRare) {
                rares.push_back(card);
            }
        }
    }
    return rares;
}

double HomesteadRareModel::GetCurrentMissionRequiredRaresAmount(int currentQuestId) {
    const auto mission = _missions->GetCurrentMission();
    // Kept for IsFullTileRareCounter and Add, which use this cost until the next call. Ask again
    // when the mission changes, or they go on with the old one.
    _rareCost =
        mission ? _economy->GetHomesteadRareBlockCostByMissionId(currentQuestId, mission->Id) : HomesteadRareCostData();
    return _rareCost->RareNeeded;
}

// The amount is ignored. Listeners get the needed number as an int, so a fraction is dropped, and
// 0 if the cost was not yet asked for.
void HomesteadRareModel::Add(double, bool notify) {
    if (notify) {
        Changed(_rareCost ? static_cast<int>(_rareCost->RareNeeded) : 0);
    }
}

}  // namespace brim::homestead
