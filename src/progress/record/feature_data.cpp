/*
 * Keeps the run's list of feature record classes and hands it to the union shape that reads and
 * writes those records. The list has to be installed first, and both a clash in it and a lookup
 * before it is there end the program.
 */
#include "progress/record/feature_data.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/per_run.h"
#include "engine/data/json.h"

namespace brim::progress {
namespace {

// The span does not own its cases: the array behind it must outlive every read and write of a
// record.
struct FeatureRecordClasses {
    std::span<const UnionCase> Cases;
};

}  // namespace

// On false the target may be partly filled, which is why GetFeatureData() then starts another
// fresh record.
bool PlainFeatureData::TryConvert(ValueRef target) const {
    try {
        ReadJson(Value, target);
        return true;
    } catch (const JsonException&) {
        return false;
    }
}

// Two records under one key or one name would each read the other's saves as their own, so the list is refused.
void UseFeatureRecordClasses(std::span<const UnionCase> cases) {
    for (auto each = cases.begin(); each != cases.end(); ++each) {
        // Stopping at each compares every pair once: for three cases, 1 with 0, then 2 with 0 and
        // 1.
        for (auto other = cases.begin(); other != each; ++other) {
            if (other->Key == each->Key || other->TypeName == each->TypeName || *other->Class == *each->Class) {
                std::fprintf(stderr, "The feature records %d \"%.*s\" and %d \"%.*s\" share a key, a name or a class\n",
                             other->Key, static_cast<int>(other->TypeName.size()), other->TypeName.data(), each->Key,
                             static_cast<int>(each->TypeName.size()), each->TypeName.data());
                std::abort();
            }
        }
    }
    PerRun<FeatureRecordClasses>().Cases = cases;
}

}  // namespace brim::progress

namespace brim::engine {

std::span<const UnionCase> ShapeFor<std::shared_ptr<progress::IFeatureData>>::Cases() const {
    const auto cases = PerRun<progress::FeatureRecordClasses>().Cases;
    // An installed but empty list counts as not installed.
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
