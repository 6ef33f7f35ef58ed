/*
 * Shapes a share of time with glm's easing functions, which are defined only for shares from 0 to
 * 1.
 */
#include "engine/anim/ease.h"

#include <glm/gtx/easing.hpp>

namespace brim::engine::ease {

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return glm::quadraticEaseIn(t);
}

float OutQuad(float t) {
    return glm::quadraticEaseOut(t);
}

float InOutQuad(float t) {
    return glm::quadraticEaseInOut(t);
}

float OutCubic(float t) {
    return glm::cubicEaseOut(t);
}

float InOutCubic(float t) {
    return glm::cubicEaseInOut(t);
}

float OutExpo(float t) {
    return t < 1 ? glm::exponentialEaseOut(t) : 1;
}

float OutElastic(float t) {
    // The sine in the formula is not exactly zero at the end, so 1 is returned outright to land on
    // the target.
    return t < 1 ? glm::elasticEaseOut(t) : 1;
}

float InOutSine(float t) {
    return glm::sineEaseInOut(t);
}

float InBack(float t) {
    return t < 1 ? glm::backEaseIn(t) : 1;
}

float OutBack(float t) {
    return glm::backEaseOut(t);
}

float OutBounce(float t) {
    return t < 1 ? glm::bounceEaseOut(t) : 1;
}

float ThereAndBack(float t) {
    // A parabola: 0.25 gives 0.75, 0.5 gives the peak of 1, and both ends give 0.
    return 4 * t * (1 - t);
}

}  // namespace brim::engine::ease
