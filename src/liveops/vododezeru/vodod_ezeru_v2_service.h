#pragma once

#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/vododezeru/vodod_ezeru_v2_contract.h"
#include "liveops/vododezeru/vodod_ezeru_v2_feature_progress_data.h"

namespace brim::net {
class ISegmentedDataService;
}

namespace brim::liveops {

struct VododEzeruV2CrmCampaignStaticData : CrmCampaignStaticData {
    int ChasesCount() const { return static_cast<int>(CampaignRewardsList.size()); }

    // The goal and the chest of each chase, for a player with that many stars.
    std::vector<net::MilestoneRewardConditionDto> GetChases(int userProgressValue) const;

    int RequiredStarsAfterSeparator = 0;
    int AdditionalValueForCoinsRewardAmount = 0;
    std::vector<int> GoalsSegment1;
    std::vector<int> GoalsSegment2;
    std::vector<CampaignChestData> CampaignRewardsList;

    // From the server. A row goes before all of the above, provided that it has a milestone for each chase.
    std::vector<net::RewardConditionDto> RewardConditionsOverride;

    void Fields(FieldList& fields);
};

// Starts the campaign over when it completes with time to spare.
class VododEzeruCampaignStateMachine final : public CrmCampaignStateMachine {
public:
    using CrmCampaignStateMachine::CrmCampaignStateMachine;

private:
    std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) override;
    bool IsCampaignComplete(std::stop_token stopToken) override;
};

class VododEzeruV2CrmCampaignModel;

// Counts the stars that the player earns while the campaign runs, and keeps track of the chests.
class VododEzeruV2Service final : public CrmCampaignServiceBase, public IVododEzeruV2Service {
public:
    VododEzeruV2Service(std::shared_ptr<VododEzeruCampaignStateMachine> campaign,
                        std::shared_ptr<const CrmCampaignDependencies> dependencies,
                        std::shared_ptr<const VododEzeruV2CrmCampaignStaticData> staticData,
                        std::shared_ptr<net::ISegmentedDataService> segmentedDataService);

    bool IsGoalAchieved() const override;
    bool IsIntroWasShown() const override { return _progressData->IntroWasShown; }
    bool IsRewardCollected() const override;
    void SetIntroWasShown() override;
    void SetRewardCollected(bool force) override;
    std::string GetGoFromCtaButtonMapId() const override;

    Chase CurrentChase() const override;
    std::optional<Chase> DueChase() const override;
    void CollectChase(int index) override;

    // A fresh chain of chases, within the same run.
    void ResetCampaignProgress();

private:
    Task<> ApplyServerOverride() override;
    std::shared_ptr<ICrmCampaignModel> LoadModel() override;
    void FixGoalAndPrize() override { FitToPlayer(*_progressData); }

    void FitToPlayer(VododEzeruV2FeatureProgressData& record) const;
    void OnStarsChanged(int change);
    const VododEzeruV2CrmCampaignModel& Model() const;

    const std::shared_ptr<net::ISegmentedDataService> _segmentedDataService;
    VododEzeruV2CrmCampaignStaticData _staticData;
    CampaignRecord<VododEzeruV2FeatureProgressData> _progressData;
};

}  // namespace brim::liveops
