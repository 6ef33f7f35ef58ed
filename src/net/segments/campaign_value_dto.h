#pragma once

#include <string>
#include <vector>

#include "engine/data/shape.h"
#include "net/bonuses/sku_id.h"

// A campaign's window and reward table, as the server's segments and the built-in settings both hold them.
namespace brim::net {

struct RewardSkuData {
    int amount = 0;
    float multiplier = 0;
    float shifting = 0;

    void Fields(FieldList& fields);
};

struct RewardSku {
    RewardSku() = default;
    RewardSku(SkuId kind, int amount) : skuId(static_cast<int>(kind)), skuData{.amount = amount} {}
    RewardSku(float multiplier, int shifting)
        : skuId(static_cast<int>(SkuId::MultiplierCoins)),
          skuData{.multiplier = multiplier, .shifting = static_cast<float>(shifting)} {}

    SkuId SkuType() const { return static_cast<SkuId>(skuId); }

    std::int64_t skuId = 0;
    RewardSkuData skuData;

    void Fields(FieldList& fields);
};

struct MilestoneRewardConditionDto {
    int goal = 0;
    std::vector<RewardSku> reward;

    void Fields(FieldList& fields);
};

// One row of a reward table, chosen by a value of the player's, such as the stars.
struct RewardConditionDto {
    int FinalGoal() const { return milestones.empty() ? 0 : milestones.back().goal; }
    std::vector<RewardSku> FinalRewards() const;

    // Both bounds count. A range without two bounds holds nothing.
    bool IsInRange(int value) const;

    std::string range;  // Such as "1-20".
    std::vector<MilestoneRewardConditionDto> milestones;

    void Fields(FieldList& fields);
};

struct CampaignValueDto {
    // Below 1, the segment has no campaign and the built-in data holds.
    int Id() const { return campaignId; }

    // Without a time zone; unset unless the texts read as "yyyy-MM-dd HH:mm:ss".
    DateTime StartDate() const;
    DateTime EndDate() const;

    int campaignId = 0;
    std::string startTime;
    std::string startDate;
    std::string endDate;
    std::string endTime;
    std::string name;

    void Fields(FieldList& fields);
};

struct RewardedCampaignValueDto : CampaignValueDto {
    std::vector<RewardConditionDto> rewardConditions;

    void Fields(FieldList& fields);
};

}  // namespace brim::net
