#include "progress/record/feature_data.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/per_run.h"
#include "engine/data/json.h"

namespace brim::progress {
namespace {

struct FeatureRecordClasses {
    std::span<const UnionCase> Cases;
};

}  // namespace

bool PlainFeatureData::TryConvert(ValueRef target) const {
    try {
        ReadJson(Value, target);
        return true;
    } catch (const JsonException&) {
        return false;
    }
}

void UseFeatureRecordClasses(std::span<const UnionCase> cases) {
    PerRun<FeatureRecordClasses>().Cases = cases;
}

}  // namespace brim::progress

namespace brim::engine {

std::span<const UnionCase> ShapeFor<std::shared_ptr<progress::IFeatureData>>::Cases() const {
    const auto cases = PerRun<progress::FeatureRecordClasses>().Cases;
    if (cases.empty()) {
        std::fputs(
            "A feature's record was read or written before its classes were installed "
            "(progress::UseFeatureRecordClasses)\n",
            stderr);
        std::abort();
    }
    return cases;
}

std::string_view ShapeFor<std::shared_ptr<progress::IFeatureData>>::UnionName() const {
    return "Brimvale.Core.Feature.IFeatureData";
}

}  // namespace brim::engine
