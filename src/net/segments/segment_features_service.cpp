/*
 * Loads the player's active features at start and answers questions about them from memory. A
 * usable reply replaces both the list in memory and the stored copy; otherwise the copy saved
 * earlier is loaded.
 */
#include "net/segments/segment_features_service.h"

#include <algorithm>

#include "frame/local_storage.h"
#include "net/recovery/execution_strategies.h"
#include "net/segments/segment_features_contract.h"

namespace brim::net {
namespace {

constexpr auto FeaturesListLocalDataName = "SegmentFeaturesService_FeaturesList";

}  // namespace

Task<> SegmentFeaturesService::Initialize(std::stop_token) {
    const auto reply = co_await net::Exec::AsyncBlock([this] {
                           return _api->GetSegmentFeaturesList();
                       }).With([this](auto call) {
                             return _strategies->IgnoreException(call);
                         }).Build();
    // The reply, its optional list and the list's content are tested in this order, as each test
    // makes the next one valid.
    if (reply && reply->featureIds && !reply->featureIds->empty()) {
        _featureIds = *reply->featureIds;
        _storage->SetData(FeaturesListLocalDataName, _featureIds);
    } else {
        _featureIds = _storage->GetData<std::vector<std::string>>(FeaturesListLocalDataName);
    }
}

bool SegmentFeaturesService::IsFeatureActive(const std::string& featureId) const {
    // Ids must match exactly, and until Initialize has filled the list every feature counts as
    // off.
    return std::ranges::count(_featureIds, featureId) > 0;
}

}  // namespace brim::net
