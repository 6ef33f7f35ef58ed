#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"
#include "net/segments/campaign_value_dto.h"

// One record for each segment-data key. `kFullName` names its stored copy, and so must never change. A campaign's
// key and record live in the campaign's folder: the net layer only passes the key on.
namespace brim::net {

namespace SegmentedDataType {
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
