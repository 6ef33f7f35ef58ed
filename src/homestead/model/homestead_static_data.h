#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/u_date_time.h"
#include "engine/data/shape.h"

namespace brim::homestead {

using CardIds = std::vector<std::int64_t>;

enum class HomesteadTrailChestType { SILVER, GOLD, GRAND };

constexpr auto EnumEntries(HomesteadTrailChestType) {
    using enum HomesteadTrailChestType;
    return std::to_array<EnumEntry>({{SILVER, "SILVER"}, {GOLD, "GOLD"}, {GRAND, "GRAND"}});
}

struct MissionReward {
    int PackAmount = 0;
    float CoinsPackAmount = 0;  // A factor of the price of a tile's decorations.
    CardIds FreeCardIds;        // A reward with the multiplier m grants the first m.

    void Fields(FieldList& fields);
};

struct MissionData {
    int Id = 0;  // Also the x of its tile, whose y is 0.
    std::string Title;
    std::string MissionStoryLine;
    std::string MissionIcon;  // Both icons are paths in the resource store.
    std::string MissionCompleteIcon;
    MissionReward reward;

    void Fields(FieldList& fields);
};

struct ChestReward {
    HomesteadTrailChestType Type = HomesteadTrailChestType::SILVER;
    int MissionId = 0;  // The chest opens after this mission.
    int PackAmount = 0;
    float CoinsPackAmount = 0;  // A factor, as for a mission.
    int FreeRares = 0;
    CardIds FreeCardIds;
    int Stars = 0;
    int PurpleCoins = 0;

    void Fields(FieldList& fields);
};

// A timed trail of missions. It runs from its start up to, but without, its end, on the device's clock.
struct QuestData {
    int StartCampaignStarsCountCondition = 0;
    core::UDateTime StartDate;
    core::UDateTime EndDate;
    std::vector<MissionData> Missions;
    std::vector<ChestReward> Chests;

    void Fields(FieldList& fields);
};

// A quest as the running game sees it. Its id is the campaign's.
struct HomesteadQuestData {
    HomesteadQuestData(const QuestData& quest, int id)
        : Id(id),
          StartCampaignStarsCountCondition(quest.StartCampaignStarsCountCondition),
          StartDate(quest.StartDate),
          EndDate(quest.EndDate),
          Missions(quest.Missions),
          Chests(quest.Chests) {}

    // The GRAND chest.
    std::optional<ChestReward> QuestReward() const;
    std::optional<MissionData> FindMission(int missionId) const;

    int Id = 0;
    int StartCampaignStarsCountCondition = 0;
    DateTime StartDate;
    DateTime EndDate;
    std::vector<MissionData> Missions;
    std::vector<ChestReward> Chests;
};

using QuestPtr = std::shared_ptr<const HomesteadQuestData>;

// The campaign, from "settings/homestead". The server may replace its id and the dates of its first quest.
struct HomesteadStaticData {
    // By start date. Each of the others is null when there is no such quest.
    std::vector<QuestPtr> GetQuests() const;
    QuestPtr GetQuest() const;
    QuestPtr GetQuest(DateTime date) const;
    QuestPtr GetNextQuest(DateTime date) const;
    QuestPtr GetPrevQuest(DateTime date) const;

    // The quest that runs, else the one that ended last, else the first: null only when there are none.
    QuestPtr GetLatestQuest(DateTime date) const;

    void Fields(FieldList& fields);

    int CampaignId = 0;
    std::string MapId;
    std::string JsonAsset;  // The level file's path in the resource store.
    std::vector<QuestData> Quests;
};

struct HomesteadPopupsSettings {
    int TeaserDaysCount = 2;
    int LastChanceDaysCount = 1;

    void Fields(FieldList& fields);
};

struct HomesteadVotingSettings {
    bool Enabled = false;  // Whether finished tiles go to a vote.

    void Fields(FieldList& fields);
};

// What a chest pays this player.
struct HomesteadChestRewardData {
    static HomesteadChestRewardData Empty() { return {}; }

    int MissionId = 0;
    int PackAmount = 0;
    float CoinsPackAmount = 0;  // Coins, and no longer a factor.
    int FreeRares = 0;
    CardIds FreeCardIds;
    HomesteadTrailChestType Type = HomesteadTrailChestType::SILVER;
};

// What a finished mission pays this player.
struct HomesteadMissionResultData {
    static HomesteadMissionResultData Empty() { return {}; }

    std::string Title;
    std::string MissionIcon;
    std::string MissionCompleteIcon;
    int PackAmount = 0;
    float CoinsAmount = 0;
    int FreeRares = 0;
    CardIds FreeCardIds;
    int Stars = 0;
    int PurpleCoins = 0;
    bool ChestWasUnlocked = false;
    int RewardMultiplier = 1;
};

}  // namespace brim::homestead
