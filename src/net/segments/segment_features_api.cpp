/*
 * Sends the list of wanted features to the segment-features service and returns its reply. Both
 * public calls go through the same method and differ only in the request type, whose constructor
 * fills in the ids.
 */
#include "net/segments/segment_features_api.h"

#include "net/http/uri_query_builder.h"
#include "platform/device.h"

namespace brim::net {
namespace {

struct FeatureListRequest {
    std::vector<std::string> featureIds;

    void Fields(FieldList& fields) { fields("featureIds", featureIds); }
};

struct GdprBlackListDataRequest : FeatureListRequest {
    // The list belongs to the base, so it is assigned in the body and cannot be set in the
    // initializer list.
    GdprBlackListDataRequest() { featureIds = {SegmentFeature::GdprBlacklist}; }
};

struct SegmentFeaturesListDataRequest : FeatureListRequest {
    SegmentFeaturesListDataRequest() { featureIds = {SegmentFeature::GdprBlacklist, SegmentFeature::ForcedAd}; }
};

}  // namespace

Task<std::shared_ptr<SegmentFeaturesListDataResponse>> SegmentFeaturesEndpoint::Ask(RequestFactory request) {
    auto userId = _gameSession->UserId().value_or("");
    // A missing and an empty user id are treated alike: the device's identifier takes their place.
    if (userId.empty()) {
        userId = platform::Device::Current().UniqueIdentifier();
    }
    // The id becomes part of the URL by hand, so it is encoded here; the feature ids travel in the
    // body.
    const auto address = Address(ServerCommunicator::SegmentFeatures, "v2?user_id=" + UriUtil::Encode(userId),
                                 RequestPlacement::WebForms, HttpMethod::Post);
    return _conveyor->MakeRequest<SegmentFeaturesListDataResponse>(address.WithExpectNonSuccessStatusCode(),
                                                                   std::move(request), {}, BodyFormat::Json());
}

Task<std::shared_ptr<SegmentFeaturesListDataResponse>> GdprDataApi::GetGdprBlackList() {
    // The type descriptor serves as the factory, so a request is made whenever the conveyor calls
    // it.
    return Ask(kDtoType<GdprBlackListDataRequest>);
}

Task<std::shared_ptr<SegmentFeaturesListDataResponse>> SegmentFeaturesDataApi::GetSegmentFeaturesList() {
    return Ask(kDtoType<SegmentFeaturesListDataRequest>);
}

}  // namespace brim::net
