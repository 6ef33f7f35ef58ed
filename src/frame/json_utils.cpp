/*
 * Wraps the engine's JSON reader and writer so that a failure comes back as false, an empty string
 * or an empty optional instead of an exception. JsonUtils reports through the logger, JsonUtil
 * through the console. The templates in the header turn typed values into a ValueRef and end up
 * here.
 */
#include "frame/json_utils.h"

#include "engine/core/console.h"
#include "engine/time/timer.h"
#include "frame/logging/logger.h"

namespace brim::frame {

namespace {

const auto Log = LogManager::GetLogger("JsonUtils");

constexpr JsonOptions kStoredData{.Indented = true, .TypeNames = true, .KeepsItems = true};
constexpr auto kAsyncTimeLimit = TimeSpan::FromSeconds(10);

}  // namespace

// On false the target may hold anything, which is why DeserializeJson then returns a new T{} and
// not the value it passed in.
bool JsonUtils::TryDeserialize(std::string_view json, ValueRef target) {
    if (json.empty()) {
        Log.Error("Input json cannot be empty=");
        return false;
    }
    try {
        ReadJsonText(json, target, kStoredData);
        return true;
    } catch (const std::exception& error) {
        // The text may be the stored login tokens, so only its length is told.
        Log.Error(fmt::format("Incorrect input json=({} bytes)\n {}", json.size(), error.what()),
                  std::current_exception());
        return false;
    }
}

std::string JsonUtils::Serialize(ValueRef value, std::size_t sizeHint) {
    if (value.IsNull()) {
        Log.Error("Incorrect input object ");
        return {};
    }
    try {
        return WriteJsonText(value, kStoredData, sizeHint);
    } catch (const std::exception& error) {
        Log.Error(fmt::format("Incorrect input object\n  {}", error.what()), std::current_exception());
        return {};
    }
}

bool JsonUtil::TryDeserialize(std::string_view text, ValueRef target, const JsonOptions& options) {
    try {
        ReadJsonText(text, target, options);
        return true;
    } catch (const std::exception&) {
        console::Error(fmt::format("({} bytes of JSON)\n\n{}", text.size(), Describe(std::current_exception())));
        return false;
    }
}

std::optional<std::string> JsonUtil::TrySerialize(ValueRef value) {
    try {
        return WriteJsonText(value, kStaticData);
    } catch (const std::exception&) {
        console::Error(fmt::format("(an object for JSON)\n\n{}", Describe(std::current_exception())));
        return std::nullopt;
    }
}

bool JsonUtil::IsValidJson(std::string_view text) {
    try {
        // Scalars are valid JSON too, but are refused here: "[1]" gives true, "1" gives false.
        return ParseJson(text).is_structured();
    } catch (const JsonException&) {
        return false;
    }
}

Task<> JsonUtil::TimeLimit() {
    // InTime races this delay against the work, and throws TimeoutException if the work is still
    // pending after 10 seconds.
    return Delay(kAsyncTimeLimit);
}

}  // namespace brim::frame
