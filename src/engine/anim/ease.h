#pragma once

#include <functional>

#include "engine/core/core.h"

namespace brim::engine {

// Maps the share of time gone to the share of the way done. A Curve is one too.
using Ease = std::function<float(float)>;

namespace ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutCubic(float t);
float InOutCubic(float t);
float OutExpo(float t);
float OutElastic(float t);
float InOutSine(float t);
float InBack(float t);
float OutBack(float t);
float OutBounce(float t);

// Out to 1 and back to 0.
float ThereAndBack(float t);

}  // namespace ease
}  // namespace brim::engine
