/*
 * Declares what a campaign's model offers its popups, widget and analytics, with the plain structs
 * that carry those values. Progress and goal share one unit, which lets FractionOf turn them into
 * the fill of a bar.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/shape.h"
#include "liveops/campaign/campaign_contract.h"
#include "progress/models/brimfield_reward.h"

namespace brim::liveops {

struct RewardInfo {
    std::string ItemType;
    double Amount = 0;

    void Fields(FieldList& fields) {
        fields("ItemType", ItemType);
        fields("Amount", Amount);
    }
};

// A goal and its rewards, as analytics are told of them.
struct CampaignMilestone {
    bool Claimed = false;
    std::string GoalType;
    std::int64_t Goal = 0;
    // Milestone puts the progress so far here, to be read against Goal.
    std::int64_t Status = 0;
    std::vector<RewardInfo> Rewards;

    void Fields(FieldList& fields) {
        fields("Claimed", Claimed);
        fields("GoalType", GoalType);
        fields("Goal", Goal);
        fields("Status", Status);
        fields("Rewards", Rewards);
    }
};

// 3 of 12 gives 0.25; without the casts integer division would give 0. A goal below 1 gives 0
// instead of dividing by zero. The result isn't capped: 15 of 12 gives 1.25.
inline float FractionOf(int progress, int goal) {
    return goal < 1 ? 0 : static_cast<float>(progress) / static_cast<float>(goal);
}

// What the intro and info popups show.
struct CrmCampaignPopupDto {
    float Fraction() const { return FractionOf(Progress, Goal); }

    int Progress = 0;
    int Goal = 0;
    double Coins = 0;
    double Packs = 0;
    std::vector<int> Tiers;  // A campaign with a single goal has one.
};

class ICrmCampaignModel : public virtual ICampaignModel {
public:
    virtual int GoalValue() const = 0;
    virtual int ProgressValue() const = 0;
    virtual std::string GoalType() const = 0;
    virtual std::vector<CampaignMilestone> CrmCampaignMilestones() const = 0;
    virtual int StartCampaignStarCondition() const = 0;
    virtual double GetRewardAmount(progress::BrimfieldRewardTypes type) const = 0;
    virtual void SetGoalValue(int value) = 0;
    virtual void SetGrandPrizeValue(int value) = 0;
    virtual CrmCampaignPopupDto GetDto() const = 0;
};

}  // namespace brim::liveops
