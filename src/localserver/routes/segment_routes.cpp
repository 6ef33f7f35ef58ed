#include <algorithm>

#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

struct FeatureQuery {
    std::vector<std::string> FeatureIds;

    void Fields(FieldList& fields) { fields("featureIds", FeatureIds); }
};

// Only ids that were asked for: the game takes any id in the answer to its GDPR query for a black-listing.
Response ActiveFeatures(Backend& backend, const Request& request) {
    backend.Authenticate(request);
    auto ids = request.BodyAs<FeatureQuery>().FeatureIds;
    std::erase_if(ids, [&](const auto& id) { return std::ranges::count(backend.Settings.ActiveFeatureIds, id) == 0; });
    return Response::Of({{"featureIds", ids}, {"segmentIds", Json::array()}});
}

}  // namespace

Response SegmentReply(const std::string& key, const Json& value) {
    return Response::Of({{"values", Json::object({{key, value}})}, {"segments", Json::object()}});
}

void AddSegmentRoutes(Backend& backend) {
    backend.Post("/segment-features/v2", ActiveFeatures);
    for (const auto& [key, value] : backend.Settings.SegmentValues) {
        backend.Get("/segments/" + key, [reply = SegmentReply(key, value)](Backend& self, const Request& request) {
            self.Authenticate(request);
            return reply;
        });
    }
}

}  // namespace brim::localserver
