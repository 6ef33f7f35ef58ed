#pragma once

#include "progress/record/coords.h"
#include "progress/record/feature_data.h"

namespace brim::homestead {

// The token balance.
struct HomesteadCurrencyData {
    double Amount = 0;

    void Fields(FieldList& fields) { fields("Amount", Amount); }
};

// A card that lies on a mission's tile.
struct HomesteadUsedCardData {
    std::int64_t CardId = 0;
    bool IsFree = false;
    progress::Coords2D BlockPosition;

    void Fields(FieldList& fields) {
        fields("CardId", CardId);
        fields("IsFree", IsFree);
        fields("BlockPosition", BlockPosition);
    }
};

// A mission, or the opened chest of one.
struct HomesteadMissionData {
    int Id = 0;
    bool Completed = false;
    std::vector<HomesteadUsedCardData> UsedCards;  // At most one a block position.

    void Fields(FieldList& fields) {
        fields("Id", Id);
        fields("Completed", Completed);
        fields("UsedCards", UsedCards);
    }
};

// The free cards won and not yet used. An id may occur more than once.
struct HomesteadFreeCardsData {
    std::vector<std::int64_t> FreeCardsIds;

    void Fields(FieldList& fields) { fields("FreeCardsIds", FreeCardsIds); }
};

// The missions are in the quest's order, so the current one is the first that is not completed.
struct HomesteadQuestProgressData {
    std::vector<std::shared_ptr<HomesteadMissionData>> MissionModels;
    std::shared_ptr<HomesteadFreeCardsData> FreeCardsData = std::make_shared<HomesteadFreeCardsData>();
    std::int64_t QuestGrandPrizeCoins = 0;
    std::vector<std::shared_ptr<HomesteadMissionData>> ChestModels;

    void Fields(FieldList& fields) {
        fields("MissionModels", MissionModels);
        fields("FreeCardsData", FreeCardsData);
        fields("QuestGrandPrizeCoins", QuestGrandPrizeCoins);
        fields("ChestModels", ChestModels).Unkeyed();
    }
};

// All that Homestead remembers between runs of the game.
struct HomesteadFeatureData : progress::IFeatureData {
    int HomesteadIntroHiddenCoins = 0;  // Tokens earned before the player had seen the mode.
    int QuestId = 0;
    DateTime TeaserShownDate;
    std::shared_ptr<HomesteadCurrencyData> Currency;
    std::shared_ptr<HomesteadQuestProgressData> QuestProgress;
    bool TutorialCompleted = false;
    bool WasShown = false;
    bool IntroWasShown = false;    // The tokens intro.
    bool RewardCollected = false;  // The quest was closed, won or lost.
    bool CampaignIntroWasShown = false;

    void Fields(FieldList& fields) {
        fields("HomesteadIntroHiddenCoins", HomesteadIntroHiddenCoins);
        fields("QuestId", QuestId);
        fields("TeaserShownDate", TeaserShownDate);
        fields("Currency", Currency);
        fields("QuestProgress", QuestProgress);
        fields("TutorialCompleted", TutorialCompleted);
        fields("WasShown", WasShown);
        fields("IntroWasShown", IntroWasShown);
        fields("RewardCollected", RewardCollected);
        fields("CampaignIntroWasShown", CampaignIntroWasShown);
    }
};

}  // namespace brim::homestead
