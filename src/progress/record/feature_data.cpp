#include "progress/record/feature_data.h"

#include "engine/data/json.h"

namespace brim::progress {

bool PlainFeatureData::TryConvert(ValueRef target) const {
    try {
        ReadJson(Value, target);
        return true;
    } catch (const JsonException&) {
        return false;
    }
}

}  // namespace brim::progress

namespace brim::engine {

std::string_view ShapeFor<std::shared_ptr<progress::IFeatureData>>::UnionName() const {
    return "Brimvale.Core.Feature.IFeatureData";
}

}  // namespace brim::engine
