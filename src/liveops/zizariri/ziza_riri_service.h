/*
 * Splits the campaign service into a shared base, which counts tiles and loads the model, and two
 * variants that supply the feature, the settings and the record. The base reaches the variant's
 * record through GetFeatureData when the model is loaded. Each service holds its settings by
 * value, so a server override changes that service's copy and not the const object it was built
 * from.
 */
#pragma once

#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/zizariri/ziza_riri_contract.h"
#include "liveops/zizariri/ziza_riri_feature_progress_data.h"
#include "liveops/zizariri/ziza_riri_static_data.h"

namespace brim::net {
class ISegmentedDataService;
}

namespace brim::liveops {

// Ziza Riri may be joined up to its very end.
class ZizaRiriCampaignStateMachine final : public CrmCampaignStateMachine {
public:
    using CrmCampaignStateMachine::CrmCampaignStateMachine;

private:
    std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) override;
};

// Counts completed tiles towards the goal. A variant says which record is its own.
class ZizaRiriServiceBase : public SingleGoalCampaignService<ZizaRiriFeatureProgressData>,
                            public virtual IZizaRiriService {
public:
    int SecondsLeft() const final { return SecondsToEnd(); }
    // This and the goal come straight from the record, so they change as soon as CompleteTile or
    // the model writes to it.
    int CompletedTilesCount() const final { return _progressData->ColoredTiles; }
    int GoalTilesCount() const final { return _progressData->NeedTilesForReward; }
    bool HasPendingWinAnimation() const final { return _hasPendingWinAnimation; }
    void SetHasPendingWinAnimation(bool pending) final { _hasPendingWinAnimation = pending; }
    void CompleteTile() final;

protected:
    using Record = CampaignRecord<ZizaRiriFeatureProgressData>;

    ZizaRiriServiceBase(core::GameFeature feature, std::shared_ptr<ZizaRiriCampaignStateMachine> campaign,
                        const CrmCampaignDependencies& dependencies, const ZizaRiriCrmCampaignStaticData& staticData)
        : SingleGoalCampaignService(feature, std::move(campaign), dependencies), _staticData(staticData) {}

    // Called from LoadModel rather than from the base constructor, where the variant's override
    // could not be reached yet.
    virtual Record GetFeatureData() const = 0;

    // Not const, because the regular variant writes the server's values into it. A model built
    // earlier keeps its older copy.
    ZizaRiriCrmCampaignStaticData _staticData;

private:
    std::shared_ptr<ICrmCampaignModel> LoadModel() final;
    void FixGoalAndPrize() final;

    // A flag and not a count: three tiles completed before it is lowered still leave one pending
    // animation. It is not part of the saved record, so it starts as false with each new service.
    bool _hasPendingWinAnimation = false;
};

// The server may replace its window, goal and prize.
class ZizaRiriRegularService final : public ZizaRiriServiceBase, public IZizaRiriRegularService {
public:
    // The dependencies and settings are dereferenced at once, so neither may be null. Copying the
    // settings into the base type loses nothing, as the variant's struct adds no fields.
    ZizaRiriRegularService(std::shared_ptr<ZizaRiriCampaignStateMachine> campaign,
                           std::shared_ptr<const CrmCampaignDependencies> dependencies,
                           std::shared_ptr<const ZizaRiriRegularCrmCampaignStaticData> staticData,
                           std::shared_ptr<net::ISegmentedDataService> segmentedDataService)
        : ZizaRiriServiceBase(core::GameFeature::ZizaRiriRegular, std::move(campaign), *dependencies, *staticData),
          _segmentedDataService(std::move(segmentedDataService)) {}

private:
    // A coroutine: the settings change only after the reply has come, so the caller has to await
    // it before relying on them.
    Task<> ApplyServerOverride() override;
    Record GetFeatureData() const override;

    const std::shared_ptr<net::ISegmentedDataService> _segmentedDataService;
};

// Always runs on the built-in settings.
class ZizaRiriReskinService final : public ZizaRiriServiceBase, public IZizaRiriReskinService {
public:
    ZizaRiriReskinService(std::shared_ptr<ZizaRiriCampaignStateMachine> campaign,
                          std::shared_ptr<const CrmCampaignDependencies> dependencies,
                          std::shared_ptr<const ZizaRiriReskinCrmCampaignStaticData> staticData)
        : ZizaRiriServiceBase(core::GameFeature::ZizaRiriReskin, std::move(campaign), *dependencies, *staticData) {}

private:
    Record GetFeatureData() const override;
};

}  // namespace brim::liveops
