#pragma once

#include "liveops/crm/campaign_record.h"
#include "liveops/crm/crm_campaign_states.h"
#include "liveops/crm/crm_campaign_static_data.h"
#include "services/analytics/analytics_for_campaign.h"

namespace brim::progress {
class IEconomicModel;
class IGameModel;
}  // namespace brim::progress

namespace brim::liveops {

// The part of a model that follows from its window, goal, progress and prize.
class CrmCampaignModelBase : public Object, public ICrmCampaignModel {
public:
    int Id() const final { return _data.Id; }
    DateTime StartDate() const final { return _data.StartDate; }
    DateTime EndDate() const final { return _data.EndDate; }
    int StartCampaignStarCondition() const final { return _data.StartCampaignStarsCondition; }
    CrmCampaignPopupDto GetDto() const override;

protected:
    explicit CrmCampaignModelBase(const CrmCampaignStaticData& data) : _data(data) {}

    // The one milestone of a campaign with a single goal.
    CampaignMilestone Milestone(bool claimed, const std::vector<progress::BrimfieldRewardTypes>& rewards) const;

private:
    const CrmCampaignStaticData _data;
};

// A campaign's status for analytics. Its goal and its progress go under the name of what is counted: {"Tiles": 3}.
struct CrmCampaignStatus : services::CampaignStatusBase {
    std::string CampaignID;
    double CampaignTimer = 0;
    OrderedMap<std::string, int> CampaignGoal;
    OrderedMap<std::string, int> CampaignStatus;

    void Fields(FieldList& fields) override;
};

// What every campaign works with.
struct CrmCampaignDependencies {
    CrmCampaignDependencies(std::shared_ptr<progress::IStarsModel> stars,
                            std::shared_ptr<progress::IEconomicModel> economy,
                            std::shared_ptr<progress::IGameModel> game,
                            std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : Stars(std::move(stars)), Economy(std::move(economy)), Game(std::move(game)), Progress(std::move(progress)) {}

    std::shared_ptr<progress::IStarsModel> Stars;
    std::shared_ptr<progress::IEconomicModel> Economy;
    std::shared_ptr<progress::IGameModel> Game;
    std::shared_ptr<progress::ILocalPlayerProgressDataService> Progress;
};

// Runs a campaign's machine and answers all that follows from its phase and its model.
// A campaign adds its record, its model, its goal and prize, and what counts towards the goal.
class CrmCampaignServiceBase : public Object,
                               public virtual ICrmCampaignService,
                               public virtual frame::IGameService,
                               public virtual services::IAnalyticsForCampaign {
public:
    Task<> Initialize(std::stop_token stopToken) final;

    core::GameFeature FeatureId() const final { return _feature; }
    std::string Id() const final { return NameOf(_feature); }
    bool IsActive() const final { return _campaign->IsActive(); }
    bool InProgress() const override { return StateId() == CampaignState::InProgress; }
    int SecondsLeft() const override { return IsActive() ? SecondsToEnd() : 0; }
    bool IsGoalAchieved() const override;
    std::shared_ptr<ICampaignState> CurrentState() const final { return _campaign->CurrentState(); }
    CampaignState StateId() const final { return _campaign->StateId(); }
    std::shared_ptr<ICrmCampaignModel> CampaignModel() const final { return _campaignModel; }
    CrmCampaignPopupCtaActions CrmPopupAction() const override { return CrmCampaignPopupCtaActions::NavigateToMap; }
    void SendEvent(const ICampaignStateEvent& event) override { _campaign->SendEvent(event); }
    std::string GetGoFromCtaButtonMapId() const override;
    const CrmCampaignAudioConfig& AudioConfig() const final { return _audioConfig; }
    bool HasSpecialColoringSound() const override { return false; }
    bool HasSpecialMusic() const override { return false; }
    bool HasSpecialBackground() const override { return false; }

    std::string AnalyticsCampaignId() const final;
    bool AnalyticsCampaignIsActive() const override;
    std::string AnalyticsCampaignName() const final { return Id(); }
    std::shared_ptr<services::CampaignStatusBase> GetStatus() const override;

protected:
    CrmCampaignServiceBase(core::GameFeature feature, std::shared_ptr<CampaignStateMachineBase> campaign,
                           const CrmCampaignDependencies& dependencies, CrmCampaignAudioConfig audioConfig = {})
        : _with(dependencies),
          _feature(feature),
          _campaign(std::move(campaign)),
          _audioConfig(std::move(audioConfig)) {}

    // The steps of start-up, in order. The last runs once a launch, when the campaign first is active.
    virtual Task<> ApplyServerOverride() { return CompletedTask(); }
    virtual std::shared_ptr<ICrmCampaignModel> LoadModel() = 0;
    virtual void FixGoalAndPrize() = 0;

    // What the status for analytics calls the thing that is counted.
    virtual std::string StatusValueName() const { return _campaignModel->GoalType(); }

    void ThrowIfNotActive() const;
    void Save() const { _with.Progress->SaveProgress(); }
    int SecondsToEnd() const;

    // Prizes grow with the player: the price of decorating the tile that lies so many tiles ahead.
    int DecorationValueAhead(int tiles) const;
    int CoinsOf(const std::vector<net::RewardSku>& units, int tilesDone = 0) const;

    const CrmCampaignDependencies _with;
    std::shared_ptr<ICrmCampaignModel> _campaignModel;

private:
    void CampaignOnStateChanged(CampaignState state);

    const core::GameFeature _feature;
    const std::shared_ptr<CampaignStateMachineBase> _campaign;
    const CrmCampaignAudioConfig _audioConfig;
    bool _initialized = false;
};

// A campaign whose record has one flag for the intro and one for the result. LoadModel sets _progressData.
template <class TData>
class SingleGoalCampaignService : public CrmCampaignServiceBase {
public:
    bool IsIntroWasShown() const final { return _progressData->IntroWasShown; }
    bool IsRewardCollected() const final { return _progressData->RewardCollected; }
    void SetIntroWasShown() final { Raise(&TData::IntroWasShown); }
    void SetRewardCollected(bool /*force*/) override { Raise(&TData::RewardCollected); }

protected:
    using CrmCampaignServiceBase::CrmCampaignServiceBase;

    CampaignRecord<TData> _progressData;

private:
    void Raise(bool TData::* flag) {
        ThrowIfNotActive();
        (*_progressData).*flag = true;
        Save();
    }
};

}  // namespace brim::liveops
