#include "homestead/service/homestead_analytics.h"

#include <fmt/format.h>

#include "services/analytics/record_event.h"

namespace brim::homestead {
namespace {

struct MissingRareData {
    std::string MissionId;
    std::string ActionType;
};

struct AnalyticsEventHomesteadTrail : services::RecordEvent<HomesteadTrailData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadTrail; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(), {{"TriggeredBy", EventData.TriggeredBy},
                                                 {"ActionType", EventData.ActionType},
                                                 {"MissionsCompleted", EventData.MissionCompleted},
                                                 {"CampaignTimer", EventData.CampaignTimer},
                                                 {"HomesteadTokensBalance", EventData.HomesteadTokensBalance}});
    }
};

struct AnalyticsEventHomesteadGoal : services::RecordEvent<HomesteadGoalData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadGoal; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(), {{"MissionID", EventData.MissionId},
                                                 {"CampaignTimer", EventData.CampaignTimer},
                                                 {"HomesteadTokensBalance", EventData.HomesteadTokensBalance},
                                                 {"MissionGoal", ToJson(EventData.MissionGoal)}});
    }
};

struct AnalyticsEventHomesteadStartedMission : services::RecordEvent<HomesteadStartedData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadStartedMission; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(), {{"MissionID", EventData.MissionId},
                                                 {"CampaignTimer", EventData.CampaignTimer},
                                                 {"HomesteadTokensBalance", EventData.HomesteadTokensBalance},
                                                 {"MissingBlocksAmount", EventData.MissingBlocksAmount},
                                                 {"RareDecorations", EventData.RareDecorations},
                                                 {"IsFinished", EventData.IsFinished},
                                                 {"MissionStatus", EventData.VotingMissionStatus},
                                                 {"MissionRewards", ToJson(EventData.VotingMissionRewards)},
                                                 {"VotingCountDown", EventData.VotingCountDown},
                                                 {"FreeDecorationsBalance", EventData.FreeDecorationsBalance}});
    }
};

struct AnalyticsEventHomesteadPlayedEvent : services::RecordEvent<HomesteadPlayedData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadPlayed; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(), {{"MissionID", EventData.MissionId},
                                                 {"CampaignTimer", EventData.CampaignTimer},
                                                 {"HomesteadTokensBalance", EventData.HomesteadTokensBalance},
                                                 {"MissingBlocksAmount", EventData.MissingBlocksAmount},
                                                 {"RareDecorations", EventData.RareDecorations},
                                                 {"IsFinished", EventData.IsFinished},
                                                 {"IsChestMission", EventData.IsChestMission},
                                                 {"ExtraRewards", ToJson(EventData.ExtraReward)},
                                                 {"DecorationCost", ToJson(EventData.DecorationCost)},
                                                 {"DecorationCounter", ToJson(EventData.DecorationCounter)},
                                                 {"EditCount", EventData.EditCount},
                                                 {"SubmitCount", EventData.SubmitCount},
                                                 {"HomesteadTokensSpend", EventData.HomesteadCoinsSpend},
                                                 {"PlayLength", EventData.PlayLength},
                                                 {"FreeDecorationsBalance", EventData.FreeDecorationsBalance}});
    }
};

// The reports know this event's timer by a key whose first letter is Cyrillic.
struct AnalyticsEventHomesteadCoinsReceived : services::RecordEvent<HomesteadCoinsReceivedData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadTokensReceived; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(), {{"TriggeredBy", EventData.TriggeredBy},
                                                 {"HomesteadTokensReceived", EventData.HomesteadTokensReceived},
                                                 {"СampaignTimer", EventData.CampaignTimer},
                                                 {"HomesteadTokensBalance", EventData.HomesteadTokensBalance}});
    }
};

struct AnalyticsEventHomesteadMissingRare : services::RecordEvent<MissingRareData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadMissingRare; }
    Json Data() const override {
        return With(AnalyticsEventBase::Data(),
                    {{"MissionID", EventData.MissionId}, {"ActionType", EventData.ActionType}});
    }
};

}  // namespace

void HomesteadAnalyticsService::SendHomesteadTrailEvent(const HomesteadTrailData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadTrail>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadGoalEvent(const HomesteadGoalData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadGoal>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadStartedEvent(const HomesteadStartedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadStartedMission>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadPlayedEvent(const HomesteadPlayedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadPlayedEvent>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadCoinsReceivedEvent(const HomesteadCoinsReceivedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadCoinsReceived>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadMissingRareEvent(const std::string& missionId, bool isSubmitted) {
    services::SendRecordEvent<AnalyticsEventHomesteadMissingRare>(*_analytics,
                                                                  {missionId, isSubmitted ? "CTA" : "Closed"});
}

void HomesteadAnalyticsService::SendPopupOpenedEvent(const std::string& triggeredBy, bool isPushed) {
    _analytics->SendPopupOpenedEvent(triggeredBy, isPushed);
}

void HomesteadAnalyticsService::SendPopupClosedEvent(const std::string& triggeredBy, bool isSubmitted,
                                                     const services::PopupProperties& extraProperties) {
    _analytics->SendPopupClosedEvent(triggeredBy, isSubmitted, extraProperties);
}

std::string HomesteadAnalyticsHelper::GetMissionId(const std::string& campaignId, int missionId) {
    return fmt::format("{0}.{1}", campaignId, missionId + 1);
}

void HomesteadExtraReward::Fields(FieldList& fields) {
    fields("Type", Type);
    fields("ExtraRewards", ExtraRewards);
}

void HomesteadCampaignStatusValue::Fields(FieldList& fields) {
    fields("Missions", Missions);
}

void HomesteadCampaignStatus::Fields(FieldList& fields) {
    fields("CampaignID", CampaignID);
    fields("CampaignTimer", CampaignTimer);
    fields("HomesteadTokensBalance", HomesteadTokensBalance);
    fields("CampaignGoal", CampaignGoal);
    fields("CampaignStatus", CampaignStatus);
}

}  // namespace brim::homestead
