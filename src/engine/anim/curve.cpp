/*
 * Finds the keys on either side of a time by binary search and joins them with a cubic Hermite
 * curve.
 */
#include "engine/anim/curve.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace brim::engine {

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    // The first key strictly later than the time, so of two keys at the same time the last becomes
    // `from` and the span is never zero.
    const auto to = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (to == Keys.begin() || to == Keys.end()) {
        return to == Keys.begin() ? to->Value : Keys.back().Value;
    }
    const auto from = std::prev(to);
    const float span = to->Time - from->Time;
    // Slopes are per second but the curve runs on a share from 0 to 1, so each is multiplied by
    // the span.
    return glm::hermite(Vec2(from->Value), Vec2(from->OutSlope * span), Vec2(to->Value), Vec2(to->InSlope * span),
                        (time - from->Time) / span)
        .x;
}

}  // namespace brim::engine
