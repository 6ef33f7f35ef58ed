/*
 * Turns the homestead's data records into analytics events and sends them. An event struct pairs a
 * name with the keys written from its EventData; the service's methods wrap their data in the
 * matching event through SendRecordEvent, while popup events go straight to the analytics service.
 * The key strings are part of what is reported and differ in places from the member names, so
 * renaming a member must leave its key alone.
 */
#include "homestead/service/homestead_analytics.h"

#include <fmt/format.h>

#include "services/analytics/record_event.h"

namespace brim::homestead {
namespace {

// Needed because its sender takes two loose values and no record. It is filled by position, so the
// order of the members matters: both are strings, and a swap would still compile.
struct MissingRareData {
    std::string MissionId;
    std::string ActionType;
};

struct AnalyticsEventHomesteadTrail : services::RecordEvent<HomesteadTrailData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadTrail; }
    void Fields(FieldList& fields) override {
        // The call is qualified so that it runs the base version; unqualified, this override would
        // call itself without end.
        AnalyticsEventBase::Fields(fields);
        fields("TriggeredBy", EventData.TriggeredBy);
        fields("ActionType", EventData.ActionType);
        // The key is plural, the member is not.
        fields("MissionsCompleted", EventData.MissionCompleted);
        fields("CampaignTimer", EventData.CampaignTimer);
        fields("HomesteadTokensBalance", EventData.HomesteadTokensBalance);
    }
};

struct AnalyticsEventHomesteadGoal : services::RecordEvent<HomesteadGoalData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadGoal; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("MissionID", EventData.MissionId);
        fields("CampaignTimer", EventData.CampaignTimer);
        fields("HomesteadTokensBalance", EventData.HomesteadTokensBalance);
        fields("MissionGoal", EventData.MissionGoal);
    }
};

// What the started and the played events both begin with.
void MissionFields(FieldList& fields, HomesteadStartedData& data) {
    // The played event passes its HomesteadPlayedData here, so that type must remain usable as a
    // HomesteadStartedData. A key added here appears in both events.
    fields("MissionID", data.MissionId);
    fields("CampaignTimer", data.CampaignTimer);
    fields("HomesteadTokensBalance", data.HomesteadTokensBalance);
    fields("MissingBlocksAmount", data.MissingBlocksAmount);
    fields("RareDecorations", data.RareDecorations);
    fields("IsFinished", data.IsFinished);
}

struct AnalyticsEventHomesteadStartedMission : services::RecordEvent<HomesteadStartedData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadStartedMission; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        MissionFields(fields, EventData);
        // The key drops the member's Voting prefix, as does the next one, while VotingCountDown
        // keeps it.
        fields("MissionStatus", EventData.VotingMissionStatus);
        fields("MissionRewards", EventData.VotingMissionRewards);
        fields("VotingCountDown", EventData.VotingCountDown);
        fields("FreeDecorationsBalance", EventData.FreeDecorationsBalance);
    }
};

// Of the voting's fields, only the free decorations' balance.
struct AnalyticsEventHomesteadPlayedEvent : services::RecordEvent<HomesteadPlayedData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadPlayed; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        MissionFields(fields, EventData);
        fields("IsChestMission", EventData.IsChestMission);
        fields("ExtraRewards", EventData.ExtraReward);
        fields("DecorationCost", EventData.DecorationCost);
        fields("DecorationCounter", EventData.DecorationCounter);
        fields("EditCount", EventData.EditCount);
        fields("SubmitCount", EventData.SubmitCount);
        // The data speaks of coins where the key says tokens.
        fields("HomesteadTokensSpend", EventData.HomesteadCoinsSpend);
        fields("PlayLength", EventData.PlayLength);
        fields("FreeDecorationsBalance", EventData.FreeDecorationsBalance);
    }
};

// The reports know this event's timer by a key whose first letter is Cyrillic.
struct AnalyticsEventHomesteadCoinsReceived : services::RecordEvent<HomesteadCoinsReceivedData> {
    // The event is named for tokens, though the type and its sender speak of coins.
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadTokensReceived; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("TriggeredBy", EventData.TriggeredBy);
        fields("HomesteadTokensReceived", EventData.HomesteadTokensReceived);
        // The key looks the same as the CampaignTimer of the other events but is a different
        // string: a search for the Latin spelling misses it, and retyping it would rename the
        // reported field.
        fields("СampaignTimer", EventData.CampaignTimer);
        fields("HomesteadTokensBalance", EventData.HomesteadTokensBalance);
    }
};

struct AnalyticsEventHomesteadMissingRare : services::RecordEvent<MissingRareData> {
    std::string EventName() const override { return HomesteadAnalyticsEventTypes::HomesteadMissingRare; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("MissionID", EventData.MissionId);
        fields("ActionType", EventData.ActionType);
    }
};

}  // namespace

void HomesteadAnalyticsService::SendHomesteadTrailEvent(const HomesteadTrailData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadTrail>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadGoalEvent(const HomesteadGoalData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadGoal>(*_analytics, data);
}

// A HomesteadPlayedData would be accepted here too, but would go out as a started event without
// the fields that only the played event writes.
void HomesteadAnalyticsService::SendHomesteadStartedEvent(const HomesteadStartedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadStartedMission>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadPlayedEvent(const HomesteadPlayedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadPlayedEvent>(*_analytics, data);
}

void HomesteadAnalyticsService::SendHomesteadCoinsReceivedEvent(const HomesteadCoinsReceivedData& data) {
    services::SendRecordEvent<AnalyticsEventHomesteadCoinsReceived>(*_analytics, data);
}

// The action is CTA after a submit and Closed otherwise. The mission id goes out as given, so a
// caller who wants the campaign form builds it with GetMissionId first.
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
    // Shifts an id that counts from 0 to a number that counts from 1: campaign "7" with mission 0
    // gives "7.1".
    return fmt::format("{0}.{1}", campaignId, missionId + 1);
}

// This and the two methods below write just their own keys, without the AnalyticsEventBase fields
// that the events above begin with.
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
