#pragma once

#include <any>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/text/number_format.h"
#include "frame/tools/murra_log.h"

namespace brim::engine::ui {
class TextField;
}

// Small operations on callbacks, collections and texts.
namespace brim::libs {
namespace ActionExtentions {

// Safe against an empty action only: an error reaches the caller.
template <class... TParameters, class... TArgs>
void SafeInvoke(const std::function<void(TParameters...)>& action, TArgs&&... args) {
    if (action) {
        action(std::forward<TArgs>(args)...);
    }
}

}  // namespace ActionExtentions

struct EventArgs {};

namespace EventHandlerExtensions {

template <class TArgs>
void SafeInvoke(const std::function<void(const Object*, const TArgs&)>& handler, const Object* sender,
                const TArgs& args = {}) {
    ActionExtentions::SafeInvoke(handler, sender, args);
}

}  // namespace EventHandlerExtensions

namespace DictionaryExtentions {

// In a map to std::any, turns every float into a 64-bit integer, whatever the name suggests.
template <class TMap>
void FloatsToDoubles(TMap& map) {
    for (auto& [key, value] : map) {
        if (const auto* number = std::any_cast<float>(&value)) {
            value = TruncateToInt64(*number);
        }
    }
}

}  // namespace DictionaryExtentions

// Where there is no such element, each gives the default of the element's type.
namespace ListExtensions {

template <class TList>
std::ranges::range_value_t<TList> GetFirst(const TList& list) {
    return std::empty(list) ? std::ranges::range_value_t<TList>{} : list[0];
}

template <class TList>
std::ranges::range_value_t<TList> GetLast(const TList& list) {
    return std::empty(list) ? std::ranges::range_value_t<TList>{} : list[std::size(list) - 1];
}

template <class TList>
std::ranges::range_value_t<TList> GetRandom(const TList& list) {
    return std::empty(list) ? std::ranges::range_value_t<TList>{}
                            : list[random::Range(0, static_cast<int>(std::size(list)))];
}

template <class T>
T PopAt(std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        return {};
    }
    T element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

template <class T>
T PopFirst(std::vector<T>& list) {
    return PopAt(list, 0);
}

template <class T>
T PopLast(std::vector<T>& list) {
    return PopAt(list, static_cast<int>(list.size()) - 1);
}

template <class T>
T PopRandom(std::vector<T>& list) {
    return PopAt(list, random::Range(0, static_cast<int>(list.size())));
}

}  // namespace ListExtensions

namespace StringExtentions {

std::string EncodeTo64(std::string_view text);
std::string DecodeFrom64(std::string_view text);

// From "#RRGGBB". Neither the first character nor any after the seventh is looked at.
std::optional<Color> ToRgbColor(std::string_view text);

}  // namespace StringExtentions

// Both throw FormatException.
namespace RichInputFieldExtensions {
int GetTextAsInt(const ui::TextField& field);
float GetTextAsFloat(const ui::TextField& field);
}  // namespace RichInputFieldExtensions

namespace PathUtil {

// A rooted part replaces what came before it.
std::optional<std::string> Combine(const std::vector<std::string>& parts);

}  // namespace PathUtil

namespace LoggerUtils {

void SafeLog(frame::IMurraLogger* logger, const std::string& message, frame::LogLevelType level,
             const std::vector<std::string>& parameters = {});

}  // namespace LoggerUtils
}  // namespace brim::libs
