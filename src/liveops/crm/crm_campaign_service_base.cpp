/*
 * Carries the work that campaigns share: start-up, passing on state changes, status for analytics
 * and the worth of coin prizes. Initialize loads the model that most of the other methods read, so
 * it has to come before them. The machine's state changes arrive in CampaignOnStateChanged, which
 * settles goal and prize and then tells the campaign's own listeners.
 */
#include "liveops/crm/crm_campaign_service_base.h"

#include "engine/text/number_format.h"
#include "progress/economy/economy.h"
#include "progress/models/game_model.h"

namespace brim::liveops {

using progress::BrimfieldRewardTypes;

// The designators have to keep the order in which the struct declares its members.
CrmCampaignPopupDto CrmCampaignModelBase::GetDto() const {
    return {.Progress = ProgressValue(),
            .Goal = GoalValue(),
            .Coins = GetRewardAmount(BrimfieldRewardTypes::Coins),
            .Packs = GetRewardAmount(BrimfieldRewardTypes::Packs),
            .Tiers = {GoalValue()}};
}

CampaignMilestone CrmCampaignModelBase::Milestone(bool claimed,
                                                  const std::vector<BrimfieldRewardTypes>& rewards) const {
    CampaignMilestone milestone{claimed, GoalType(), GoalValue(), ProgressValue(), {}};
    // Rewards keep the order of the argument: coins and packs give two entries, coins first.
    for (const auto type : rewards) {
        milestone.Rewards.push_back({NameOf(type), GetRewardAmount(type)});
    }
    return milestone;
}

void CrmCampaignStatus::Fields(FieldList& fields) {
    fields("CampaignID", CampaignID);
    fields("CampaignTimer", CampaignTimer);
    fields("CampaignGoal", CampaignGoal);
    fields("CampaignStatus", CampaignStatus);
}

Task<> CrmCampaignServiceBase::Initialize(std::stop_token stopToken) {
    // The override comes before the model is loaded. Saving follows, since LoadModel may have put
    // a fresh record in place of an old run's.
    co_await ApplyServerOverride();
    _campaignModel = LoadModel();
    Save();
    // Listening and linking come before Execute, so that the first state changes are heard and the
    // states have a service to ask.
    _campaign->StateChanged.Add(this, &CrmCampaignServiceBase::CampaignOnStateChanged);
    _campaign->LinkService(*this);
    _campaign->Execute(stopToken);  // Runs on for as long as the campaign does.
}

void CrmCampaignServiceBase::CampaignOnStateChanged(CampaignState state) {
    // The flag is raised only once the campaign is active, because && skips the exchange until
    // then. Goal and prize are fixed before the event goes out, so listeners read the final
    // values.
    if (IsActive() && !std::exchange(_initialized, true)) {
        FixGoalAndPrize();
    }
    CampaignStateChanged(*this, state);
}

bool CrmCampaignServiceBase::IsGoalAchieved() const {
    const int progress = _campaignModel->ProgressValue();
    return progress > 0 && progress == _campaignModel->GoalValue();
}

std::string CrmCampaignServiceBase::GetGoFromCtaButtonMapId() const {
    return _with.Game->FirstUncompletedMapId();
}

std::string CrmCampaignServiceBase::AnalyticsCampaignId() const {
    // The start day tells apart runs of the same campaign that begin on different days.
    return Id() + "_" + _campaignModel->StartDate().ToString("yyyyMMdd");
}

// Narrower than IsActive: Intro and PendingComplete don't count here.
bool CrmCampaignServiceBase::AnalyticsCampaignIsActive() const {
    return StateId() == CampaignState::InProgress || StateId() == CampaignState::Finished;
}

std::shared_ptr<services::CampaignStatusBase> CrmCampaignServiceBase::GetStatus() const {
    ThrowIfNotActive();
    const auto status = std::make_shared<CrmCampaignStatus>();
    status->CampaignID = AnalyticsCampaignId();
    status->CampaignTimer = SecondsLeft();
    status->CampaignGoal[StatusValueName()] = _campaignModel->GoalValue();
    status->CampaignStatus[StatusValueName()] = _campaignModel->ProgressValue();
    return status;
}

void CrmCampaignServiceBase::ThrowIfNotActive() const {
    if (!IsActive()) {
        throw core::FeatureNotActiveException(SimpleName(typeid(*this)));
    }
}

int CrmCampaignServiceBase::SecondsToEnd() const {
    // Gives 0 before the model is loaded, and never goes below 0 once the end has passed.
    return _campaignModel ? std::max(0, TruncateToInt((_campaignModel->EndDate() - DateTime::Now()).TotalSeconds()))
                          : 0;
}

// With the current cost index at 4, three tiles ahead asks for the value at index 7.
int CrmCampaignServiceBase::DecorationValueAhead(int tiles) const {
    return _with.Economy->DecorationValueAt(
        TruncateToInt(static_cast<double>(_with.Game->GetCurrentTileDecorationCostIndex()) + tiles));
}

int CrmCampaignServiceBase::CoinsOf(const std::vector<net::RewardSku>& units, int tilesDone) const {
    double coins = 0;
    for (const auto& unit : units) {
        if (unit.SkuType() == net::SkuId::MultiplierCoins) {
            // The unit's shift counts from the start of the run, so tiles already done are taken
            // off. A shift of 5.7 with 2 done looks 3 tiles ahead; if decorating there costs 100,
            // a multiplier of 1.5 adds 150 coins.
            const int tiles = TruncateToInt(std::trunc(unit.skuData.shifting) - static_cast<double>(tilesDone));
            coins += TruncateToInt(unit.skuData.multiplier * static_cast<float>(DecorationValueAhead(tiles)));
        } else if (unit.SkuType() == net::SkuId::Coins) {
            coins += unit.skuData.amount;
        }
    }
    return TruncateToInt(coins);
}

}  // namespace brim::liveops
