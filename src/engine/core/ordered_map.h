#pragma once

#include <nlohmann/ordered_map.hpp>

#include "engine/core/core.h"

namespace brim::engine {

// A map that keeps insertion order, for whatever is saved, sent or walked. It is a vector underneath:
// look-ups are linear, and an insertion moves the values.
template <class TKey, class TValue>
using OrderedMap = nlohmann::ordered_map<TKey, TValue>;

// The value under a key of any kind of map, or null.
template <class TMap, class TKey>
auto* Find(TMap& map, const TKey& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace brim::engine
