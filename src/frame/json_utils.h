#pragma once

#include "engine/async/background.h"
#include "engine/data/json.h"

namespace brim::frame {

// JSON for stored and downloaded data: indented, with type names. Failures are logged and never thrown.
// Any thread may use it.
class JsonUtils {
public:
    // T() when the text is empty or unreadable: ask for an optional or a shared_ptr to tell.
    template <class T>
    static T DeserializeJson(std::string_view json) {
        T value{};
        return TryDeserialize(json, ValueRef::To(value)) ? value : T{};
    }

    template <class T>
    static T DeserializeJson(std::span<const std::uint8_t> utf8) {
        return DeserializeJson<T>(std::string(utf8.begin(), utf8.end()));
    }

    // Empty when there is no object, or it cannot be written.
    template <class T>
    static std::string SerializeObject(const T& value) {
        return Serialize(ValueRef::To(value));
    }

    static bool TryDeserialize(std::string_view json, ValueRef target);
    static std::string Serialize(ValueRef value) { return Serialize(value, 0); }
    // `sizeHint` as for WriteJsonText.
    static std::string Serialize(ValueRef value, std::size_t sizeHint);
};

// JSON for static data: on one line, dates by their clock reading. Failures go to the console.
class JsonUtil {
public:
    static constexpr JsonOptions kStaticData{.DateFormat = "yyyy-MM-ddTHH:mm:ss.fffZ", .KeepsItems = true};

    template <class T>
    static T Deserialize(std::string_view text) {
        T value{};
        return TryDeserialize(text, ValueRef::To(value), kStaticData) ? value : T{};
    }

    // For a type known only at run time. Dates are read as ISO 8601.
    static bool Deserialize(std::string_view text, ValueRef target) {
        return TryDeserialize(text, target, {.KeepsItems = true});
    }

    template <class T>
    static std::optional<std::string> Serialize(const T& value) {
        return TrySerialize(ValueRef::To(value));
    }

    // Throws JsonException.
    template <class T>
    static void PopulateObject(std::string_view text, T& target) {
        ReadJsonText(text, ValueRef::To(target), kStaticData);
    }

    // An object or an array, well formed.
    static bool IsValidJson(std::string_view text);

    // On a worker thread. The task ends on the main thread: with the value, the error, or a TimeoutException.
    template <class T>
    static Task<T> DeserializeAsync(std::string text) {
        return InTime(RunInBackground([text = std::move(text)] { return FromJsonText<T>(text, kStaticData); }));
    }

    template <class T>
    static Task<std::string> SerializeAsync(T value) {
        return InTime(RunInBackground([value = std::move(value)] { return ToJsonText(value); }));
    }

private:
    static bool TryDeserialize(std::string_view text, ValueRef target, const JsonOptions& options);
    static std::optional<std::string> TrySerialize(ValueRef value);
    static Task<> TimeLimit();

    template <class T>
    static Task<T> InTime(Task<T> work) {
        co_await WhenAny({work, TimeLimit()});
        if (work.IsPending()) {
            throw TimeoutException("The JSON task timed out.");
        }
        co_return work.Result();
    }
};

}  // namespace brim::frame
