#pragma once

#include "progress/record/feature_data.h"

namespace brim::liveops {

// What the saved record of a campaign starts with: the run that it belongs to.
struct CrmCampaignFeatureData : progress::IFeatureData {
    int CampaignId = 0;

    void Fields(FieldList& fields) { fields("CampaignId", CampaignId); }
};

}  // namespace brim::liveops
