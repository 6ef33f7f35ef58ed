#pragma once

#include <vector>

#include "engine/data/shape.h"

namespace brim::engine {

// A smooth line through keys in order of time, level before the first and after the last. It can serve as an Ease.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;

        void Fields(FieldList& fields) {
            fields("time", Time);
            fields("value", Value);
            fields("inSlope", InSlope);
            fields("outSlope", OutSlope);
        }
    };

    static Curve Linear(float from = 0, float to = 1) { return {{{0, from, 0, to - from}, {1, to, to - from, 0}}}; }

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    void Fields(FieldList& fields) { fields("keys", Keys); }

    std::vector<Key> Keys;
};

}  // namespace brim::engine
