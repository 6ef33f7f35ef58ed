/*
 * Defines what Homestead reports to analytics: the event names, the data that goes with the events
 * and a service built on the shared analytics service. A caller fills a data struct and hands it
 * to the matching Send method, so the structs hold plain values and no link to the game's models.
 * Spending is counted over two spans: HomesteadPlayedEventParams keeps one visit's counters in
 * memory, while the tokens bank keeps a sum per mission in local storage. HomesteadCampaignStatus
 * is a snapshot of the whole campaign, filled by HomesteadService::GetStatus.
 */
#pragma once

#include "frame/local_storage.h"
#include "services/analytics/analytics_for_campaign.h"
#include "services/analytics/popup_analytics.h"
#include "voting/core/voting_analytics.h"

namespace brim::homestead {

namespace HomesteadAnalyticsEventTypes {
inline constexpr const char* HomesteadTrail = "Homestead_Trail";
inline constexpr const char* HomesteadGoal = "Homestead_Goal";
inline constexpr const char* HomesteadStartedMission = "Homestead_Started";
inline constexpr const char* HomesteadPlayed = "Homestead_Played";
inline constexpr const char* HomesteadTokensReceived = "Homestead_Tokens_Received";
inline constexpr const char* HomesteadMissingRare = "Homestead_Missing_Rare";
}  // namespace HomesteadAnalyticsEventTypes

namespace AnalyticsHomesteadTrailActionType {
inline constexpr const char* Open = "Open";
inline constexpr const char* Close = "Close";
}  // namespace AnalyticsHomesteadTrailActionType

namespace HomesteadExtraRewardType {
inline constexpr const char* Double = "Double";
inline constexpr const char* Normal = "Normal";
}  // namespace HomesteadExtraRewardType

using NamedAmounts = OrderedMap<std::string, std::int64_t>;

struct HomesteadTrailData {
    std::string TriggeredBy;
    std::string ActionType;
    int MissionCompleted = 0;
    double CampaignTimer = 0;  // Seconds left.
    double HomesteadTokensBalance = 0;
};

struct HomesteadGoalData {
    std::string MissionId;
    double CampaignTimer = 0;
    double HomesteadTokensBalance = 0;
    OrderedMap<std::string, double> MissionGoal;
};

struct HomesteadStartedData {
    std::string MissionId;
    double CampaignTimer = 0;
    double HomesteadTokensBalance = 0;
    int MissingBlocksAmount = 0;
    int RareDecorations = 0;
    bool IsFinished = false;
    std::string VotingMissionStatus;
    voting::VotingAnalyticsMissionRewards VotingMissionRewards;
    int VotingCountDown = 0;
    int FreeDecorationsBalance = 0;
};

struct HomesteadExtraReward {
    std::string Type;
    NamedAmounts ExtraRewards;

    void Fields(FieldList& fields);
};

// Extends the started data, so a played report carries the same mission and balance fields beside
// the visit's own numbers. It also converts to its base: passing it to SendHomesteadStartedEvent
// compiles, and that method then sees just the base fields.
struct HomesteadPlayedData : HomesteadStartedData {
    double PlayLength = 0;  // Seconds.
    // As wide as the bank's sums, so a total taken from there fits without narrowing.
    std::int64_t HomesteadCoinsSpend = 0;
    int SubmitCount = 0;
    int EditCount = 0;
    NamedAmounts DecorationCost;
    NamedAmounts DecorationCounter;
    // Empty means no extra reward, which stays distinct from a reward whose amounts are an empty
    // map.
    std::optional<HomesteadExtraReward> ExtraReward;
    bool IsChestMission = false;
};

struct HomesteadCoinsReceivedData {
    std::string TriggeredBy;
    double HomesteadTokensReceived = 0;
    double CampaignTimer = 0;
    double HomesteadTokensBalance = 0;
};

// The counters of one visit to a mission's tile.
struct HomesteadPlayedEventParams {
    // Explicit, so that a bare number does not turn into a set of counters. The counters start
    // from zero, so a new object begins a new count.
    explicit HomesteadPlayedEventParams(float startPlayTime = 0) : StartPlayTime(startPlayTime) {}

    int EditCount = 0;
    int SubmitCount = 0;
    std::int64_t CoinsSpend = 0;
    // A moment, not a length: a visit that starts at 120 and ends at 165 lasted 45 seconds.
    float StartPlayTime;  // Real seconds since start-up.
    bool IsColored = false;
};

struct HomesteadCampaignStatusValue {
    int Missions = 0;

