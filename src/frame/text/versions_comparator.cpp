/*
 * Reduces each version to its list of integers without trailing zeros, then decides by the first
 * place where the two lists differ.
 */
#include "frame/text/versions_comparator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/errors.h"

namespace brim::frame {
namespace {

std::vector<int> NumbersOf(std::string_view version) {
    std::vector<int> numbers;
    // The added dot closes the last piece, so an empty text or a trailing dot yields an empty
    // piece, which is refused below.
    std::istringstream pieces(std::string(version) + '.');
    for (std::string piece; std::getline(pieces, piece, '.');) {
        std::istringstream digits(piece);
        if (!(digits >> numbers.emplace_back()) || !(digits >> std::ws).eof()) {
            throw FormatException("'" + std::string(version) + "' is not a version");
        }
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

}  // namespace

int VersionsComparator::Compare(std::string_view first, std::string_view second) {
    const auto left = NumbersOf(first);
    const auto right = NumbersOf(second);
    const auto [a, b] = std::ranges::mismatch(left, right);
    // Subtracting in 64 bits cannot overflow: "1.9" against "1.10" gives 9 - 10 = -1. When one
    // list begins the other, the longer counts as newer.
    const auto difference =
        a != left.end() && b != right.end() ? std::int64_t{*a} - *b : std::ssize(left) - std::ssize(right);
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(difference, Limits::min(), Limits::max()));
}

}  // namespace brim::frame
