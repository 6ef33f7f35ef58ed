#pragma once

#include <string_view>

#include "net/segments/campaign_value_dto.h"
#include "net/segments/segmented_records.h"

namespace brim::liveops {

// The campaign's window and prizes as the server's segment data gives them.
struct ZizaRiriDataContainer {
    net::RewardedCampaignValueDto ZizaRiri;

    void Fields(FieldList& fields) { fields("ZizaRiri", ZizaRiri); }
};

struct ZizaRiriDto : net::SegmentedRecord<ZizaRiriDataContainer> {
    static constexpr const char* kKey = "ZizaRiri";
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.ZizaRiri.ZizaRiriDto";
};

}  // namespace brim::liveops
