/*
 * Declares two narrow APIs over one shared endpoint, so that a caller can depend on just the
 * question it asks. Each inherits the session and conveyor from the base and adds a single call,
 * which hands its own request to the shared method.
 */
#pragma once

#include "net/rpc/session_api.h"
#include "net/segments/segment_features_contract.h"

namespace brim::net {

// Asks the segment-features endpoint which of a list of features are on.
class SegmentFeaturesEndpoint : public SessionApi {
public:
    using SessionApi::SessionApi;

protected:
    // The factory decides which features are asked about; the address and the reply type are the
    // same for both APIs.
    Task<std::shared_ptr<SegmentFeaturesListDataResponse>> Ask(RequestFactory request);
};

class GdprDataApi : public SegmentFeaturesEndpoint, public IGdprDataApi {
public:
    using SegmentFeaturesEndpoint::SegmentFeaturesEndpoint;
    Task<std::shared_ptr<SegmentFeaturesListDataResponse>> GetGdprBlackList() override;
};

class SegmentFeaturesDataApi : public SegmentFeaturesEndpoint, public ISegmentFeaturesDataApi {
public:
    using SegmentFeaturesEndpoint::SegmentFeaturesEndpoint;
    Task<std::shared_ptr<SegmentFeaturesListDataResponse>> GetSegmentFeaturesList() override;
};

}  // namespace brim::net
