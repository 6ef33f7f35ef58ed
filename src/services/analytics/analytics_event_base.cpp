/*
 * Turns an event into the JSON object that is reported. Data asks the virtual Fields for a list of
 * names and values, which the base fills with the snapshot and the added properties, and a derived
 * class extends. Each entry is then converted and added under its name, and a repeated name stops
 * the whole report with an exception.
 */
#include "services/analytics/analytics_event_base.h"

#include "engine/text/number_format.h"

namespace brim::services {
namespace {

// A double goes in as it stands, so that one that is not finite is written as null, as the reports have always had it.
Json ValueOf(const Field& field) {
    if (field.Value.Type->Kind == ShapeKind::Double) {
        return field.Value.As<double>();
    }
    return WriteJson(field.Value);
}

// The check comes first because assigning through the index operator would silently replace the
// earlier value.
void Add(Json& data, const AnalyticsEventBase::OptionalProperty& entry) {
    if (data.contains(entry.Name)) {
        throw ArgumentException("The event already has the key " + entry.Name);
    }
    data[entry.Name] = entry.Value;
}

}  // namespace

Json AnalyticsEventBase::Data() const {
    FieldList fields;
    const_cast<AnalyticsEventBase*>(this)->Fields(fields);  // Listing the fields leaves them as they are.
    auto data = Json::object();
    for (const auto& field : fields) {
        auto value = ValueOf(field);
        // Absent values are dropped only for fields marked with OmitNull. With no PlayerId the
        // Player_Id key is missing altogether, while other fields keep their key with a null.
        if (!field.OmitsNull || !value.is_null()) {
            Add(data, {std::string(field.Name), std::move(value)});
        }
    }
    return data;
}

void AnalyticsEventBase::Fields(FieldList& fields) {
    fields("GameID", GameID);
    fields("MurraID", MurraID);
    fields("EventNumber", EventID);
    fields("PlayerLevel", PlayerLevel);
    fields("SessionNumber", SessionID);
    fields("OperatingSystem", OS);
    fields("ApplicationPlatform", ApplicationPlatform);
    fields("Version", Version);
    fields("UDID", UDID);
    fields("IDFA", IDFA);
    fields("AppsflyerID", AppsFlyerID);
    fields("IP", IP);
    fields("EnergyBalance", EnergyBalance);
    fields("CoinsBalance", CoinsBalance);
    fields("StarBalance", StarBalance);
    fields("CoinsPerMinutes", CoinsPerMinute);
    fields("ActiveCampaigns", ActiveCampaigns);
    fields("TilesBalance", TilesBalance);
    fields("TilesBalance_OneStar", TilesBalanceOneStar);
    fields("TilesBalance_TwoStars", TilesBalanceTwoStars);
    fields("TilesBalance_ThreeStars", TilesBalanceThreeStars);
    fields("UserLocalTime", UserLocalTimestamp);
    fields("UserUTCTime", UserUTCTimestamp);
    // Only when the id reads as a number.
    fields.Computed("Player_Id", ParseInt64(PlayerId.value_or(""))).OmitNull();
    for (auto& property : _optionalProperties) {
        fields(property.Name, property.Value);
    }
}

// A clash of names is not noticed here. Adding "MapID" to an event that lists that key itself
// succeeds, and the exception comes later, from Data.
void AnalyticsEventBase::AddOptionalProperty(std::string propertyName, Json value) {
    _optionalProperties.push_back({std::move(propertyName), std::move(value)});
}

}  // namespace brim::services
