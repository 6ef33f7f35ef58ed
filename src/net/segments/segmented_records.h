#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"
#include "net/segments/campaign_value_dto.h"

// One record for each segment-data key. `kFullName` names its stored copy, and so must never change.
namespace brim::net {

namespace SegmentedDataType {
inline constexpr const char* ZIZA_RIRI = "ZizaRiri";
inline constexpr const char* VODOD_EZERU_V2 = "VododEzeru";
inline constexpr const char* HOMESTEAD = "Homestead";
inline constexpr const char* LOG_LEVEL = "LogLevel";
}  // namespace SegmentedDataType

template <class TValues, class TSegments = Json>
struct SegmentedRecord {
    TValues values;
    TSegments segments;

    void Fields(FieldList& fields) {
        fields("values", values);
        fields("segments", segments);
    }
};

struct ZizaRiriDataContainer {
    RewardedCampaignValueDto ZizaRiri;

    void Fields(FieldList& fields) { fields("ZizaRiri", ZizaRiri); }
};

struct ZizaRiriDto : SegmentedRecord<ZizaRiriDataContainer> {
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.ZizaRiri.ZizaRiriDto";
};

struct VododEzeruV2Container {
    RewardedCampaignValueDto VododEzeru;

    void Fields(FieldList& fields) { fields("VododEzeru", VododEzeru); }
};

struct VododEzeruV2Dto : SegmentedRecord<VododEzeruV2Container> {
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.VododEzeruV2.VododEzeruV2Dto";
};

struct HomesteadDataContainer {
    CampaignValueDto Homestead;

    void Fields(FieldList& fields) { fields("Homestead", Homestead); }
};

struct HomesteadDto : SegmentedRecord<HomesteadDataContainer> {
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.Homestead.HomesteadDto";
};

struct LoggerSegmentedValues {
    int logLevel = 0;

    void Fields(FieldList& fields) { fields("logLevel", logLevel); }
};

struct LoggerSegmentedSegments {
    int segmentId = 0;

    void Fields(FieldList& fields) { fields("segmentId", segmentId); }
};

struct LoggerSegmentedDto : SegmentedRecord<std::optional<OrderedMap<std::string, LoggerSegmentedValues>>,
                                            std::optional<OrderedMap<std::string, LoggerSegmentedSegments>>> {
    static constexpr std::string_view kFullName = "Brimvale.Service.SegmentedData.Dto.Logger.LoggerSegmentedDto";
};

}  // namespace brim::net
