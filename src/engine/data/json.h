#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/data/shape.h"

// Records to JSON and back. Any thread may use it.
namespace brim::engine {

// Says where the trouble is and never quotes the text, which may hold secrets.
struct JsonException : Exception {
    using Exception::Exception;
};

struct JsonOptions {
    bool Indented = false;

    // A pattern for DateTime::ToString, read back to the same clock reading. Empty means ISO 8601.
    std::string_view DateFormat;

    // For files that we write by hand: every field that is not nullable must be there, and no other.
    bool Strict = false;

    // The record in a union carries its class in "$type". Otherwise it is written bare and read as plain JSON.
    bool TypeNames = false;

    // Reading adds to the lists and maps that a record starts with, in place of replacing them.
    bool KeepsItems = false;
};

Json ParseJson(std::string_view text);
std::string DumpJson(const Json& json, bool indented = false);

Json WriteJson(ValueRef value, const JsonOptions& options = {});

// Names match whatever their case. Unknown members are skipped, and missing ones keep their value.
void ReadJson(const Json& json, ValueRef target, const JsonOptions& options = {});

// `sizeHint` is the length the text is likely to have, such as that of the last one written of the value: room is made
// for it at once, and the text does not grow in steps.
std::string WriteJsonText(ValueRef value, const JsonOptions& options = {}, std::size_t sizeHint = 0);
void ReadJsonText(std::string_view text, ValueRef target, const JsonOptions& options = {});

template <class T>
std::string ToJsonText(const T& value, const JsonOptions& options = {}) {
    return WriteJsonText(ValueRef::To(value), options);
}

template <class T>
T FromJsonText(std::string_view text, const JsonOptions& options = {}) {
    T value{};
    ReadJsonText(text, ValueRef::To(value), options);
    return value;
}

template <class T>
T FromJson(const Json& json, const JsonOptions& options = {}) {
    T value{};
    ReadJson(json, ValueRef::To(value), options);
    return value;
}

}  // namespace brim::engine
