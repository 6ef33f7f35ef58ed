#include "net/secrets.h"

#include <algorithm>
#include <cctype>

namespace brim::net {
namespace {

// The tokens that open an account, and the identifiers of the device that registration sends: with those alone
// anyone could register as this device and take over its player.
constexpr std::string_view kSecretNames[] = {"logintoken",      "refreshtoken", "sessiontoken", "androidid",
                                             "idforadvertiser", "serialnumber", "guid"};
constexpr std::string_view kWebTokenStart = "eyJ";  // The Base64 of `{"`.
constexpr std::string_view kWebTokenLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.=";

// Where a secret lies in a text.
struct Span {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

bool StartsWithName(std::string_view text, std::string_view name) {
    return std::ranges::equal(text.substr(0, name.size()), name,
                              [](unsigned char letter, char lower) { return std::tolower(letter) == lower; });
}

// The value in `name": "value"` or `name=value`, given where the name ends.
Span ValueAfter(std::string_view text, std::size_t nameEnd) {
    const auto begin = std::min(text.find_first_not_of("\"'\\:= \t\r\n", nameEnd), text.size());
    const auto between = text.substr(nameEnd, begin - nameEnd);
    const auto separator = between.find_first_of(":=");
    if (separator == between.npos) {
        return {};
    }
    const auto quotes = std::ranges::count(between.substr(separator), '"');
    if (quotes > 1) {
        return {};  // An empty text.
    }
    return {begin, std::min(text.find_first_of(quotes == 1 ? "\"" : "&,}\"' \r\n", begin), text.size())};
}

Span SecretAtStart(std::string_view text) {
    if (text.starts_with(kWebTokenStart)) {
        return {0, std::min(text.find_first_not_of(kWebTokenLetters), text.size())};
    }
    for (const auto name : kSecretNames) {
        if (StartsWithName(text, name)) {
            return ValueAfter(text, name.size());
        }
    }
    return {};
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked;
    while (!text.empty()) {
        const auto secret = SecretAtStart(text);
        if (secret.End > secret.Begin) {
            masked.append(text.substr(0, secret.Begin)).append("***");
            text.remove_prefix(secret.End);
        } else {
            masked += text.front();
            text.remove_prefix(1);
        }
    }
    return masked;
}

}  // namespace brim::net
