#pragma once

#include "engine/core/ordered_map.h"
#include "net/bonuses/user_bonus_sku_data_dto.h"
#include "progress/record/coords.h"

namespace brim::voting {

struct VotingTileBlockData {
    progress::Coords3D Position;  // Here x and y are the cell, and z is the layer.
    Vec2 Offset;
    int BlockId = 0;
    int BlockImageIndex = 0;

    void Fields(FieldList& fields) {
        fields("Position", Position);
        fields("Offset", Offset);
        fields("BlockId", BlockId);
        fields("BlockImageIndex", BlockImageIndex);
    }

    bool operator==(const VotingTileBlockData&) const = default;
};

// The drawing of a finished tile, from the lowest layer up.
struct VotingTileData {
    std::vector<VotingTileBlockData> TileBlocks;

    void Fields(FieldList& fields) { fields("TileBlocks", TileBlocks); }

    bool operator==(const VotingTileData&) const = default;
};

// Another player's entry.
struct VotableData {
    VotingTileData data;
    float score = 0;
    std::int64_t userId = 0;
    std::string localId;
    bool isFake = false;

    void Fields(FieldList& fields) {
        fields("data", data);
        fields("score", score);
        fields("userId", userId);
        fields("localId", localId);
        fields("isFake", isFake);
    }

    bool operator==(const VotableData&) const = default;
};

// Two tiles to choose between: "1" is shown on top and "2" below.
struct VotingPairData {
    std::string id;
    OrderedMap<std::string, VotableData> votables;

    void Fields(FieldList& fields) {
        fields("id", id);
        fields("votables", votables);
    }

    bool operator==(const VotingPairData&) const = default;
};

struct VotingOtherRewardData {
    int skuId = 0;
    net::UserBonusSkuDataDto skuData;

    void Fields(FieldList& fields) {
        fields("skuId", skuId);
        fields("skuData", skuData);
    }

    bool operator==(const VotingOtherRewardData&) const = default;
};

// A round of pairs in voting order, and what it pays.
struct VotingPairsResponse {
    std::vector<VotingPairData> pairs;
    std::vector<VotingOtherRewardData> rewardPromise;

    void Fields(FieldList& fields) {
        fields("pairs", pairs);
        fields("rewardPromise", rewardPromise);
    }

    bool operator==(const VotingPairsResponse&) const = default;
};

struct VotePair {
    std::string pairId;
    int winner = 0;  // The chosen tile's key in the pair.

    void Fields(FieldList& fields) {
        fields("pairId", pairId);
        fields("winner", winner);
    }
};

}  // namespace brim::voting
