#pragma once

#include "engine/core/event.h"
#include "homestead/model/homestead_feature_data.h"
#include "homestead/model/homestead_inventory_data.h"
#include "hud/gifts/gift_recipients.h"

// The models over the saved Homestead record. The service hands each its part, and every change is saved.
namespace brim::homestead {

// The missions and chests of the quest. It holds none until the quest has been in progress.
class IHomesteadModel {
public:
    using Mission = std::shared_ptr<HomesteadMissionData>;

    virtual ~IHomesteadModel() = default;

    virtual void CompleteCurrentMission() = 0;
    virtual const std::vector<Mission>& GetMissions() const = 0;

    // Both are null when there is no such mission.
    virtual Mission GetCurrentMission() const = 0;
    virtual Mission GetLastCompletedMission() const = 0;

    virtual void InitializeCurrentQuestProgress(std::shared_ptr<HomesteadQuestProgressData> progress) = 0;
    virtual std::int64_t GetQuestGrandPrizeCoins() const = 0;
    virtual bool IsChestCompleted(int missionId) const = 0;
    virtual void CompletedChest(int missionId) = 0;
};

class IHomesteadResourceModel {
public:
    virtual ~IHomesteadResourceModel() = default;

    virtual double ResourceValue() const = 0;
    virtual void Add(double amount, bool notify) = 0;
};

// The token balance. Whoever spends checks it first.
class IHomesteadCurrencyModel : public virtual IHomesteadResourceModel {
public:
    virtual double Amount() const = 0;
    virtual void UpdateAmount(double amount, bool notify) = 0;
    virtual void InitializeData(std::shared_ptr<HomesteadCurrencyData> data) = 0;

    Event<> Changed;
};

// The cards won as rewards, and those of them that lie on the open tile. A card is free once a tile.
class IHomesteadFreeCardsModel : public hud::IFreeCardsRecipient {
public:
    ~IHomesteadFreeCardsModel() override = default;

    virtual int FreeCardsAmount() const = 0;
    virtual int UsedFreeCardsAmount() const = 0;
    virtual void InitializeData(std::shared_ptr<HomesteadFreeCardsData> data) = 0;
    virtual void InitUsedFreeCards(const std::vector<std::int64_t>& cardIds) = 0;
    virtual bool TryUseFreeCard(std::int64_t cardId) = 0;
    virtual void TryReturnFreeCard(std::int64_t cardId) = 0;
    virtual bool IsInventoryCardFree(std::int64_t cardId) const = 0;

    // Takes the cards on the open tile out of the saved ones, with all their repeats.
    virtual void RemoveUsedCards() = 0;
    virtual void ClearTileUsedCards() = 0;

    // The card, and whether it is free now.
    Event<std::int64_t, bool> CardStatusChanged;
};

// The card catalogue.
class IHomesteadInventoryModel {
public:
    virtual ~IHomesteadInventoryModel() = default;

    // Transports for a block without cards.
    virtual HomesteadBlocksCategories GetBlocksCategoryByBlockId(int blockId) const = 0;
    virtual std::vector<HomesteadBlocksCategories> GetBlocksCategories() const = 0;
    virtual Cards GetInventoryBlocksByCategory(HomesteadBlocksCategories category) const = 0;
    virtual Cards GetInventoryBlocksByBlockId(int blockId) const = 0;

    // Null for an unknown id.
    virtual Card GetCard(std::int64_t cardId) const = 0;
};

// The cards that lie on each mission's tile, in the order of their placement.
class IHomesteadMissionsBlocksModel {
public:
    virtual ~IHomesteadMissionsBlocksModel() = default;

    virtual void InitializeData(std::shared_ptr<HomesteadQuestProgressData> progress) = 0;
    virtual void SetUsedCardId(int missionId, Vec2i blockPos, std::int64_t cardId, bool isFree) = 0;
    virtual std::optional<HomesteadUsedCardData> GetUsedCardData(int missionId, Vec2i blockPos) const = 0;
    virtual std::vector<HomesteadUsedCardData> GetAllUsedCards(int missionId) const = 0;
};

// The rare cards on the open tile. They are always counted there, so adding to them only notifies.
class IHomesteadRareModel : public virtual IHomesteadResourceModel {
public:
    // False until the required amount has been asked for.
    virtual bool IsFullTileRareCounter() const = 0;
    virtual int GetTileRareItemsCount() const = 0;
    virtual Cards GetRareItemsOnTile() const = 0;
    virtual double GetCurrentMissionRequiredRaresAmount(int currentQuestId) = 0;

    // With the number of rares that the mission needs.
    Event<int> Changed;
};

}  // namespace brim::homestead
