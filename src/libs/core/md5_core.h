#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/data/codec.h"

// The MD5 digest of bytes or of text. Text is UTF-8 unless an encoding is given.
namespace brim::libs::MD5Core {

// Turns UTF-8 text into the bytes of another encoding.
using Encoding = std::function<std::string(std::string_view)>;

// Bytes or text that may come as a pointer, which must not be null.
struct Input : std::string_view {
    Input(std::string_view bytes) : std::string_view(bytes) {}
    Input(const std::string& bytes) : std::string_view(bytes) {}
    Input(const char* text)
        : std::string_view(text ? text : throw ArgumentNullException("Unable to calculate hash over null input data")) {
    }
};

// 16 bytes.
inline std::string GetHash(Input input) {
    return codec::Md5(input);
}

inline std::string GetHash(Input input, const Encoding& encoding) {
    if (!encoding) {
        throw ArgumentNullException(
            "Unable to calculate hash over a string without a default encoding. Consider using the GetHash(string) "
            "overload to use UTF8 Encoding");
    }
    return GetHash(encoding(input));
}

// "90-01-50-98-...".
inline std::string GetHashString(Input input) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : GetHash(input)) {
        text += {'-', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return text.substr(1);
}

inline std::string GetHashString(Input input, const Encoding& encoding) {
    if (!encoding) {
        throw ArgumentNullException(
            "Unable to calculate hash over a string without a default encoding. Consider using the "
            "GetHashString(string) overload to use UTF8 Encoding");
    }
    return GetHashString(encoding(input));
}

}  // namespace brim::libs::MD5Core
