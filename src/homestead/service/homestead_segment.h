#pragma once

#include <string_view>

#include "net/segments/campaign_value_dto.h"
#include "net/segments/segmented_records.h"

namespace brim::homestead {

// The campaign's window as the server's segment data gives it.
struct HomesteadDataContainer {
    net::CampaignValueDto Homestead;

    void Fields(FieldList& fields) { fields("Homestead", Homestead); }
};

struct HomesteadDto : net::SegmentedRecord<HomesteadDataContainer> {
    static constexpr const char* kKey = "Homestead";
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.Homestead.HomesteadDto";
};

}  // namespace brim::homestead
