/*
 * Converts texts to Base64 and back, to colours and to numbers, and joins paths. A colour that
 * cannot be read comes back as nullopt, while the field readers throw through NumberOrThrow.
 */
#include "libs/studio/utils/extensions.h"

#include <charconv>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/data/codec.h"
#include "engine/ui/text_field.h"

namespace brim::libs {
namespace {

// Maps two hex digits to 0 to 1: "80" gives 128 / 255, about 0.502. One blank on either side is
// dropped, so " F" reads as 15. Parsing must reach the last character, or "1G" would pass as 1.
std::optional<float> ParseChannel(std::string_view pair) {
    pair.remove_prefix(pair.starts_with(' ') ? 1 : 0);
    pair.remove_suffix(pair.ends_with(' ') ? 1 : 0);
    std::uint8_t byte = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
    return error == std::errc() && end == pair.data() + pair.size() ? std::optional(byte / 255.0f) : std::nullopt;
}

template <class T>
T NumberOrThrow(std::optional<T> number) {
    return number ? *number : throw FormatException("The field's text is not a number of that kind.");
}

}  // namespace

std::string StringExtentions::EncodeTo64(std::string_view text) {
    return codec::ToBase64(text);
}

std::string StringExtentions::DecodeFrom64(std::string_view text) {
    return codec::FromBase64(text);
}

std::optional<Color> StringExtentions::ToRgbColor(std::string_view text) {
    // Seven characters hold all three pairs, which keeps the substr calls in range. "#FF8000"
    // gives 1, about 0.502 and 0.
    if (text.size() < 7) {
        return std::nullopt;
    }
    const auto red = ParseChannel(text.substr(1, 2));
    const auto green = ParseChannel(text.substr(3, 2));
    const auto blue = ParseChannel(text.substr(5, 2));
    return red && green && blue ? std::optional(Color{*red, *green, *blue}) : std::nullopt;
}

int RichInputFieldExtensions::GetTextAsInt(const ui::TextField& field) {
    return NumberOrThrow(ParseInt(field.Text()));
}

float RichInputFieldExtensions::GetTextAsFloat(const ui::TextField& field) {
    return static_cast<float>(NumberOrThrow(ParseDouble(field.Text())));
}

std::optional<std::string> PathUtil::Combine(const std::vector<std::string>& parts) {
    std::filesystem::path path;
    for (const auto& part : parts) {
        // Appending an empty part would leave a separator at the end, as in "a/".
        if (!part.empty()) {
            path /= part;
        }
    }
    // No parts at all give nullopt, but a list of empty parts gives an empty text.
    return parts.empty() ? std::nullopt : std::optional(path.string());
}

void LoggerUtils::SafeLog(frame::IMurraLogger* logger, const std::string& message, frame::LogLevelType level,
                          const std::vector<std::string>& parameters) {
    if (logger) {
        logger->Log(message, level, parameters);
    }
}

}  // namespace brim::libs
