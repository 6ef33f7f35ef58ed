#include "engine/core/random.h"

#include <random>

#include "engine/core/per_run.h"

// The standard fixes the generator's output but not the distributions', so the ranges are cut here.
namespace brim::engine::random {

void Seed(std::uint32_t seed) {
    PerRun<std::mt19937>().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(PerRun<std::mt19937>()() * span >> 32));
}

float Range(float min, float max) {
    const double unit = static_cast<double>(PerRun<std::mt19937>()()) / std::mt19937::max();
    return static_cast<float>(min + (double{max} - min) * unit);
}

}  // namespace brim::engine::random
