#pragma once

#include <functional>

#include "progress/store/progress_data_service.h"

namespace brim::liveops {

// The way to a campaign's saved record. It looks the record up at each use, because the player's progress can be
// swapped, and replaces one that belongs to another run with a fresh one.
template <class TData>
class CampaignRecord {
public:
    // TStored is the class that is saved, where that derives from TData. The feature must outlive the result.
    template <std::derived_from<TData> TStored = TData>
    static CampaignRecord Of(std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                             const core::IFeature& feature, int campaignId,
                             std::function<void(TData&)> fillFresh = {}) {
        CampaignRecord record;
        record._fetch = [progress, &feature, campaignId, fillFresh]() -> std::shared_ptr<TData> {
            auto data = progress->ProgressData()->GetFeatureData<TStored>(feature);
            if (!data || data->CampaignId != campaignId) {
                data = progress->ProgressData()->ResetFeatureData<TStored>(feature);
                data->CampaignId = campaignId;
                if (fillFresh) {
                    fillFresh(*data);
                }
            }
            return data;
        };
        record._fetch();
        return record;
    }

    std::shared_ptr<TData> operator->() const { return _fetch(); }
    TData& operator*() const { return *_fetch(); }

private:
    std::function<std::shared_ptr<TData>()> _fetch;
};

}  // namespace brim::liveops