    void Fields(FieldList& fields);
};

struct HomesteadCampaignStatus : services::CampaignStatusBase {
    std::string CampaignID;
    // Filled from SecondsLeft, so it holds whole seconds although the type is double.
    double CampaignTimer = 0;
    double HomesteadTokensBalance = 0;
    // The goal is the number of missions in the quest and the status is how many are completed.
    // With 3 of 10 done, CampaignGoal.Missions is 10 and CampaignStatus.Missions is 3.
    HomesteadCampaignStatusValue CampaignGoal;
    HomesteadCampaignStatusValue CampaignStatus;

    void Fields(FieldList& fields) override;
};

namespace HomesteadAnalyticsHelper {

// Reports count missions from 1.
std::string GetMissionId(const std::string& campaignId, int missionId);

}  // namespace HomesteadAnalyticsHelper

// The base is virtual so that a class reaching IPopupAnalytics by several paths still has a single
// copy of it.
class IHomesteadAnalyticsService : public virtual services::IPopupAnalytics {
public:
    virtual void SendHomesteadTrailEvent(const HomesteadTrailData& data) = 0;
    virtual void SendHomesteadGoalEvent(const HomesteadGoalData& data) = 0;
    virtual void SendHomesteadStartedEvent(const HomesteadStartedData& data) = 0;
    virtual void SendHomesteadPlayedEvent(const HomesteadPlayedData& data) = 0;
    virtual void SendHomesteadCoinsReceivedEvent(const HomesteadCoinsReceivedData& data) = 0;
    virtual void SendHomesteadMissingRareEvent(const std::string& missionId, bool isSubmitted) = 0;
};

class HomesteadAnalyticsService : public Object, public IHomesteadAnalyticsService {
public:
    explicit HomesteadAnalyticsService(std::shared_ptr<services::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    void SendHomesteadTrailEvent(const HomesteadTrailData& data) override;
    void SendHomesteadGoalEvent(const HomesteadGoalData& data) override;
    void SendHomesteadStartedEvent(const HomesteadStartedData& data) override;
    void SendHomesteadPlayedEvent(const HomesteadPlayedData& data) override;
    void SendHomesteadCoinsReceivedEvent(const HomesteadCoinsReceivedData& data) override;
    void SendHomesteadMissingRareEvent(const std::string& missionId, bool isSubmitted) override;
    void SendPopupOpenedEvent(const std::string& triggeredBy, bool isPushed) override;
    void SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                              const services::PopupProperties& extraProperties) override;

private:
    std::shared_ptr<services::IAnalyticsService> _analytics;
};

// Adds up the tokens spent on a mission over all the visits to its tile.
class IHomesteadAnalyticsMissionTokensBank {
public:
    virtual ~IHomesteadAnalyticsMissionTokensBank() = default;

    virtual std::int64_t GetMissionSpentTokensAmount(const std::string& analyticsMissionId) const = 0;
    // Adds to the stored sum and does not replace it. Pass the tokens of the latest visit, as a
    // running total would be counted again.
    virtual void SaveMissionSpentTokens(const std::string& analyticsMissionId, std::int64_t spentTokensAmount) = 0;
    virtual void ClearMissionBankAccount(const std::string& analyticsMissionId) = 0;
};

class HomesteadAnalyticsMissionTokensBank : public Object, public IHomesteadAnalyticsMissionTokensBank {
public:
    explicit HomesteadAnalyticsMissionTokensBank(std::shared_ptr<frame::ILocalStorage> storage)
        : _storage(std::move(storage)) {}

    std::int64_t GetMissionSpentTokensAmount(const std::string& analyticsMissionId) const override {
        // The id is the storage key as it stands, with no prefix, so it must differ from other
        // keys in the same storage. Reading, saving and clearing have to use the same id to reach
        // the same sum.
        return _storage->GetData<std::int64_t>(analyticsMissionId);
    }
    void SaveMissionSpentTokens(const std::string& analyticsMissionId, std::int64_t spentTokensAmount) override {
        // Reads the old sum and writes the new one: with 300 stored, saving 50 leaves 350.
        _storage->SetData(analyticsMissionId, GetMissionSpentTokensAmount(analyticsMissionId) + spentTokensAmount);
    }
    void ClearMissionBankAccount(const std::string& analyticsMissionId) override {
        // Drops the whole entry, so spending counted earlier no longer enters later sums for this
        // id.
        _storage->ClearData(analyticsMissionId);
    }

private:
    std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::homestead
