#pragma once

#include <string_view>

#include "net/segments/campaign_value_dto.h"
#include "net/segments/segmented_records.h"

namespace brim::liveops {

// The campaign's window and prizes as the server's segment data gives them.
struct VododEzeruV2Container {
    net::RewardedCampaignValueDto VododEzeru;

    void Fields(FieldList& fields) { fields("VododEzeru", VododEzeru); }
};

struct VododEzeruV2Dto : net::SegmentedRecord<VododEzeruV2Container> {
    static constexpr const char* kKey = "VododEzeru";
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.VododEzeruV2.VododEzeruV2Dto";
};

}  // namespace brim::liveops
