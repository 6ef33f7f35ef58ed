/*
 * Turns voting data into analytics events and rewards into reportable amounts. Each Send method
 * wraps its record in an event type, whose Fields method writes the common fields first and then
 * its own. The reward helpers share one path: ItemsOf asks an amount function about each unit and
 * drops the kinds without an answer, and AddTo sums the rest by name. Promised and received
 * rewards differ only in that function. One flag, kept for the run, tells whether the special
 * offer was collected, and it has to be set before the received rewards are filled in.
 */
#include "voting/core/voting_analytics.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "services/analytics/record_event.h"

namespace brim::voting {
namespace {

using net::SkuId;

// The start's fields, which the end's follow.
void StartFields(FieldList& fields, VotingStartAnalyticsData& data) {
    fields("VotingGoal", data.VotingGoal);
    fields("VotingCount", data.VotingCount);
    fields("TriggeredBy", data.TriggeredBy);
}

struct VotingAnalyticsStartEvent : services::RecordEvent<VotingStartAnalyticsData> {
    std::string EventName() const override { return VotingAnalyticsEventTypes::VotingStart; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        StartFields(fields, EventData);
    }
};

struct VotingAnalyticsEndEvent : services::RecordEvent<VotingEndAnalyticsData> {
    std::string EventName() const override { return VotingAnalyticsEventTypes::VotingEnd; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("VotingOutcome", EventData.VotingOutcome);
        // The end's data derives from the start's, so the same helper writes the shared fields
        // here.
        StartFields(fields, EventData);
    }
};

struct VotingAnalyticsRewardEvent : services::RecordEvent<VotingRewardAnalyticsData> {
    std::string EventName() const override { return VotingAnalyticsEventTypes::VotingReward; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("ExtraRewards", EventData);
    }
};

// Of the countdown, nothing.
struct VotingAnalyticsScoreReceivedEvent : services::RecordEvent<VotingScoreReceivedAnalyticsData> {
    std::string EventName() const override { return VotingAnalyticsEventTypes::VotingScoreReceived; }
    void Fields(FieldList& fields) override {
        AnalyticsEventBase::Fields(fields);
        fields("FakeVoteScore", EventData.FakeVoteScore);
        fields("VoteScore", EventData.VoteScore);
        fields("FinalScore", EventData.FinalScore);
        fields("PricingBucket", EventData.PricingBucket);
        fields("MissionID", EventData.MissionId);
        fields("VotesReceived", EventData.VotesReceived);
        fields("ExtraRewards", EventData.ExtraRewards);
        fields("IsSpecialRange", EventData.IsSpecialRange);
        fields("WinRatio", EventData.WinRatio);
        fields("TriggeredBy", EventData.TriggeredBy);
    }
};

// A struct of its own gives PerRun a distinct type to look the flag up by.
struct CollectedRewardFlag {
    bool IsSet = false;
};

// Nothing for a kind that is not reported.
std::optional<double> PromisedAmount(SkuId kind, const net::UserBonusSkuDataDto& data, const IVotingService& voting) {
    switch (kind) {
        case SkuId::Packs:
        case SkuId::HomesteadCurrency: return data.amount;
        case SkuId::RareItem: return 1;
        case SkuId::MultiplierCoins: return voting.CalculateCoinsReward(data.multiplier);
        default: return std::nullopt;
    }
}

// A card that was received is reported by its id.
std::optional<double> ReceivedAmount(SkuId kind, const net::UserBonusSkuDataDto& data, const IVotingService& voting) {
    switch (kind) {
        case SkuId::RareItem: return data.rareId;
        // An offer that was not collected gives 0 and not nullopt, so it still appears in the
        // report.
        case SkuId::VoteSpecialOffer: return VotingAnalyticsHelper::CollectedReward() ? data.rareId : 0;
        default: return PromisedAmount(kind, data, voting);
    }
}

// Works on any range whose elements have skuId and skuData, which lets bonus units, promised
// rewards and other rewards share it. The order of the units is kept.
template <class TUnits, class TAmountOf>
std::vector<VotingAnalyticsRewardItem> ItemsOf(const TUnits& units, TAmountOf amountOf, const IVotingService& voting) {
    std::vector<VotingAnalyticsRewardItem> items;
    for (const auto& unit : units) {
        const auto kind = static_cast<SkuId>(unit.skuId);
        // Tests whether there is an amount, not whether it is non-zero, so an item of 0 is kept.
        if (const auto amount = amountOf(kind, unit.skuData, voting)) {
            items.push_back({NameOf(kind), *amount});
        }
    }
    return items;
}

void AddTo(VotingRewardAnalyticsData& amounts, const std::vector<VotingAnalyticsRewardItem>& items) {
    for (const auto& item : items) {
        // Adds to what the map already holds: two items of one kind with amounts 2 and 3 leave 5
        // under that name.
        amounts[item.ItemType] += item.Amount;
    }
}

}  // namespace

// These strings are the keys of the nested outcome in the end event, so renaming one changes the
// report.
void VotingEndResult::Fields(FieldList& fields) {
    fields("WinUDID", WinUDID);
    fields("WinMission", WinMission);
    fields("WinScore", WinScore);
    fields("WinLocation", WinLocation);
    fields("LoseUDID", LoseUDID);
    fields("LoseMission", LoseMission);
    fields("LoseScore", LoseScore);
    fields("LoseLocation", LoseLocation);
}

void VotingAnalyticsRewardItem::Fields(FieldList& fields) {
    fields("ItemType", ItemType);
    fields("Amount", Amount);
}

void VotingAnalyticsService::SendVotingStartEvent(const VotingStartAnalyticsData& data) {
    services::SendRecordEvent<VotingAnalyticsStartEvent>(*_analytics, data);
}

void VotingAnalyticsService::SendVotingEndEvent(const VotingEndAnalyticsData& data) {
    services::SendRecordEvent<VotingAnalyticsEndEvent>(*_analytics, data);
}

void VotingAnalyticsService::SendVotingScoreReceivedEvent(const VotingScoreReceivedAnalyticsData& data) {
    services::SendRecordEvent<VotingAnalyticsScoreReceivedEvent>(*_analytics, data);
}

void VotingAnalyticsService::SendVotingRewardEvent(const VotingRewardAnalyticsData& data) {
    services::SendRecordEvent<VotingAnalyticsRewardEvent>(*_analytics, data);
}

// Returns a reference, so callers set the flag by assigning to the result.
bool& VotingAnalyticsHelper::CollectedReward() {
    return PerRun<CollectedRewardFlag>().IsSet;
}

void VotingAnalyticsHelper::FillVotingReceivedExtraRewards(const VotingBonus& realReward,
                                                           VotingRewardAnalyticsData& extraRewards,
                                                           const IVotingService& votingService) {
    AddTo(extraRewards, ItemsOf(realReward.skuUnits, ReceivedAmount, votingService));
    // Must follow the line above, where ReceivedAmount reads the flag; cleared earlier, a
    // collected offer would be reported as 0. Clearing it also keeps this answer from reaching the
    // next reward.
    CollectedReward() = false;
}

void VotingAnalyticsHelper::FillMissionRewards(const VoteRewardPromise& promises,
                                               VotingAnalyticsMissionRewards& missionRewards,
                                               const IVotingService& votingService) {
    for (const auto& option : promises.options) {
        // The bracket that starts at 0 is left out. One that starts at 4 is stored under
        // "Score.4", even if its list is empty, and a later option with the same start replaces
        // it.
        if (option.scoreFrom != 0) {
            missionRewards[fmt::format("Score.{0}", option.scoreFrom)] =
                ItemsOf(option.rewards, PromisedAmount, votingService);
        }
    }
}

void VotingAnalyticsHelper::FillVoteOtherRewards(VotingRewardAnalyticsData& data,
                                                 const std::vector<VotingOtherRewardData>& rewards,
                                                 const IVotingService& votingService) {
    // Uses the promised amounts, so three cards add 3, and the collected flag is neither read nor
    // cleared.
    AddTo(data, ItemsOf(rewards, PromisedAmount, votingService));
}

}  // namespace brim::voting
