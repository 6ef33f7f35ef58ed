#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/union_shape.h"

namespace brim::progress {

// Marks a record that a feature keeps inside the saved progress. The classes are listed in
// startup/features/feature_records.cpp.
class IFeatureData {
public:
    virtual ~IFeatureData() = default;
};

// A feature's record as the server sent it, with no class. It is kept as it is until its feature asks for it.
struct PlainFeatureData final : IFeatureData {
    bool TryConvert(ValueRef target) const;

    Json Value;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

}  // namespace brim::progress

template <>
class brim::engine::ShapeFor<std::shared_ptr<brim::progress::IFeatureData>> final
    : public UnionShape<progress::IFeatureData, progress::PlainFeatureData> {
public:
    std::span<const UnionCase> Cases() const override;
    std::string_view UnionName() const override;
};
