/*
 * Fills typed values from a JSON tree, led by the shape that each target carries. ParseJson makes
 * the tree and limits its depth; Reader then walks tree and target together, with Read choosing by
 * kind and the readers of lists, maps, records and unions calling back into it. The path of steps
 * taken so far is kept only for error messages. A failure throws halfway, so a target may be left
 * partly filled.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "engine/data/union_shape.h"

namespace brim::engine {
namespace {

// Copying and printing a document recurse, so hostile nesting is refused at the door.
constexpr int kMaxDepth = 64;

// The letters go in as unsigned char, because std::tolower is undefined for negative values.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

class Reader {
public:
    explicit Reader(const JsonOptions& options) : _options(options) {}

    void Read(const Json& json, ValueRef target) {
        // Null empties what may be empty. For a number or a bool it falls through to that kind's
        // reader and is refused there, while raw JSON simply stores it.
        if (json.is_null() && MayBeNull(target.Type->Kind)) {
            target.Type->Reset(target.Address);
            return;
        }
        switch (target.Type->Kind) {
            case ShapeKind::Bool: target.As<bool>() = Bool(json); break;
            case ShapeKind::Int32: target.As<std::int32_t>() = Integer<std::int32_t>(json); break;
            case ShapeKind::UInt32: target.As<std::uint32_t>() = Integer<std::uint32_t>(json); break;
            case ShapeKind::Int64: target.As<std::int64_t>() = Integer<std::int64_t>(json); break;
            case ShapeKind::Float: target.As<float>() = static_cast<float>(Real(json)); break;
            case ShapeKind::Double: target.As<double>() = Real(json); break;
            case ShapeKind::String: target.As<std::string>() = Text(json); break;
            case ShapeKind::Date: target.As<DateTime>() = Date(json); break;
            case ShapeKind::Span: target.As<TimeSpan>() = Span(json); break;
            case ShapeKind::RawJson: target.As<Json>() = json; break;
            case ShapeKind::Enum: ReadEnum(json, target); break;
            case ShapeKind::Nullable: target.Type->Add(target.Address, [&](ValueRef held) { Read(json, held); }); break;
            case ShapeKind::List: ReadList(json, target); break;
            case ShapeKind::Map: ReadMap(json, target); break;
            case ShapeKind::Record: ReadRecord(json, target); break;
            case ShapeKind::Union: ReadUnion(json, target); break;
            case ShapeKind::Text: target.Type->ReadText(target.Address, Text(json)); break;
        }
    }

private:
    // In strict mode null stands only for a nullable or a union; otherwise it also resets texts,
    // lists, maps and records.
    bool MayBeNull(ShapeKind kind) const {
        using enum ShapeKind;
        return kind == Nullable || kind == Union ||
               (!_options.Strict && (kind == String || kind == List || kind == Map || kind == Record));
    }

    // Throws with the path joined by dots, as in "expected a number at 'items.0.price'". At the
    // top level the path is empty.
    void Expect(bool holds, std::string_view what) const {
        if (!holds) {
            throw JsonException(fmt::format("expected {} at '{}'", what, fmt::join(_path, ".")));
        }
    }

    // A throw leaves the step on the path, but the message is made by then, and ReadJson makes a
    // new reader for every call.
    void ReadAt(std::string step, const Json& json, ValueRef target) {
        _path.push_back(std::move(step));
        Read(json, target);
        _path.pop_back();
    }

    // Takes "true" and "false" in quotes and in any case, and numbers, where all but 0 are true. A
    // quoted "1" is refused.
    bool Bool(const Json& json) const {
        if (json.is_string() && (SameLetters(Text(json), "true") || SameLetters(Text(json), "false"))) {
            return SameLetters(Text(json), "true");
        }
        Expect(json.is_boolean() || json.is_number(), "true or false");
        return json.is_boolean() ? json.get<bool>() : Real(json) != 0;
    }

    // Servers quote their numbers now and then.
    double Real(const Json& json) const {
        if (json.is_number()) {
            return json.get<double>();
        }
        // What is neither number nor string becomes an empty text and is refused below. The end
        // pointer must reach the end of the text, so "12px" fails. strtod also takes "NaN" and
        // "Infinity", which is how the writer puts down such values.
        const auto text = json.is_string() ? Text(json) : "";
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        Expect(!text.empty() && end == text.c_str() + text.size(), "a number");
        return value;
    }

    template <class T>
    T Integer(const Json& json) const {
        // A quoted number is parsed as JSON without exceptions: "12" gives 12, while "abc" gives a
        // discarded value that is no number and fails the check.
        const auto number = json.is_string() ? Json::parse(Text(json), nullptr, false) : json;
        Expect(number.is_number(), "a whole number");
        if (number.is_number_float()) {
            // A fraction is rounded, with halves going to the even side by default: 2.5 gives 2
            // and 3.5 gives 4. The limit lies below 2^63, so the cast is defined, and the second
            // call checks the range of T.
            const double value = std::nearbyint(number.get<double>());
            Expect(std::abs(value) < 9e18, "a smaller number");
            return Integer<T>(static_cast<std::int64_t>(value));
        }
        // Compared in the signedness that the number was parsed with: 3000000000 fits an unsigned
        // 32-bit field but not a signed one, and -1 fits only signed ones.
        Expect(number.is_number_unsigned() ? std::in_range<T>(number.get<std::uint64_t>())
                                           : std::in_range<T>(number.get<std::int64_t>()),
               "a smaller number");
        return number.get<T>();
    }

    // Outside strict mode a bare number, bool or null is taken as its JSON text, so 12 reads as
    // "12". Lists and objects are refused in both modes.
    std::string Text(const Json& json) const {
        Expect(json.is_string() || (!_options.Strict && json.is_primitive()), "a text");
        return json.is_string() ? json.get<std::string>() : json.dump();
    }

    DateTime Date(const Json& json) const {
        const auto date = DateTime::Parse(Text(json));
        Expect(date.has_value(), "a date");
        return *date;
    }

    TimeSpan Span(const Json& json) const {
        // The groups are sign, days, hours, minutes, and seconds with their fraction.
        // "-1.02:30:00" is minus one day, two and a half hours; the sign covers the whole. Hours
        // are not held below 24, so "25:00:00" is read as 25 hours.
        static const std::regex kPattern(R"((-?)(?:(\d{1,7})\.)?(\d\d):(\d\d):(\d\d(?:\.\d{1,7})?))");
        const auto text = Text(json);
        std::smatch match;
        Expect(std::regex_match(text, match, kPattern), "a time span such as 1.02:30:00");
        const auto part = [&](int index) { return match[index].matched ? std::stod(match[index]) : 0.0; };
        const auto span = TimeSpan::FromDays(part(2)) + TimeSpan::FromHours(part(3)) + TimeSpan::FromMinutes(part(4)) +
                          TimeSpan::FromSeconds(part(5));
        return match[1].length() > 0 ? -span : span;
    }

    void ReadEnum(const Json& json, ValueRef target) const {
        const auto names = target.Type->Names();
        const auto named = std::ranges::find_if(
            names, [&](const EnumEntry& entry) { return json.is_string() && SameLetters(entry.Name, Text(json)); });
        // A text that matches no name is tried as a quoted number, and refused if it is none. A
        // number is taken even if no enumerator has it.
        const int number = named != names.end() ? named->Value : Integer<int>(json);
        // Copied as the bytes of an int, so an enum described this way must have the size of one.
        std::memcpy(target.Address, &number, sizeof number);
    }

    void StartCollection(ValueRef collection) const {
        if (!_options.KeepsItems) {
            collection.Type->Reset(collection.Address);
        }
    }

    void ReadList(const Json& json, ValueRef list) {
        Expect(json.is_array(), "a list");
        StartCollection(list);
        for (std::size_t index = 0; index < json.size(); ++index) {
            list.Type->Add(list.Address, [&](ValueRef item) { ReadAt(std::to_string(index), json[index], item); });
        }
    }

    void ReadMap(const Json& json, ValueRef map) {
        Expect(json.is_object(), "an object");
        StartCollection(map);
        for (auto member = json.begin(); member != json.end(); ++member) {
            // The class name is no entry of the map, whatever the options say.
            if (member.key() == kTypeMember) {
                continue;
            }
            map.Type->AddEntry(map.Address, [&](ValueRef key, ValueRef item) {
                // The key goes through Read as a JSON string, so a map keyed by integers takes "7"
                // by way of the quoted numbers. A bad key is reported at the path of the map, a
                // bad item at its own.
                Read(Json(member.key()), key);
                ReadAt(member.key(), member.value(), item);
            });
        }
    }

    // The text may choose among the union's own classes, and nothing else.
    void ReadUnion(const Json& json, ValueRef target) {
        Expect(json.is_object(), "an object");
        // Stays null without TypeNames or without the member, and Hold is then told of no class.
        const UnionCase* chosen = nullptr;
        if (_options.TypeNames && json.contains(kTypeMember)) {
            const auto cases = target.Type->Cases();
            const auto found = std::ranges::find(cases, Text(json[kTypeMember]), &UnionCase::TypeName);
            Expect(found != cases.end(), "a known \"$type\"");
            chosen = &*found;
        }
        // A copy, as the document is const. The class name must go before the record is read:
        // ReadRecord refuses it under TypeNames, and Strict would find no field for it.
        auto members = json;
        members.erase(kTypeMember);
        target.Type->Hold(target.Address, chosen, [&](ValueRef held) { Read(members, held); });
    }

    void ReadRecord(const Json& json, ValueRef record) {
        Expect(json.is_object(), "an object");
        // A plain record has no classes to choose among, so under TypeNames a class name here is
        // an error, not an unknown member to skip.
        Expect(!_options.TypeNames || !json.contains(kTypeMember), "no \"$type\"");
        const auto fields = record.Type->FieldsOf(record.Address);
        for (auto member = json.begin(); member != json.end(); ++member) {
            // The exact name goes first, so of two fields that differ only in case each gets its
            // own member. Strict mode stops here, and a name in the wrong case counts as unknown.
            auto field = std::ranges::find(fields, member.key(), &Field::Name);
            if (field == fields.end() && !_options.Strict) {
                field = std::ranges::find_if(fields,
                                             [&](const Field& each) { return SameLetters(each.Name, member.key()); });
            }
            if (field != fields.end()) {
                // A computed field is known, so its member passes even in strict mode, but the
                // value is dropped.
                if (!field->ComputedValue) {
                    ReadAt(member.key(), member.value(), field->Value);
                }
            } else if (_options.Strict) {
                Expect(false, fmt::format("no field \"{}\"", member.key()));
            }
        }
        for (const auto& field : fields) {
            if (_options.Strict && field.Value.Type->Kind != ShapeKind::Nullable && !json.contains(field.Name)) {
                Expect(false, fmt::format("the field \"{}\"", field.Name));
            }
        }
    }

    // Held by reference, so the options must outlive the reader; ReadJson uses its reader within
    // one expression.
    const JsonOptions& _options;
    std::vector<std::string> _path;
};

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        // Called while the parser is still reading, so the throw ends the parse at the first value
        // that lies too deep. JsonException is not one of the library's exceptions and passes both
        // handlers below.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            return depth <= kMaxDepth ? true : throw JsonException("JSON is nested too deeply");
        });
    } catch (const Json::parse_error& error) {
        // parse_error derives from Json::exception and so has to be caught first. Only the byte
        // offset is passed on, as the library's own message quotes part of the input.
        throw JsonException(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonException("a number in the JSON is out of range");
    }
}

void ReadJson(const Json& json, ValueRef target, const JsonOptions& options) {
    Reader(options).Read(json, target);
}

void ReadJsonText(std::string_view text, ValueRef target, const JsonOptions& options) {
    ReadJson(ParseJson(text), target, options);
}

}  // namespace brim::engine
