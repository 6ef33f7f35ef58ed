/*
 * Keeps the campaign's goal, coin prize and star count in a saved record. LoadModel obtains the
 * record, subscribes to star changes and gives the record to the model too, so the service's
 * progress and the model's goal meet in one place. FixGoalAndPrize works out the goal and the
 * coins, which the model accepts only while they are unset.
 */
#include "liveops/luckystar/lucky_star_service.h"

#include "engine/text/number_format.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {
namespace {

using progress::BrimfieldRewardTypes;

// The goal and the coins are written once and then kept.
class LuckyStarCrmCampaignModel final : public CrmCampaignModelBase {
public:
    // The base reads the settings before the pointer is moved into the member, as bases are
    // initialised first.
    LuckyStarCrmCampaignModel(std::shared_ptr<const LuckyStarCrmCampaignStaticData> staticData,
                              CampaignRecord<LuckyStarFeatureProgressData> record)
        : CrmCampaignModelBase(*staticData), _staticData(std::move(staticData)), _record(std::move(record)) {}

    int GoalValue() const override { return _record->Goal; }
    int ProgressValue() const override { return _record->ProgressValue; }
    std::string GoalType() const override { return "Stars"; }

    std::vector<CampaignMilestone> CrmCampaignMilestones() const override {
        return {Milestone(_record->RewardCollected, _staticData->CampaignRewards.Types())};
    }

    double GetRewardAmount(BrimfieldRewardTypes type) const override {
        switch (type) {
            // Coins come from the record, where they were fixed, but packs come from the settings,
            // so changed settings alter the packs of a running campaign and not its coins.
            case BrimfieldRewardTypes::Coins: return _record->CoinsGrandPrize;
            case BrimfieldRewardTypes::Packs: return _staticData->CampaignRewards.ValueOf(type);
            default: return 0;
        }
    }

    void SetGoalValue(int value) override {
        // Anything below 1 counts as unset. After a goal of 135 is stored, a later call with 65
        // changes nothing.
        if (_record->Goal < 1) {
            _record->Goal = value;
        }
    }

    void SetGrandPrizeValue(int value) override {
        if (_record->CoinsGrandPrize <= 0) {
            _record->CoinsGrandPrize = value;
        }
    }

private:
    const std::shared_ptr<const LuckyStarCrmCampaignStaticData> _staticData;
    const CampaignRecord<LuckyStarFeatureProgressData> _record;
};

}  // namespace

void LuckyStarCrmCampaignStaticData::Fields(FieldList& fields) {
    CrmCampaignStaticData::Fields(fields);
    fields("RequiredStarsAfterSeparator", RequiredStarsAfterSeparator);
    fields("AdditionalValueForCoinsRewardAmount", AdditionalValueForCoinsRewardAmount);
    fields("Goal1", Goal1);
    fields("Goal2", Goal2);
    fields("CampaignRewards", CampaignRewards.Rewards);
}

std::shared_ptr<ICrmCampaignModel> VododEzerUervice::LoadModel() {
    _progressData = CampaignRecord<LuckyStarFeatureProgressData>::Of(_with.Progress, *this, _staticData->Id);
    _with.Stars->StarsModelChanged.Add(this, &VododEzerUervice::OnStarsChanged);
    return std::make_shared<LuckyStarCrmCampaignModel>(_staticData, _progressData);
}

void VododEzerUervice::FixGoalAndPrize() {
    // The coin setting is a multiplier of this price, and the fraction is dropped: 1.5 times 1001
    // is stored as 1501.
    const int price = DecorationValueAhead(_staticData->AdditionalValueForCoinsRewardAmount);
    _campaignModel->SetGoalValue(_staticData->GetGoalRequiredStars(_with.Stars->StarsCollected()));
    _campaignModel->SetGrandPrizeValue(
        TruncateToInt(_staticData->CampaignRewards.ValueOf(BrimfieldRewardTypes::Coins) * price));
}

void VododEzerUervice::OnStarsChanged(int change) {
    // Once the goal is achieved the count is frozen, so a later negative change cannot undo it.
    if (InProgress() && !IsGoalAchieved()) {
        // Keeps the count between 0 and the goal. With a goal of 65 and 60 stars, a change of 10
        // gives 65, and a change of -80 gives 0.
        _progressData->ProgressValue =
            std::max(0, std::min(_progressData->ProgressValue + change, _progressData->Goal));
        Save();
    }
}

}  // namespace brim::liveops
