#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/data/shape.h"

// Switches that the server sets for each player. Both calls fail as the request conveyor's do.
namespace brim::net {

namespace SegmentFeature {
inline constexpr const char* GdprBlacklist = "bf-common.gdpr-blacklist";
inline constexpr const char* ForcedAd = "bf-common.forced-ad";
}  // namespace SegmentFeature

struct SegmentFeaturesListDataResponse {
    std::optional<std::vector<std::string>> featureIds;  // Those of the asked ids that are on.
    std::optional<std::vector<std::string>> segmentIds;

    void Fields(FieldList& fields) {
        fields("featureIds", featureIds);
        fields("segmentIds", segmentIds);
    }
};

class IGdprDataApi {
public:
    virtual ~IGdprDataApi() = default;
    virtual Task<std::shared_ptr<SegmentFeaturesListDataResponse>> GetGdprBlackList() = 0;
};

class ISegmentFeaturesDataApi {
public:
    virtual ~ISegmentFeaturesDataApi() = default;
    virtual Task<std::shared_ptr<SegmentFeaturesListDataResponse>> GetSegmentFeaturesList() = 0;
};

}  // namespace brim::net
