#include "services/analytics/analytics_event_base.h"

#include "engine/text/number_format.h"

namespace brim::services {
namespace {

void Add(Json& data, const AnalyticsEventBase::OptionalProperty& entry) {
    if (data.contains(entry.Name)) {
        throw ArgumentException("The event already has the key " + entry.Name);
    }
    data[entry.Name] = entry.Value;
}

}  // namespace

Json AnalyticsEventBase::Data() const {
    Json data = {
        {"GameID", GameID},
        {"MurraID", ToJson(MurraID)},
        {"EventNumber", EventID},
        {"PlayerLevel", PlayerLevel},
        {"SessionNumber", SessionID},
        {"OperatingSystem", OS},
        {"ApplicationPlatform", ApplicationPlatform},
        {"Version", Version},
        {"UDID", UDID},
        {"IDFA", IDFA},
        {"AppsflyerID", AppsFlyerID},
        {"IP", IP},
        {"EnergyBalance", EnergyBalance},
        {"CoinsBalance", CoinsBalance},
        {"StarBalance", StarBalance},
        {"CoinsPerMinutes", CoinsPerMinute},
        {"ActiveCampaigns", ToJson(ActiveCampaigns)},
        {"TilesBalance", TilesBalance},
        {"TilesBalance_OneStar", TilesBalanceOneStar},
        {"TilesBalance_TwoStars", TilesBalanceTwoStars},
        {"TilesBalance_ThreeStars", TilesBalanceThreeStars},
        {"UserLocalTime", ToJson(UserLocalTimestamp)},
        {"UserUTCTime", ToJson(UserUTCTimestamp)},
    };
    if (const auto playerId = ParseInt64(PlayerId.value_or(""))) {
        data["Player_Id"] = *playerId;
    }
    ApplyOptionalProperties(data);
    return data;
}

void AnalyticsEventBase::AddOptionalProperty(std::string propertyName, Json value) {
    _optionalProperties.push_back({std::move(propertyName), std::move(value)});
}

void AnalyticsEventBase::ApplyOptionalProperties(Json& data) const {
    for (const auto& property : _optionalProperties) {
        Add(data, property);
    }
}

Json AnalyticsEventBase::With(Json data, std::initializer_list<OptionalProperty> entries) {
    for (const auto& entry : entries) {
        Add(data, entry);
    }
    return data;
}

}  // namespace brim::services
