/*
 * Declares the campaign's settings and the service that counts stars towards one goal. The
 * settings pick the goal from the stars the player already has, and the service passes that choice
 * to its model.
 */
#pragma once

#include "liveops/crm/crm_campaign_service_base.h"
#include "liveops/luckystar/lucky_star_contract.h"
#include "liveops/luckystar/lucky_star_feature_progress_data.h"

namespace brim::liveops {

struct LuckyStarCrmCampaignStaticData : CrmCampaignStaticData {
    // The separator itself belongs to the second group: with the defaults, 50 stars give a goal of
    // 135 and 51 give 65.
    int GetGoalRequiredStars(int stars) const { return stars < RequiredStarsAfterSeparator ? Goal1 : Goal2; }

    int RequiredStarsAfterSeparator = 51;
    // Goes into DecorationValueAhead, whose result multiplies the coin reward; it is not added to
    // the coins.
    int AdditionalValueForCoinsRewardAmount = 25;
    int Goal1 = 135;
    int Goal2 = 65;
    CampaignChestData CampaignRewards;

    void Fields(FieldList& fields);
};

// Counts the stars that the player earns while the campaign runs.
class VododEzerUervice final : public SingleGoalCampaignService<LuckyStarFeatureProgressData>,
                               public IVododEzerUervice {
public:
    VododEzerUervice(std::shared_ptr<CrmCampaignStateMachine> campaign,
                     std::shared_ptr<const CrmCampaignDependencies> dependencies,
                     std::shared_ptr<const LuckyStarCrmCampaignStaticData> staticData)
        : SingleGoalCampaignService(core::GameFeature::LuckyStar, std::move(campaign), *dependencies),
          _staticData(std::move(staticData)) {}

    CrmCampaignPopupCtaActions CrmPopupAction() const override { return CrmCampaignPopupCtaActions::Close; }

private:
    // Also subscribes to star changes, so it does more than read.
    std::shared_ptr<ICrmCampaignModel> LoadModel() override;
    void FixGoalAndPrize() override;
    void OnStarsChanged(int change);

    const std::shared_ptr<const LuckyStarCrmCampaignStaticData> _staticData;
};

}  // namespace brim::liveops
