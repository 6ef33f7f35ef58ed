/*
 * Templates over standard ranges and maps, several of which build on each other: Contains asks
 * GetIndexOf, GetValueOrDefault asks GetValueOrNull, and the copying ones end in CreateList. Where
 * an empty range has no natural answer, IsNullOrEmpty is asked first, and the function then gives
 * a default or throws. Some walk their range more than once, so a range that can be read only once
 * does not suit them.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/type_name.h"

namespace brim::frame {
namespace ArgumentValidator {

// Gives the value back so that the check can stand inside an expression, such as a member
// initializer.
template <class TNullable>
TNullable AssertNotNull(TNullable value, const std::string& parameterName) {
    if (!value) {
        throw ArgumentNullException(parameterName);
    }
    return value;
}

}  // namespace ArgumentValidator

// Small operations on any range or map.
namespace CollectionExtensions {

template <class TRange>
using Item = std::ranges::range_value_t<TRange>;

// The action takes the item, or its index and the item.
template <std::ranges::range TRange, class TAction>
void ForEach(TRange&& items, TAction action) {
    [[maybe_unused]] int index = 0;
    for (auto&& item : items) {
        // Chosen at compile time. An action that accepts the item alone gets it alone, even if it
        // could also take an index; `index` then stays unused.
        if constexpr (std::is_invocable_v<TAction, decltype(item)>) {
            action(item);
        } else {
            action(index++, item);
        }
    }
}

template <class TCollection, std::ranges::range TRange>
void AddRange(TCollection& collection, TRange&& items) {
    // The inserter suits sequences, which grow at the end, as well as sets and maps, which take
    // the position as a hint and skip keys they already hold. `items` must not be the collection
    // itself, since growing it can invalidate the iterators being read.
    std::ranges::copy(items, std::inserter(collection, collection.end()));
}

// Takes a range, or an optional or pointer that may hold one.
template <class T>
bool IsNullOrEmpty(T&& items) {
    if constexpr (std::ranges::range<T>) {
        return std::ranges::begin(items) == std::ranges::end(items);
    } else {
        // Unwraps one layer and asks again, so an optional that holds an empty vector counts as
        // empty too.
        return !items || IsNullOrEmpty(*items);
    }
}

template <std::ranges::range TRange>
int GetLength(TRange&& items) {
    return static_cast<int>(std::ranges::distance(items));
}

// -1 when the item is not there.
template <std::ranges::range TRange, class T>
int GetIndexOf(TRange&& items, const T& item) {
    // With duplicates, the first one's index is given.
    const auto found = std::ranges::find(items, item);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

template <std::ranges::range TRange, class T>
bool Contains(TRange&& items, const T& item) {
    return GetIndexOf(items, item) >= 0;
}

template <std::ranges::range TRange>
std::vector<Item<TRange>> CreateList(TRange&& items) {
    std::vector<Item<TRange>> list;
    std::ranges::copy(items, std::back_inserter(list));
    return list;
}

// A map gives its key-value pairs.
template <std::ranges::range TRange>
auto CreateArray(TRange&& items) {
    return CreateList(items);
}

template <std::ranges::range TRange>
Item<TRange> GetFirstOrDefault(TRange&& items) {
    // The item type must be default-constructible. A caller cannot tell an empty range from one
    // that starts with the default: for integers, both give 0.
    return IsNullOrEmpty(items) ? Item<TRange>{} : *std::ranges::begin(items);
}

template <std::ranges::range TRange>
Item<TRange> GetElementAt(TRange&& items, int index) {
    // The bounded step stops at the end instead of running past it. With three items, index 3
    // lands on the end and throws; index -1 is raised to 0 for the step and then refused by its
    // own test.
    const auto found = std::ranges::next(std::ranges::begin(items), std::max(index, 0), std::ranges::end(items));
    if (index < 0 || found == std::ranges::end(items)) {
        throw ArgumentOutOfRangeException("index");
    }
    return *found;
}

template <class TMap, class TKey>
std::optional<typename TMap::mapped_type> GetValueOrNull(const TMap& map, const TKey& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

template <class TMap, class TKey>
typename TMap::mapped_type GetValueOrDefault(const TMap& map, const TKey& key) {
    return GetValueOrNull(map, key).value_or(typename TMap::mapped_type{});
}

template <std::ranges::range TRange>
int GetMaxValue(TRange&& numbers) {
    // std::ranges::max has no defined result for an empty range, so that case must be caught
    // first.
    if (IsNullOrEmpty(numbers)) {
        throw OperationCanceledException(fmt::format("No Elements in {0}", SimpleName(typeid(numbers))));
    }
    return std::ranges::max(numbers);
}

template <std::ranges::range TRange>
float GetAverage(TRange&& numbers) {
    if (IsNullOrEmpty(numbers)) {
        throw OperationCanceledException(fmt::format("No elements in {0}", SimpleName(typeid(numbers))));
    }
    // Summed in double, so that a long list of floats loses less to rounding; only the final sum
    // is narrowed.
    double sum = 0;
    for (const float number : numbers) {
        sum += number;
    }
    return static_cast<float>(sum) / static_cast<float>(GetLength(numbers));
}

template <std::ranges::range TRange>
std::vector<Item<TRange>> TakeLast(TRange&& items, int n) {
    if (n < 0) {
        throw ArgumentOutOfRangeException("n must be 0 or greater");
    }
    // Of five items, n = 2 drops three. An n beyond the length would make the difference negative,
    // so it is held at 0 and the whole range is copied.
    return CreateList(items | std::views::drop(std::max(GetLength(items) - n, 0)));
}

// Lazy: the element is held once, however often it is given out.
template <class T>
auto RepeatIterator(T element, int count) {
    // `count` must not be negative, as iota needs its bound to be reachable from 0. CreateSequence
    // checks this before it calls here.
    return std::views::iota(0, count) | std::views::transform([element = std::move(element)](int) { return element; });
}

template <class T>
auto CreateSequence(T element, int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeException("count");
    }
    return RepeatIterator(std::move(element), count);
}

// Each item draws a place and takes the first free one from there, so not all orders are equally likely.
template <std::ranges::range TRange>
std::vector<Item<TRange>> RandomShuffle(TRange&& items) {
    const int count = GetLength(items);
    // All places exist before any is filled, so the item type must be default-constructible, and
    // each place is then assigned once.
    std::vector<Item<TRange>> shuffled(count);
    std::vector<bool> taken(count);
    for (auto&& item : items) {
        int place = random::Range(0, count);
        // The search wraps round: with four places and place 3 taken, it goes on at 0. It must
        // end, because there are as many places as items and one is free for each item still to
        // come.
        while (taken[place]) {
            place = (place + 1) % count;
        }
        shuffled[place] = item;
        taken[place] = true;
    }
    return shuffled;
}

}  // namespace CollectionExtensions
}  // namespace brim::frame
