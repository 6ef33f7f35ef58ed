#pragma once

#include <string>

#include "engine/data/shape.h"

namespace brim::services {

// assets/settings/analytics.json. An address that is not absolute lies below the game server's.
struct AnalyticsSettings {
    std::string GameId;
    int RetryAmount = 0;
    int Timeout = 0;  // Seconds; 0 waits without limit.
    std::string DebugEndPointUrl;
    std::string ProdEndPointUrl;
    std::string IpEchoUrl;
    std::string MapsOrderMappingAsset;  // A path in the resource store.

    void Fields(FieldList& fields) {
        fields("GameId", GameId);
        fields("RetryAmount", RetryAmount);
        fields("Timeout", Timeout);
        fields("DebugEndPointUrl", DebugEndPointUrl);
        fields("ProdEndPointUrl", ProdEndPointUrl);
        fields("IpEchoUrl", IpEchoUrl);
        fields("MapsOrderMappingAsset", MapsOrderMappingAsset);
    }
};

}  // namespace brim::services
