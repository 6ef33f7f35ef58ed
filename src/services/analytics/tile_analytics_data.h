#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tile_type.h"
#include "engine/core/ordered_map.h"
#include "progress/models/smt_tile_reward.h"
#include "progress/record/missing_blocks.h"

// What the tile screens report.
namespace brim::services {

namespace TileSharedTriggeredByConstants {
inline constexpr auto TriggeredByTilePlayed = "Tile_Played";
inline constexpr auto TriggeredByVotingScoreReceived = "Voting_Score_Received";
inline constexpr auto TriggeredByHomesteadPlayed = "Homestead_Played";
}  // namespace TileSharedTriggeredByConstants

// Amounts by the name of their reward type.
using RewardAmounts = OrderedMap<std::string, std::int64_t>;

// The extra rewards of the tile being opened.
class IRewards {
public:
    std::vector<progress::SmtTileReward> SmtTileRewards;
};

class AnalyticRewards : public IRewards {};

// How the Style My Tile selector was used in one visit.
struct SmtPlayedAnalyticData {
    int SmtBlocksCount = 0;
    int PutBlocksCount = 0;
    int PutCustomBlocksCount = 0;
    int EditedBlocksCount = 0;

    void Fields(FieldList& fields) {
        fields("SMT_Blocks", SmtBlocksCount);
        fields("SMT_Put", PutBlocksCount);
        fields("SMT_Played", PutCustomBlocksCount);
        fields("SMT_Edited", EditedBlocksCount);
    }
};

struct TileStartedEventData {
    std::string TriggeredBy;
    std::string MapId;
    double TileCost = 0;  // The energy paid in this visit.
    std::string TileId;
    core::TileType TileType = core::TileType::Standart;
};

struct TilePlayedAnalytics {
    std::string TriggeredBy;
    int StarsWon = 0;  // In this visit.
    std::string MapId;
    int TotalStarsWon = 0;
    int MissingBlockAmount = 0;
    float PlayLength = 0;  // Seconds.
    progress::MissingBlocks MissingBlocks;
    std::string TileId;
    double CoinsSpend = 0;
    bool IsFinished = false;
    core::TileType TileType = core::TileType::Standart;
    RewardAmounts ExtraRewards;
    std::optional<SmtPlayedAnalyticData> SmtPlayedData;
};

struct TileSharedEventData {
    void SetTileType(core::TileType type) { TileType = NameOf(type); }

    std::string TileType;
    RewardAmounts ExtraRewards;
    std::string TileId;
    std::string TriggeredBy;
};

// Stars, decorations and coins by map id.
struct TileInventoryContainer {
    OrderedMap<std::string, std::vector<int>> StarsProperty;
    OrderedMap<std::string, int> DecorationsProperty;
    OrderedMap<std::string, double> CoinsSpentProperty;

    void Fields(FieldList& fields) {
        fields("Stars", StarsProperty);
        fields("Decorations", DecorationsProperty);
        fields("Coins", CoinsSpentProperty);
    }
};

// A campaign's count of tiles, as one is completed.
struct PlayTileEventData {
    int TilesGoal = 0;
    int TilesStatus = 0;
    double CampaignTimer = 0;  // Seconds left.
};

}  // namespace brim::services
