/*
 * Maps campaign records to their named fields and interprets the texts in them. Dates and ranges
 * stay as the strings that were read and are parsed anew at each question, so a malformed one
 * shows up as an unset date or a range that fails to match, not as a failed load.
 */
#include "net/segments/campaign_value_dto.h"

#include <sstream>

#include "net/http/uri_query_builder.h"

namespace brim::net {
namespace {

DateTime ParseExactly(const std::string& day, const std::string& time) {
    const auto text = day + " " + time;
    const auto date = DateTime::Parse(text);
    // Writing the date back and comparing rejects looser spellings: "2024-1-5 08:00:00" cannot
    // equal its padded form, so it gives an unset date.
    return date && date->ToString("yyyy-MM-dd HH:mm:ss") == text ? *date : DateTime();
}

int WholeNumberOrZero(std::string_view text) {
    std::istringstream in{std::string(text)};
    int number = 0;
    char extra = 0;
    // The second read must fail, which proves that nothing but space follows: "20" gives 20, "20x"
    // gives 0. Empty and overflowing texts give 0 as well.
    return in >> number && !(in >> extra) ? number : 0;
}

}  // namespace

void RewardSkuData::Fields(FieldList& fields) {
    fields("amount", amount);
    fields("multiplier", multiplier);
    fields("shifting", shifting);
}

void RewardSku::Fields(FieldList& fields) {
    fields("skuId", skuId);
    fields("skuData", skuData);
}

void MilestoneRewardConditionDto::Fields(FieldList& fields) {
    fields("goal", goal);
    fields("reward", reward);
}

std::vector<RewardSku> RewardConditionDto::FinalRewards() const {
    return milestones.empty() ? std::vector<RewardSku>() : milestones.back().reward;
}

bool RewardConditionDto::IsInRange(int value) const {
    const auto bounds = SplitDroppingEmpty(range, '-');
    // "1-20" splits into 1 and 20, so 20 is inside and 21 is not. The size test comes first
    // because it guards both indexes. An unreadable upper bound counts as 0.
    return bounds.size() >= 2 && WholeNumberOrZero(bounds[0]) <= value && value <= WholeNumberOrZero(bounds[1]);
}

void RewardConditionDto::Fields(FieldList& fields) {
    fields("range", range);
    fields("milestones", milestones);
}

DateTime CampaignValueDto::StartDate() const {
    return ParseExactly(startDate, startTime);
}

DateTime CampaignValueDto::EndDate() const {
    return ParseExactly(endDate, endTime);
}

void CampaignValueDto::Fields(FieldList& fields) {
    fields("campaignId", campaignId);
    fields("startTime", startTime);
    fields("startDate", startDate);
    fields("endDate", endDate);
    fields("endTime", endTime);
    fields("name", name);
}

void RewardedCampaignValueDto::Fields(FieldList& fields) {
    // The base's fields must be listed here explicitly, since this method hides the one it
    // inherits.
    CampaignValueDto::Fields(fields);
    fields("rewardConditions", rewardConditions);
}

}  // namespace brim::net
