#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brim::fuzz {

// One way in for bytes from outside the game. Whatever it is given, it may throw one of our errors and no more.
struct Reader {
    std::string_view Name;
    std::function<void(std::string_view bytes)> Read;

    // Inputs that it accepts, for a fuzzer to start from.
    std::function<std::vector<std::string>()> Samples;
};

const std::vector<Reader>& Readers();

}  // namespace brim::fuzz
