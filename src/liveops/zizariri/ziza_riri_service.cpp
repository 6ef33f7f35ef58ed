/*
 * Keeps a campaign's goal, prize and tile count in a saved record, and derives the first two from
 * the settings and the player's stars. LoadModel fetches the variant's record and hands it to a
 * new model, FixGoalAndPrize writes through that model, and CompleteTile counts into the record
 * and saves it. FixGoalAndPrize therefore needs a loaded model. A server override should be in
 * place before LoadModel, because the model takes its own copy of the settings.
 */
#include "liveops/zizariri/ziza_riri_service.h"

#include "liveops/zizariri/ziza_riri_segment.h"
#include "net/segments/segmented_data_contract.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {
namespace {

using progress::BrimfieldRewardTypes;

class ZizaRiriNotStartedCampaignState final : public CrmCampaignNotStartedCampaignState {
public:
    using CrmCampaignNotStartedCampaignState::CrmCampaignNotStartedCampaignState;

private:
    int StartCampaignHoursToEndCondition() const override { return 0; }
};

// The goal and the coins are written once and then kept; the packs follow the player's stars.
class ZizaRiriCrmCampaignModel final : public CrmCampaignModelBase {
public:
    ZizaRiriCrmCampaignModel(std::shared_ptr<progress::IStarsModel> stars,
                             const ZizaRiriCrmCampaignStaticData& staticData,
                             CampaignRecord<ZizaRiriFeatureProgressData> record)
        : CrmCampaignModelBase(staticData),
          _stars(std::move(stars)),
          _staticData(staticData),
          _record(std::move(record)) {}

    int GoalValue() const override { return _record->NeedTilesForReward; }
    int ProgressValue() const override { return _record->ColoredTiles; }
    std::string GoalType() const override { return "Tiles"; }

    // Coins and packs share one milestone and one collected flag, so they count as collected
    // together.
    std::vector<CampaignMilestone> CrmCampaignMilestones() const override {
        return {Milestone(_record->RewardCollected, {BrimfieldRewardTypes::Coins, BrimfieldRewardTypes::Packs})};
    }

    // Each type other than Coins gets the packs amount.
    double GetRewardAmount(BrimfieldRewardTypes type) const override {
        return type == BrimfieldRewardTypes::Coins ? _record->CoinsGrandPrize : PacksAmount();
    }

    void SetGoalValue(int value) override {
        // Anything below 1 means not yet set. With 14 stored, a later call with 10 changes
        // nothing, so a player whose stars grow during the campaign keeps the same goal.
        if (_record->NeedTilesForReward < 1) {
            _record->NeedTilesForReward = value;
        }
    }

    void SetGrandPrizeValue(int value) override {
        if (_record->CoinsGrandPrize <= 0) {
            _record->CoinsGrandPrize = value;
        }
    }

private:
    // Worked out again on each call. The stars matter only where an override row matches, as the
    // built-in rewards are the same for any count.
    double PacksAmount() const { return PacksOf(_staticData.GetZizaRiriCampaignRewards(_stars->StarsCollected())); }

    const std::shared_ptr<progress::IStarsModel> _stars;
    const ZizaRiriCrmCampaignStaticData _staticData;
    const CampaignRecord<ZizaRiriFeatureProgressData> _record;
};

}  // namespace

std::shared_ptr<ICampaignState> ZizaRiriCampaignStateMachine::CreateCampaign(CampaignState state) {
    if (state == CampaignState::NotStarted) {
        return std::make_shared<ZizaRiriNotStartedCampaignState>(_starsModel, _timerService);
    }
    // Only the not-started state is special here; the rest come from the shared machine.
    return CrmCampaignStateMachine::CreateCampaign(state);
}

std::shared_ptr<ICrmCampaignModel> ZizaRiriServiceBase::LoadModel() {
    // The counters and CompleteTile read this field, so it has to be set before they are used.
    _progressData = GetFeatureData();
    return std::make_shared<ZizaRiriCrmCampaignModel>(_with.Stars, _staticData, _progressData);
}

// May run again on a campaign already under way, since both setters keep a value that is above
// zero.
void ZizaRiriServiceBase::FixGoalAndPrize() {
    const int stars = _with.Stars->StarsCollected();
    _campaignModel->SetGoalValue(_staticData.GetRequiredColorTiles(stars));
    _campaignModel->SetGrandPrizeValue(CoinsOf(_staticData.GetZizaRiriCampaignRewards(stars), CompletedTilesCount()));
}

void ZizaRiriServiceBase::CompleteTile() {
    // Callers must make sure that the campaign is active, because this throws rather than ignoring
    // the tile.
    ThrowIfNotActive();
    if (IsRewardCollected()) {
        return;
    }
    // The count stops at the goal. With a goal of 10, the tenth tile takes it from 9 to 10, and an
    // eleventh leaves it at 10 and asks for no animation.
    if (CompletedTilesCount() < GoalTilesCount()) {
        _hasPendingWinAnimation = true;
        ++_progressData->ColoredTiles;
    }
    Save();
}

Task<> ZizaRiriRegularService::ApplyServerOverride() {
    const auto reply = co_await _segmentedDataService->GetSegmentedVariations<ZizaRiriDto>(ZizaRiriDto::kKey);
    // The rewards are taken only together with the window. Without a reply, or if the window is
    // turned down, the rewards stay as they were.
    if (reply && _staticData.TryOverrideWindow(reply->values.ZizaRiri)) {
        _staticData.RewardsOverride = reply->values.ZizaRiri.rewardConditions;
    }
}

ZizaRiriServiceBase::Record ZizaRiriRegularService::GetFeatureData() const {
    return Record::Of<ZizaRiriRegularFeatureProgressData>(_with.Progress, *this, _staticData.Id);
}

ZizaRiriServiceBase::Record ZizaRiriReskinService::GetFeatureData() const {
    return Record::Of<ZizaRiriReskinFeatureProgressData>(_with.Progress, *this, _staticData.Id);
}

}  // namespace brim::liveops
