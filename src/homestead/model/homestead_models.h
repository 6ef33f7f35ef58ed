/*
 * Keeps Homestead's progress in memory and offers it through the contract's interfaces. The models
 * built on PartModel receive a shared part of the record through their Initialize methods, read it
 * directly and save after they change it. The inventory model serves the catalogue instead, and
 * the rare model owns no progress but combines the others. Two orders matter: hand over the data
 * before using a model, and ask the rare model for the required amount before asking whether the
 * tile is full.
 */
#pragma once

#include "devtools/panel/debug_panel_contract.h"
#include "homestead/model/homestead_economy.h"
#include "homestead/model/homestead_models_contract.h"
#include "progress/models/balance_models.h"

namespace brim::tiles {
// A forward declaration is enough for the shared pointer below; the source file includes the full
// contract to read the tile's state.
class ITileBuilderModel;
}

namespace brim::homestead {

// A model over one part of the saved record. Until it is given that part, it works on an empty one.
template <class TPart>
class PartModel : public progress::RecordModel {
public:
    using RecordModel::RecordModel;

protected:
    // Shared with whoever hands it over, so edits in place reach the record. The methods
    // dereference it without a check, so it must not be set to null.
    std::shared_ptr<TPart> _data = std::make_shared<TPart>();
};

// Works on the same type of part as HomesteadMissionsBlocksModel: this class handles the
// completion of missions and chests, that one the cards placed in each mission. Both see the same
// missions only when given the same object.
class HomesteadModel : public PartModel<HomesteadQuestProgressData>, public IHomesteadModel {
public:
    using PartModel::PartModel;

    void CompleteCurrentMission() override;
    const std::vector<Mission>& GetMissions() const override { return _data->MissionModels; }
    Mission GetCurrentMission() const override;
    Mission GetLastCompletedMission() const override;
    // Swaps the whole part without saving. Missions fetched earlier still belong to the previous
    // part, so fetch them again afterwards.
    void InitializeCurrentQuestProgress(std::shared_ptr<HomesteadQuestProgressData> progress) override {
        _data = std::move(progress);
    }
    std::int64_t GetQuestGrandPrizeCoins() const override { return _data->QuestGrandPrizeCoins; }
    bool IsChestCompleted(int missionId) const override;
    void CompletedChest(int missionId) override;
};

// The token balance, which also takes rewards. Every change ends in UpdateAmount, the one place
// that writes, saves and notifies.
class HomesteadCurrencyModel : public PartModel<HomesteadCurrencyData>,
                               public IHomesteadCurrencyModel,
                               public core::IAtoBRewardModel,
                               public devtools::IDebugTokenBalance {
public:
    using PartModel::PartModel;

    double Amount() const override { return _data->Amount; }
    void UpdateAmount(double amount, bool notify) override;
    void InitializeData(std::shared_ptr<HomesteadCurrencyData> data) override { _data = std::move(data); }
    double ResourceValue() const override { return Amount(); }
    // A negative amount spends, and nothing stops at zero: from a balance of 50, adding -20 leaves
    // 30, but adding -80 leaves -30.
    void Add(double amount, bool notify) override { UpdateAmount(Amount() + amount, notify); }

    int RewardId() const override { return static_cast<int>(progress::BrimfieldRewardTypes::HomesteadCurrency); }
    // Saves without raising Changed, so a view that listens to the event does not learn of the
    // reward from here.
    void ApplyReward(double rewardAmount) override { Add(rewardAmount, false); }
    double GetRewardedResourceValue() const override { return Amount(); }
};

// Keeps two lists: the owned ids, which are saved, and the ids in use on the open tile, which live
// only in memory. A card is free when it is in the first and not in the second.
class HomesteadFreeCardsModel : public PartModel<HomesteadFreeCardsData>, public IHomesteadFreeCardsModel {
public:
    using PartModel::PartModel;

