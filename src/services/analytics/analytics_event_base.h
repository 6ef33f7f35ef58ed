#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"
#include "engine/data/json.h"

namespace brim::services {

// What every analytics event carries: a snapshot of the player, which the analytics service fills in.
// A class of event names itself and lists its own keys after the snapshot's:
//
//     std::string EventName() const override { return "Map_Unlocked"; }
//     void Fields(FieldList& fields) override {
//         AnalyticsEventBase::Fields(fields);
//         fields("MapID", MapId);
//     }
class AnalyticsEventBase {
public:
    struct OptionalProperty {
        std::string Name;
        Json Value;
    };

    virtual ~AnalyticsEventBase() = default;

    virtual std::string EventName() const = 0;
    // The fields in their order. Throws ArgumentException when a key occurs twice.
    virtual Json Data() const;
    // The snapshot, then the added properties.
    virtual void Fields(FieldList& fields);

    // These stand between the snapshot and the class's own keys.
    void AddOptionalProperty(std::string propertyName, Json value);

    int EventID = 0;
    std::optional<std::string> PlayerId;
    int PlayerLevel = 0;
    std::uint32_t SessionID = 0;
    std::string Version;
    std::string GameID;
    std::optional<std::string> MurraID;
    std::string IP;
    std::string UDID;
    std::string IDFA;
    std::string AppsFlyerID;
    std::string OS;
    std::string ApplicationPlatform;
    int EnergyBalance = 0;
    double CoinsBalance = 0;
    int StarBalance = 0;
    double CoinsPerMinute = 0;
    std::optional<OrderedMap<std::string, std::string>> ActiveCampaigns;
    int TilesBalance = 0;
    int TilesBalanceOneStar = 0;
    int TilesBalanceTwoStars = 0;
    int TilesBalanceThreeStars = 0;
    std::optional<std::string> UserLocalTimestamp;
    std::optional<std::string> UserUTCTimestamp;

protected:
    // For a value that is not a plain text or number: a record, a map, a list, an optional.
    template <class T>
    static Json ToJson(const T& value) {
        return WriteJson(ValueRef::To(value));
    }

private:
    std::vector<OptionalProperty> _optionalProperties;
};

}  // namespace brim::services
