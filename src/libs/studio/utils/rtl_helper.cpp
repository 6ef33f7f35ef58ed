#include "libs/studio/utils/rtl_helper.h"

#include <utility>

namespace brim::libs {

std::u16string RTLHelper::ReverseIfRTL(std::u16string input) {
    if (input.empty() || !IsRTLChar(input.front())) {
        return input;
    }
    // The halves of a surrogate pair are swapped first, so that they come out in order.
    for (std::size_t i = 0; i + 1 < input.size(); ++i) {
        if ((input[i] & 0xFC00) == 0xD800) {
            std::swap(input[i], input[i + 1]);
            ++i;
        }
    }
    return {input.rbegin(), input.rend()};
}

}  // namespace brim::libs