    // Counts repeats, and also the cards in use: owning 5, 5 and 9 gives 3, whatever lies on the
    // tile.
    int FreeCardsAmount() const override { return std::ssize(_data->FreeCardsIds); }
    int UsedFreeCardsAmount() const override { return std::ssize(_usedOnTile); }
    void InitializeData(std::shared_ptr<HomesteadFreeCardsData> data) override { _data = std::move(data); }
    void InitUsedFreeCards(const std::vector<std::int64_t>& cardIds) override;
    bool TryUseFreeCard(std::int64_t cardId) override;
    void TryReturnFreeCard(std::int64_t cardId) override;
    bool IsInventoryCardFree(std::int64_t cardId) const override;
    void AddFreeCards(const std::vector<std::int64_t>& cardIds) override;
    void RemoveUsedCards() override;
    // Raises no CardStatusChanged, unlike TryReturnFreeCard, so whoever clears the tile must
    // refresh views that show the status.
    void ClearTileUsedCards() override { _usedOnTile.clear(); }

private:
    // Holds an id at most once, since TryUseFreeCard refuses one that is already here.
    std::vector<std::int64_t> _usedOnTile;
};

class HomesteadMissionsBlocksModel : public PartModel<HomesteadQuestProgressData>,
                                     public IHomesteadMissionsBlocksModel {
public:
    using PartModel::PartModel;

    void InitializeData(std::shared_ptr<HomesteadQuestProgressData> progress) override { _data = std::move(progress); }
    void SetUsedCardId(int missionId, Vec2i blockPos, std::int64_t cardId, bool isFree) override;
    std::optional<HomesteadUsedCardData> GetUsedCardData(int missionId, Vec2i blockPos) const override;
    // Returns a copy, so later placements do not show in it. Throws for an unknown mission, and
    // gives an empty list for a mission without cards.
    std::vector<HomesteadUsedCardData> GetAllUsedCards(int missionId) const override { return CardsOf(missionId); }

private:
    std::vector<HomesteadUsedCardData>& CardsOf(int missionId) const;
};

class HomesteadInventoryModel : public Object, public IHomesteadInventoryModel {
public:
    // Copies the list but not the cards, so a price written into a card is seen by every holder of
    // it. The catalogue must not be null.
    explicit HomesteadInventoryModel(std::shared_ptr<const HomesteadCardCatalogue> catalogue)
        : _cards(catalogue->InventoryBlocksList) {}

    HomesteadBlocksCategories GetBlocksCategoryByBlockId(int blockId) const override;
    std::vector<HomesteadBlocksCategories> GetBlocksCategories() const override;
    Cards GetInventoryBlocksByCategory(HomesteadBlocksCategories category) const override;
    Cards GetInventoryBlocksByBlockId(int blockId) const override;
    Card GetCard(std::int64_t cardId) const override;

private:
    Cards _cards;
};

// Answers how many rare cards lie on the open tile and whether that is enough for the mission. The
// count is worked out afresh for each question, so there is nothing to reset when the tile
// changes.
class HomesteadRareModel : public Object, public IHomesteadRareModel, public core::IAtoBRewardModel {
public:
    HomesteadRareModel(std::shared_ptr<IHomesteadEconomicModel> economy,
                       std::shared_ptr<IHomesteadInventoryModel> inventory,
                       std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards,
                       std::shared_ptr<IHomesteadModel> missions, std::shared_ptr<tiles::ITileBuilderModel> tile)
        : _economy(std::move(economy)),
          _inventory(std::move(inventory)),
          _placedCards(std::move(placedCards)),
          _missions(std::move(missions)),
          _tile(std::move(tile)) {}

    bool IsFullTileRareCounter() const override {
        // With 3 needed, 2 rares on the tile give false, and 3 or more give true.
        return _rareCost && GetTileRareItemsCount() >= _rareCost->RareNeeded;
    }
    int GetTileRareItemsCount() const override { return std::ssize(GetRareItemsOnTile()); }
    // Lists a card once for each block it lies on, so the same rare on two blocks counts as 2.
    // Without an open tile the list is empty.
    Cards GetRareItemsOnTile() const override;
    double GetCurrentMissionRequiredRaresAmount(int currentQuestId) override;
    double ResourceValue() const override { return GetTileRareItemsCount(); }
    void Add(double amount, bool notify) override;

    int RewardId() const override { return static_cast<int>(progress::BrimfieldRewardTypes::HomesteadRare); }
    // Unlike the currency's reward this one notifies, and that is all it does: the amount changes
    // no count.
    void ApplyReward(double rewardAmount) override { Add(rewardAmount, true); }
    double GetRewardedResourceValue() const override { return ResourceValue(); }

private:
    std::shared_ptr<IHomesteadEconomicModel> _economy;
    std::shared_ptr<IHomesteadInventoryModel> _inventory;
    std::shared_ptr<IHomesteadMissionsBlocksModel> _placedCards;
    std::shared_ptr<IHomesteadModel> _missions;
    std::shared_ptr<tiles::ITileBuilderModel> _tile;
    // Empty until GetCurrentMissionRequiredRaresAmount first runs, which tells "not asked yet"
    // from a cost of zero.
    std::optional<HomesteadRareCostData> _rareCost;
};

}  // namespace brim::homestead
