/*
 * Declares the Halloween settings, the state machine and the service that joins them to the
 * pumpkin currency. The settings choose the goal by the player's stars and name the map, the
 * blocks and the pauses that matter. The service answers some questions by the chosen map and
 * others by the loaded one, and these can differ for a moment during a map change.
 */
#pragma once

#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/halloween/halloween_contract.h"
#include "liveops/halloween/halloween_feature_progress_data.h"

namespace brim::liveops {

struct HalloweenCrmCampaignStaticData : CrmCampaignStaticData {
    int GetGoalsRequiredStars(int stars) const {
        // The separator itself belongs to the second segment: with a separator of 100, 99 stars
        // give GoalsSegment1 and 100 give GoalsSegment2.
        return stars < RequiredStarsAfterSeparator ? GoalsSegment1 : GoalsSegment2;
    }

    int RequiredStarsAfterSeparator = 0;
    // Goes into the price by which the chest's coin value is multiplied.
    int AdditionalValueForCoinsRewardAmount = 0;
    std::vector<int> EligibleBlockIds;  // Each such block yields a pumpkin when it is coloured.
    int GoalsSegment1 = 0;
    int GoalsSegment2 = 0;
    CampaignChestData CampaignRewards;
    std::vector<PauseStateEventSource> IgnorePauseEventSources;
    // Compared with both the chosen map's id and the loaded map's Name, so the two must match for
    // this map. It is also the target of the popup's button and the banner.
    std::string MapId;

    void Fields(FieldList& fields);
};

// May end on the tile screen, and lingers after its result, so that its map stays open until the end date.
class HalloweenCampaignStateMachine final : public CrmCampaignStateMachine {
public:
    using CrmCampaignStateMachine::CrmCampaignStateMachine;

private:
    std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) override;
};

// Its progress is the pumpkin currency. Its own sounds, music and sky hold only on its own map.
class HalloweenService final : public SingleGoalCampaignService<HalloweenFeatureProgressData>,
                               public IHalloweenService {
public:
    HalloweenService(std::shared_ptr<HalloweenCampaignStateMachine> campaign,
                     std::shared_ptr<const CrmCampaignDependencies> dependencies,
                     std::shared_ptr<const HalloweenCrmCampaignStaticData> staticData,
                     std::shared_ptr<ICrmDecorationCurrencyModel> currencyModel);

    bool InProgress() const override;
    CrmCampaignPopupCtaActions CrmPopupAction() const override;
    std::string GetGoFromCtaButtonMapId() const override { return _staticData->MapId; }
    bool HasSpecialColoringSound() const override { return IsOwnMapChosen(); }
    bool HasSpecialMusic() const override { return IsOwnMapChosen(); }
    // Follows the loaded map, while sound and music follow the chosen one, so the sky can change
    // slightly after them.
    bool HasSpecialBackground() const override { return IsOnEligibleMap(); }
    // Adds Finished, the time between the end of play and the handling of the result, which
    // InProgress() leaves out.
    bool AnalyticsCampaignIsActive() const override { return InProgress() || StateId() == CampaignState::Finished; }

    bool IsDecorationCollectable(int decorationId) const override;
    bool IsOnEligibleMap() const override;
    bool IsPauseEventSourceIgnored(PauseStateEventSource source) const override;
    int SecondsLeftRaw() const override { return SecondsToEnd(); }

private:
    std::shared_ptr<ICrmCampaignModel> LoadModel() override;
    // Writes goal and prizes anew from the player's present stars, leaving the pumpkins alone.
    // LoadModel must have run first, since it fills _progressData.
    void FixGoalAndPrize() override { FitToPlayer(*_progressData); }
    std::string StatusValueName() const override { return "Stars"; }

    void FitToPlayer(HalloweenFeatureProgressData& record) const;
    bool IsOwnMapChosen() const;

    const std::shared_ptr<const HalloweenCrmCampaignStaticData> _staticData;
    const std::shared_ptr<ICrmDecorationCurrencyModel> _currencyModel;
};

}  // namespace brim::liveops
