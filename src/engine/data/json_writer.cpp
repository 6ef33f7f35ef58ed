/*
 * Writes typed values as JSON in two ways that must agree. Write builds a tree, which DumpJson can
 * print; TextWriter appends the text directly and is what WriteJsonText uses. Both walk the value
 * by the kind of its shape and share the helpers for floats, time spans and enums, so a change to
 * how a kind is written has to be made on both sides. TextWriter turns to the tree's own printer
 * for raw JSON, numbers that are not finite, text that is not UTF-8 and unions without a class. It
 * can also reuse text kept from an earlier write.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "engine/data/union_shape.h"

namespace brim::engine {
namespace {

// JSON has no form for NaN or the infinities, so they become texts, which the reader takes back
// for a float or a double.
Json Number(double value) {
    if (std::isfinite(value)) {
        return value;
    }
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Through its shortest text, so that 0.1f is written as 0.1. A whole number below 2^24 is that text already.
double Widened(float value) {
    if (std::fabs(value) < 16'777'216.0f && value == std::trunc(value)) {
        return value;
    }
    std::array<char, 32> text{};
    // Cast directly, 0.1f would become 0.10000000149011612; its shortest text "0.1", read as a
    // double, gives 0.1. The "nan" and "inf" that fmt writes are read back by from_chars, so such
    // values come through as they are.
    const auto end = fmt::format_to_n(text.data(), text.size() - 1, "{}", value).out;
    double widened = 0;
    std::from_chars(text.data(), end, widened);
    return widened;
}

// The bytes that a JSON string holds as they are; the others are escaped, or begin a longer UTF-8 sequence.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte) {
        // 0x7F counts as plain, because the tree's dump escapes it only when asked for pure ASCII.
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

// A line break and the deepest indent that is written in one go.
constexpr auto kLineBreak = [] {
    // One line break and 128 spaces, enough for 64 levels of two spaces.
    std::array<char, 129> text{};
    text.fill(' ');
    text[0] = '\n';
    return text;
}();

Json Number(float value) {
    return Number(Widened(value));
}

// Formats the length without its sign and puts the sign once in front, in the form that the
// reader's pattern accepts: 26 and a half hours give "1.02:30:00". Days and fraction are left out
// when zero, and the fraction is padded to seven digits, since without the zeros it would read as
// a larger one.
std::string SpanText(TimeSpan span) {
    const auto length = span < TimeSpan() ? -span : span;
    const auto fraction = length.Ticks() % TimeSpan::kTicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < TimeSpan() ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

// The mirror of the reader's ReadEnum: an int's worth of bytes is copied out, so the enum must
// have that size.
int EnumNumber(ValueRef value) {
    int number = 0;
    std::memcpy(&number, value.Address, sizeof number);
    return number;
}

// Empty when the enumerator is written as its number.
std::optional<std::string_view> EnumName(ValueRef value, bool byName) {
    for (const auto& entry : value.Type->Names()) {
        // When two names share a number, the first in the list is written.
        if (byName && entry.Value == EnumNumber(value)) {
            return entry.Name;
        }
    }
    return std::nullopt;
}

Json Enumerator(ValueRef value, bool byName) {
    const auto name = EnumName(value, byName);
    return name ? Json(*name) : Json(EnumNumber(value));
}

// Declared ahead, as it and the writers of maps, records and unions call one another.
Json Write(ValueRef value, const JsonOptions& options, bool enumByName);

Json WriteMap(ValueRef map, const JsonOptions& options, bool enumByName) {
    auto json = Json::object();
    map.Type->ForEachEntry(map.Address, [&](ValueRef key, ValueRef item) {
        // JSON keys must be texts, so an enum key goes by its name whatever the field says, and a
        // key that is written as a number becomes its digits: 7 gives "7".
        const auto name = Write(key, options, true);
        json[name.is_string() ? name.get<std::string>() : name.dump()] = Write(item, options, enumByName);
    });
    return json;
}

Json WriteRecord(ValueRef record, const JsonOptions& options) {
    auto json = Json::object();
    for (const auto& field : record.Type->FieldsOf(record.Address)) {
        auto member = Write(field.Value, options, field.EnumByName);
        // A null is left out only where the field asks for it; elsewhere the member stays and says
        // null.
        if (!member.is_null() || !field.OmitsNull) {
            json[std::string(field.Name)] = std::move(member);
        }
    }
    return json;
}

// If nothing is held, the callback does not run and the result stays null. Otherwise the class
// name is set first, and update merges the record's members into the same object.
Json WriteUnion(ValueRef value, const JsonOptions& options) {
    Json json;
    value.Type->ForHeld(value.Address, [&](const UnionCase* held, ValueRef record) {
        if (held && options.TypeNames) {
            json[kTypeMember] = held->TypeName;
        }
        json.update(Write(record, options, false));
    });
    return json;
}

// The flag enumByName passes through nullables, lists and maps to what they hold, so a list of
// enums follows its field. A record starts afresh, with each of its fields bringing its own flag.
Json Write(ValueRef value, const JsonOptions& options, bool enumByName) {
    Json json;
    switch (value.Type->Kind) {
        case ShapeKind::Bool: return value.As<bool>();
        case ShapeKind::Int32: return value.As<std::int32_t>();
        case ShapeKind::UInt32: return value.As<std::uint32_t>();
        case ShapeKind::Int64: return value.As<std::int64_t>();
        case ShapeKind::Float: return Number(value.As<float>());
        case ShapeKind::Double: return Number(value.As<double>());
        case ShapeKind::String: return value.As<std::string>();
        case ShapeKind::Text: return value.Type->TextOf(value.Address);
        case ShapeKind::Span: return SpanText(value.As<TimeSpan>());
        case ShapeKind::Enum: return Enumerator(value, enumByName);
        case ShapeKind::RawJson: return value.As<Json>();
        case ShapeKind::Map: return WriteMap(value, options, enumByName);
        case ShapeKind::Record: return WriteRecord(value, options);
        case ShapeKind::Union: return WriteUnion(value, options);
        case ShapeKind::Date:
            return options.DateFormat.empty() ? value.As<DateTime>().ToIsoString()
                                              : value.As<DateTime>().ToString(options.DateFormat);
        // With nothing held the callback does not run, and json is still the null it began as.
        case ShapeKind::Nullable:
            value.Type->ForEach(value.Address, [&](ValueRef held) { json = Write(held, options, enumByName); });
            break;
        case ShapeKind::List:
            json = Json::array();
            value.Type->ForEach(value.Address,
                                [&](ValueRef item) { json.push_back(Write(item, options, enumByName)); });
            break;
    }
    return json;
}

using nlohmann::detail::error_handler_t;

// Writes the text that DumpJson(WriteJson(value)) gives, straight from the fields, without a tree of the value.
// What the tree would do in a rare way, a union read as plain JSON, still goes through it. Each field of a record is
// taken to have a name of its own, which the tree would write once.
class TextWriter {
public:
    TextWriter(const JsonOptions& options, std::string& text) : _options(options), _text(text) {}

    // The counterpart of Write, kind by kind. Whatever it appends must equal the dump of what
    // Write returns, or texts written by the two ways would differ.
    void Value(ValueRef value, bool enumByName) {
        switch (value.Type->Kind) {
            case ShapeKind::Bool: _text += value.As<bool>() ? "true" : "false"; break;
            case ShapeKind::Int32: Integer(value.As<std::int32_t>()); break;
            case ShapeKind::UInt32: Integer(value.As<std::uint32_t>()); break;
            case ShapeKind::Int64: Integer(value.As<std::int64_t>()); break;
            case ShapeKind::Float: Real(Widened(value.As<float>())); break;
            case ShapeKind::Double: Real(value.As<double>()); break;
            case ShapeKind::String: String(value.As<std::string>()); break;
            case ShapeKind::Text: String(value.Type->TextOf(value.Address)); break;
            case ShapeKind::Span: String(SpanText(value.As<TimeSpan>())); break;
            case ShapeKind::Date:
                String(_options.DateFormat.empty() ? value.As<DateTime>().ToIsoString()
                                                   : value.As<DateTime>().ToString(_options.DateFormat));
                break;
            case ShapeKind::Enum: {
                const auto name = EnumName(value, enumByName);
                name ? String(*name) : Integer(EnumNumber(value));
                break;
            }
            case ShapeKind::RawJson: Tree(value.As<Json>()); break;
            case ShapeKind::Map: Map(value, enumByName); break;
            case ShapeKind::Record:
                // A record that keeps its own text is served from that; the last argument tells
                // Kept that it is dealing with the record itself.
                if (auto* own = value.Type->OwnText(value.Address)) {
                    Kept(*own, value, enumByName, true);
                } else {
                    Record(value);
                }
                break;
            case ShapeKind::Union: Union(value); break;
            case ShapeKind::Nullable: {
                bool held = false;
                value.Type->ForEach(value.Address, [&](ValueRef item) {
                    held = true;
                    Value(item, enumByName);
                });
                if (!held) {
                    _text += "null";
                }
                break;
            }
            case ShapeKind::List: {
                // The count is shared by Item, which puts a comma before all but the first, and
                // Close, which breaks the line only if there was an item. An empty list is "[]"
                // even when indented.
                std::size_t count = 0;
                Open('[');
                value.Type->ForEach(value.Address, [&](ValueRef item) {
                    Item(count);
                    Value(item, enumByName);
                });
                Close(']', count);
                break;
            }
        }
    }

private:
    // What Write gives null for, and so what a field that omits null leaves out.
    static bool WritesNull(ValueRef value) {
        // Must agree with Write, as Members asks it before writing. It looks into nested
        // nullables, so one that holds an empty one counts as null too.
        bool isNull = true;
        switch (value.Type->Kind) {
            case ShapeKind::RawJson: return value.As<Json>().is_null();
            case ShapeKind::Nullable:
                value.Type->ForEach(value.Address, [&](ValueRef held) { isNull = WritesNull(held); });
                return isNull;
            case ShapeKind::Union:
                value.Type->ForHeld(value.Address, [&](const UnionCase*, ValueRef) { isNull = false; });
                return isNull;
            default: return false;
        }
    }

    void Record(ValueRef record) {
        std::size_t count = 0;
        Open('{');
        Members(record, count);
        Close('}', count);
    }

    // Apart from Record, so that Union can write the class name and then the members within the
    // same braces.
    void Members(ValueRef record, std::size_t& count) {
        for (const auto& field : record.Type->FieldsOf(record.Address)) {
            // Asked before the name is written, since the text only grows and a name could not be
            // taken back. The tree can write the value first and then decide.
            if (!field.OmitsNull || !WritesNull(field.Value)) {
                Member(count, field.Name);
                if (field.Kept) {
                    Kept(*field.Kept, field.Value, field.EnumByName);
                } else {
                    Value(field.Value, field.EnumByName);
                }
            }
        }
    }

    // The same text as Value writes, taken from what was kept while the value is unchanged. A record's own text is
    // that of the record itself.
    void Kept(KeptText& kept, ValueRef value, bool enumByName, bool isOwn = false) {
        const auto& style = StyleHere(enumByName);
        // When this succeeds, the text is already appended and the value's fields are not walked
        // at all.
        if (kept.AppendTo(_text, value.Address, style)) {
            return;
        }
        // Marks where the value begins, so that only its own text is kept, without the field's
        // name before it.
        const auto start = _text.size();
        // For a record's own text it must call Record: Value would find the same own text, come
        // back here and recurse without end.
        isOwn ? Record(value) : Value(value, enumByName);
        kept.Keep(value.Address, style, _text.substr(start));
    }

    // What a kept text must have been written with to stand here. Made once for each depth, as the many records of a
    // collection ask at the same one.
    const std::string& StyleHere(bool enumByName) {
        // Two slots for each depth, the odd one for enums by name: depth 3 by name is slot 7.
        const auto at = 2 * static_cast<std::size_t>(_depth) + (enumByName ? 1 : 0);
        if (_styles.size() <= at) {
            _styles.resize(at + 1);
        }
        // Empty means not made yet, as a finished style begins with "json".
        if (_styles[at].empty()) {
            // Holds what changes the text of one and the same value. Depth is part of it because
            // nested lines carry their indent. Strict and KeepsItems are left out, as only reading
            // looks at them. An option added later that alters the output must be added here, or
            // text in the old style would be reused.
            _styles[at] = fmt::format("json {:d}{:d}{:d} {} {}", _options.Indented, _options.TypeNames, enumByName,
                                      _depth, _options.DateFormat);
        }
        return _styles[at];
    }

    void Map(ValueRef map, bool enumByName) {
        std::size_t count = 0;
        Open('{');
        map.Type->ForEachEntry(map.Address, [&](ValueRef key, ValueRef item) {
            // A text key needs no tree. Other keys go through Write, so that they come out just as
            // WriteMap has them.
            if (key.Type->Kind == ShapeKind::String) {
                Member(count, key.As<std::string>());
            } else {
                const auto name = Write(key, _options, true);
                Member(count, name.is_string() ? name.get<std::string>() : name.dump());
            }
            Value(item, enumByName);
        });
        Close('}', count);
    }

    void Union(ValueRef value) {
        bool held = false;
        value.Type->ForHeld(value.Address, [&](const UnionCase* chosen, ValueRef record) {
            held = true;
            // Without a class there is no description to walk the members by, so the whole union
            // goes through WriteUnion, which asks ForHeld again, and is printed at the current
            // depth.
            if (!chosen) {
                return Tree(WriteUnion(value, _options));
            }
            std::size_t count = 0;
            Open('{');
            if (_options.TypeNames) {
                Member(count, kTypeMember);
                String(chosen->TypeName);
            }
            Members(record, count);
            Close('}', count);
        });
        if (!held) {
            _text += "null";
        }
    }

    void Open(char bracket) {
        _text += bracket;
        // Raised before the first item, so that the items stand one level further in than the
        // bracket.
        ++_depth;
    }

    void Close(char bracket, std::size_t count) {
        // Lowered before the line break, so that the closing bracket lines up with the line that
        // opened it.
        --_depth;
        if (count > 0) {
            NewLine();
        }
        _text += bracket;
    }

    void NewLine() {
        if (!_options.Indented) {
            return;
        }
        // Depth 2 gives an indent of 4, and 5 characters are taken, as the line break is one of
        // them. An indent over 128 is longer than the prepared text and is built from its parts.
        if (const auto indent = Indent(); indent < kLineBreak.size()) {
            _text.append(kLineBreak.data(), indent + 1);
        } else {
            _text += '\n';
            _text.append(indent, ' ');
        }
    }

    // Starts an item in a list or an object. It must run before the value is written, and once for
    // each, for the commas and for Close to come out right.
    void Item(std::size_t& count) {
        if (count++ > 0) {
            _text += ',';
        }
        NewLine();
    }

    void Member(std::size_t& count, std::string_view name) {
        Item(count);
        String(name);
        _text += _options.Indented ? ": " : ":";
    }

    std::size_t Indent() const { return _options.Indented ? 2 * static_cast<std::size_t>(_depth) : 0; }

    template <class T>
    void Integer(T value) {
        // The longest case is the smallest 64-bit integer, with 20 characters, so the conversion
        // cannot run out of room.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        _text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    void Real(double value) {
        if (!std::isfinite(value)) {
            // Number turns the value into a text such as "NaN", and Tree adds the quotes.
            return Tree(Number(value));
        }
        std::array<char, 64> digits{};
        // The routine that the library's dump uses, so both ways give the same digits: 1.0 stays
        // "1.0", where std::to_chars would write "1". It adds no null, hence the length from the
        // end pointer.
        const auto* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
        _text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    // Escaped as the tree's dump does it, with text that is not UTF-8 left to the dump itself.
    void String(std::string_view text) {
        // Most text is ASCII with nothing to escape, such as every name of a field, and goes in as it is.
        if (std::ranges::all_of(text, [](char c) { return kPlainBytes[static_cast<unsigned char>(c)]; })) {
            _text += '"';
            _text += text;
            _text += '"';
            return;
        }
        // Past this check, bytes from 0x80 up can be copied as they are. The dump puts replacement
        // characters where the text is broken, and only it decides how many.
        if (!IsUtf8(text)) {
            return Tree(Json(text));
        }
        _text += '"';
        // The start of the stretch not yet copied. For a"b the quote at 1 copies "a" and moves the
        // start to 2, then its escape is added, and "b" follows after the loop.
        std::size_t plain = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c >= 0x20 && c != '"' && c != '\\') {
                continue;
            }
            _text += text.substr(plain, at - plain);
            plain = at + 1;
            switch (c) {
                case '"': _text += "\\\""; break;
                case '\\': _text += "\\\\"; break;
                case '\b': _text += "\\b"; break;
                case '\f': _text += "\\f"; break;
                case '\n': _text += "\\n"; break;
                case '\r': _text += "\\r"; break;
                case '\t': _text += "\\t"; break;
                default: fmt::format_to(std::back_inserter(_text), "\\u{:04x}", c); break;
            }
        }
        _text += text.substr(plain);
        _text += '"';
    }

    // Decodes each sequence in full, since a right pattern of lead and following bytes is not
    // enough: overlong forms, surrogates and points past 0x10FFFF are refused as well. An empty
    // text passes.
    static bool IsUtf8(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            if (lead < 0x80) {
                ++at;
                continue;
            }
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            // Below 0xC2 lie the continuation bytes and two leads that could only start overlong
            // forms; above 0xF4 the point would be too large. The last test catches a sequence cut
            // off by the end, before its bytes are read.
            if (lead < 0xC2 || lead > 0xF4 || at + length > text.size()) {
                return false;
            }
            // The mask leaves the lead's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
            // four. C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
            char32_t point = lead & (0x7F >> length);
            for (std::size_t next = 1; next < length; ++next) {
                const auto c = static_cast<unsigned char>(text[at + next]);
                if ((c & 0xC0) != 0x80) {
                    return false;
                }
                point = point << 6 | (c & 0x3F);
            }
            // The smallest point that needs each length, looked up by the length. E0 80 80 decodes
            // to 0, under the 0x800 of three bytes, and is refused as overlong.
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
                return false;
            }
            at += length;
        }
        return true;
    }

    // A value in the tree's own form, at the current depth.
    void Tree(const Json& json) {
        // The library's inner serializer is used because json.dump() starts at indent zero, while
        // this one can be told the indent at which the value stands. It appends to the same text
        // and replaces broken UTF-8 as DumpJson does.
        nlohmann::detail::serializer<Json> dump(nlohmann::detail::output_adapter<char>(_text), ' ',
                                                error_handler_t::replace);
        dump.dump(json, _options.Indented, false, 2, static_cast<unsigned>(Indent()));
    }

    const JsonOptions& _options;
    // The caller's string, which is only added to, so it has to outlive the writer.
    std::string& _text;
    // The number of brackets open now. Open and Close must come in pairs, or the indent and the
    // styles go wrong from there on.
    int _depth = 0;
    std::vector<std::string> _styles;  // By depth and by whether enums go by name.
};

}  // namespace

std::string DumpJson(const Json& json, bool indented) {
    // An indent of -1 puts everything on one line. With replace, text that is not UTF-8 gets
    // replacement characters, where the default would throw.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Json WriteJson(ValueRef value, const JsonOptions& options) {
    // An enum at the top has no field to ask for its name, so it is written as a number;
    // WriteJsonText passes the same flag.
    return Write(value, options, false);
}

std::string WriteJsonText(ValueRef value, const JsonOptions& options, std::size_t sizeHint) {
    std::string text;
    if (sizeHint > 0) {
        // With some room to spare, as a value seldom shrinks.
        text.reserve(sizeHint + sizeHint / 16 + 64);
    }
    TextWriter(options, text).Value(value, false);
    return text;
}

}  // namespace brim::engine
