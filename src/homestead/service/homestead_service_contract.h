#pragma once

#include "homestead/model/homestead_constants.h"
#include "homestead/model/homestead_economy.h"
#include "homestead/model/homestead_static_data.h"
#include "liveops/campaign/campaign_contract.h"
#include "services/analytics/analytics_for_campaign.h"
#include "voting/core/voting_quest.h"

namespace brim::homestead {

// The hub of the Homestead mode. It is active while a quest is awaited, runs, or waits for its ending to be shown.
class IHomesteadService : public virtual frame::IGameService,
                          public virtual core::IFeature,
                          public virtual services::IAnalyticsForCampaign,
                          public virtual voting::IVotingQuest {
public:
    // The price of a rare on a mission's tile, and the prices of the common cards.
    using DecorationCost = std::pair<double, std::vector<HomesteadInventoryItemEconomyPrice>>;

    // Answers both the campaigns' analytics and the voting screens.
    std::string AnalyticsCampaignId() const override = 0;

    bool IsVotingActive() const override = 0;
    virtual bool IsVotingEnabled() const = 0;
    virtual bool InProgress() const = 0;
    virtual int SecondsLeft() const = 0;

    // For pause, resume and complete events. Null before start-up.
    virtual std::shared_ptr<liveops::ICampaignState> CampaignState() const = 0;

    virtual int CompletedTilesCount() const = 0;
    virtual int GoalTilesCount() const = 0;
    virtual bool HasAnyMissionProgress() const = 0;
    virtual bool IsAllMissionsCompleted() const = 0;
    virtual bool CheckMissionIsFinished(int missionId) const = 0;
    virtual std::int64_t GetMissionRegularDecorationCost(tiles::BlockSizeType size,
                                                         HomesteadInventoryItemPriceType type) const = 0;

    // This setter alone leaves saving to the caller.
    virtual int HomesteadIntroHiddenCoins() const = 0;
    virtual void SetHomesteadIntroHiddenCoins(int tokens) = 0;

    virtual bool WasShown() const = 0;
    virtual void SetWasShown(bool wasShown) = 0;
    virtual bool TokensIntroWasShown() const = 0;
    virtual void SetTokensIntroWasShown(bool wasShown) = 0;
    virtual bool CampaignIntroWasShown() const = 0;
    virtual void SetCampaignIntroWasShown(bool wasShown) = 0;
    virtual DateTime TeaserShownDate() const = 0;
    virtual void SetTeaserShownDate(DateTime date) = 0;
    bool IsTutorialCompleted() const override = 0;
    virtual void MarkTutorialCompleted() = 0;
    virtual bool IsRewardCollected() const = 0;

    // The rest throw FeatureNotActiveException unless the mode is active.
    virtual QuestPtr GetQuest() const = 0;
    virtual HomesteadMissionResultData GetMissionRewardData(int missionId, int multiplier) const = 0;
    virtual bool TryToGetCurrentChest(HomesteadChestRewardData& chest, int missionId) const = 0;
    virtual DecorationCost GetMissionDecorationCost(int missionId) const = 0;
    virtual std::optional<std::string> GetCurrentMissionStoryLine() const = 0;
    virtual void SetRewardCollected() = 0;

    Event<liveops::CampaignState> CampaignStateChanged;
};

// The stored keys of the tutorial's steps. They hold the quest's id, so a new campaign shows the tutorial again.
class HomesteadTutorialStepKeyFormatter : public Object {
public:
    explicit HomesteadTutorialStepKeyFormatter(std::shared_ptr<IHomesteadService> service)
        : _service(std::move(service)) {}

    std::string TutorialInventoryStepPrefKey() const { return KeyOf(HomesteadConstants::TutorialInventoryStepPrefKey); }
    std::string TutorialTrailStepPrefKey() const { return KeyOf(HomesteadConstants::TutorialTrailStepPrefKey); }
    std::string TutorialSubmitButtonStepPrefKey() const {
        return KeyOf(HomesteadConstants::TutorialSubmitButtonStepPrefKey);
    }

private:
    std::string KeyOf(const std::string& step) const { return step + "_" + std::to_string(_service->GetQuest()->Id); }

    std::shared_ptr<IHomesteadService> _service;
};

}  // namespace brim::homestead
