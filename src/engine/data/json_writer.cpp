#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "engine/data/union_shape.h"

namespace brim::engine {
namespace {

Json Number(double value) {
    if (std::isfinite(value)) {
        return value;
    }
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Through its shortest text, so that 0.1f is written as 0.1.
Json Number(float value) {
    return Number(std::strtod(fmt::to_string(value).c_str(), nullptr));
}

std::string SpanText(TimeSpan span) {
    const auto length = span < TimeSpan() ? -span : span;
    const auto fraction = length.Ticks() % TimeSpan::kTicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < TimeSpan() ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

Json Enumerator(ValueRef value, bool byName) {
    int number = 0;
    std::memcpy(&number, value.Address, sizeof number);
    for (const auto& entry : value.Type->Names()) {
        if (byName && entry.Value == number) {
            return entry.Name;
        }
    }
    return number;
}

Json Write(ValueRef value, const JsonOptions& options, bool enumByName);

Json WriteMap(ValueRef map, const JsonOptions& options, bool enumByName) {
    auto json = Json::object();
    map.Type->ForEachEntry(map.Address, [&](ValueRef key, ValueRef item) {
        const auto name = Write(key, options, true);
        json[name.is_string() ? name.get<std::string>() : name.dump()] = Write(item, options, enumByName);
    });
    return json;
}

Json WriteRecord(ValueRef record, const JsonOptions& options) {
    auto json = Json::object();
    for (const auto& field : record.Type->FieldsOf(record.Address)) {
        auto member = Write(field.Value, options, field.EnumByName);
        if (!member.is_null() || !field.OmitsNull) {
            json[std::string(field.Name)] = std::move(member);
        }
    }
    return json;
}

Json WriteUnion(ValueRef value, const JsonOptions& options) {
    Json json;
    value.Type->ForHeld(value.Address, [&](const UnionCase* held, ValueRef record) {
        if (held && options.TypeNames) {
            json[kTypeMember] = held->TypeName;
        }
        json.update(Write(record, options, false));
    });
    return json;
}

Json Write(ValueRef value, const JsonOptions& options, bool enumByName) {
    Json json;
    switch (value.Type->Kind) {
        case ShapeKind::Bool: return value.As<bool>();
        case ShapeKind::Int32: return value.As<std::int32_t>();
        case ShapeKind::UInt32: return value.As<std::uint32_t>();
        case ShapeKind::Int64: return value.As<std::int64_t>();
        case ShapeKind::Float: return Number(value.As<float>());
        case ShapeKind::Double: return Number(value.As<double>());
        case ShapeKind::String: return value.As<std::string>();
        case ShapeKind::Span: return SpanText(value.As<TimeSpan>());
        case ShapeKind::Enum: return Enumerator(value, enumByName);
        case ShapeKind::RawJson: return value.As<Json>();
        case ShapeKind::Map: return WriteMap(value, options, enumByName);
        case ShapeKind::Record: return WriteRecord(value, options);
        case ShapeKind::Union: return WriteUnion(value, options);
        case ShapeKind::Date:
            return options.DateFormat.empty() ? value.As<DateTime>().ToIsoString()
                                              : value.As<DateTime>().ToString(options.DateFormat);
        case ShapeKind::Nullable:
            value.Type->ForEach(value.Address, [&](ValueRef held) { json = Write(held, options, enumByName); });
            break;
        case ShapeKind::List:
            json = Json::array();
            value.Type->ForEach(value.Address,
                                [&](ValueRef item) { json.push_back(Write(item, options, enumByName)); });
            break;
    }
    return json;
}

}  // namespace

std::string DumpJson(const Json& json, bool indented) {
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json WriteJson(ValueRef value, const JsonOptions& options) {
    return Write(value, options, false);
}

std::string WriteJsonText(ValueRef value, const JsonOptions& options) {
    return DumpJson(WriteJson(value, options), options.Indented);
}

}  // namespace brim::engine
