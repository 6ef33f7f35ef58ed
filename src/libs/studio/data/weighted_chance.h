#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "libs/studio/data/key_text.h"

namespace brim::libs {

// A result and how likely it is, relative to others.
template <class T>
class WeightedChance {
public:
    WeightedChance(float chance, T result) : _chance(chance), _result(std::move(result)) {
        if (chance <= 0) {
            throw Exception(
                fmt::format("Weighted chance has to be initialized with positive number! (Got {0})", chance));
        }
    }

    float Chance() const { return _chance; }
    const T& Result() const { return _result; }

    // The likelier comes first.
    int CompareTo(const WeightedChance& other) const { return (other._chance > _chance) - (other._chance < _chance); }

private:
    float _chance;
    T _result;
};

// Draws results in proportion to their chances.
template <class T>
class WeightedChanceGenerator {
public:
    WeightedChanceGenerator() = default;
    explicit WeightedChanceGenerator(int capacity) { _chances.reserve(capacity); }
    explicit WeightedChanceGenerator(const std::vector<WeightedChance<T>>& chances) {
        for (const auto& chance : chances) {
            AddChance(chance);
        }
    }

    int CountChances() const { return static_cast<int>(_chances.size()); }

    void AddChance(const WeightedChance<T>& chance) {
        if (!(chance.Chance() > 0)) {
            throw Exception("Received invalid chance item to add to weighted chance generator.");
        }
        const auto before = [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; };
        _chances.insert(std::upper_bound(_chances.begin(), _chances.end(), chance, before), chance);
    }

    void RemoveChance(const T& result) {
        const auto found = std::ranges::find(_chances, result, &WeightedChance<T>::Result);
        if (found == _chances.end()) {
            console::Warning(fmt::format(
                "Attempted to remove weighted chance {0}, but couldn't find it in existing weighted chances.",
                KeyText(result)));
        } else {
            _chances.erase(found);
        }
    }

    // A minimum passes over the likeliest results, as far as their chances add up to less than it.
    T GenerateWeightedResult(float minimumResult = 0) const {
        const float total = TotalChance();
        const float minimum = std::clamp(minimumResult, 0.0f, total);
        const float target = std::min(minimum + random::Value() * (total - minimum), total);
        float sum = 0;
        for (const auto& entry : _chances) {
            sum += entry.Chance();
            if (target <= sum) {
                return entry.Result();
            }
        }
        console::Error(fmt::format("Invalid weighted random result. {0} chances", CountChances()));
        throw Exception("Invalid weighted random result.");
    }

private:
    // Added up in the order of the draw, so that rounding cannot put a target past the last entry.
    float TotalChance() const {
        float total = 0;
        for (const auto& entry : _chances) {
            total += entry.Chance();
        }
        return total;
    }

    std::vector<WeightedChance<T>> _chances;
};

}  // namespace brim::libs
