#pragma once

#include <span>

#include <nlohmann/json.hpp>

#include "engine/data/union_shape.h"

namespace brim::progress {

// Marks a record that a feature keeps inside the saved progress. The classes are listed in
// startup/features/feature_records.cpp, the campaigns' in liveops/campaign_installers.cpp.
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

// Hands the progress the classes of the features' records, which stand above it, for this run. The game's start-up
// does it before anything is read or written: a record that is read or written before then stops the program, for an
// error there would pass for a damaged save. So does a list in which two records share a key, a name or a class.
void UseFeatureRecordClasses(std::span<const engine::UnionCase> cases);

}  // namespace brim::progress

template <>
class brim::engine::ShapeFor<std::shared_ptr<brim::progress::IFeatureData>> final
    : public UnionShape<progress::IFeatureData, progress::PlainFeatureData> {
public:
    std::span<const UnionCase> Cases() const override;
    std::string_view UnionName() const override;
};
