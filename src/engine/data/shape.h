#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/time/date_time.h"

// How a value is put together, so that each stored format is one walker compiled once. A record lists its fields:
//
//     struct WorldState {
//         std::string MapId;
//         int RequiredStars = 0;
//
//         void Fields(FieldList& fields) {
//             fields("MapId", MapId);
//             fields("RequiredStars", RequiredStars);
//         }
//     };
namespace brim::engine {

using Json = nlohmann::ordered_json;

class Shape;
class FieldList;

template <class T>
const Shape& ShapeOf();

// A value of any shape. Writers take constant values through it too, and leave them alone.
struct ValueRef {
    template <class T>
    static ValueRef To(const T& value) {
        return {const_cast<T*>(&value), &ShapeOf<T>()};
    }

    template <class T>
    T& As() const {
        return *static_cast<T*>(Address);
    }

    bool IsNull() const;

    void* Address = nullptr;
    const Shape* Type = nullptr;
};

class KeptText;
template <class T, class Copy = T>
class KeptTextOf;

struct Field {
    // Its position in formats that go by position. Unless told otherwise a field follows the one before it.
    Field& At(int key) { return Key = key, *this; }
    Field& Unkeyed() { return Key = std::nullopt, *this; }
    Field& OnlyReadAt(int key) { return KeyIsWritten = false, At(key); }
    Field& OmitNull() { return OmitsNull = true, *this; }
    Field& ByName() { return EnumByName = true, *this; }
    // The JSON text of a large value that seldom changes is kept, and written again while the value is unchanged.
    template <class T, class Copy>
    Field& KeepsText(KeptTextOf<T, Copy>& kept);

    std::string_view Name;
    ValueRef Value;
    std::optional<int> Key;
    bool OmitsNull = false;
    bool EnumByName = false;
    bool KeyIsWritten = true;
    std::shared_ptr<void> ComputedValue;
    KeptText* Kept = nullptr;
};

class FieldList {
public:
    // Room for the fields of most records at once, as a writer lists them for every record it meets.
    FieldList() { _fields.reserve(8); }

    template <class T>
    Field& operator()(std::string_view name, T& member) {
        return Add(name, ValueRef::To(member));
    }

    // A value that follows from the others: formats that go by name write it, and nothing reads it back.
    template <class T>
    Field& Computed(std::string_view name, T value) {
        const auto held = std::make_shared<T>(std::move(value));
        auto& field = Add(name, ValueRef::To(*held)).Unkeyed();
        field.ComputedValue = held;
        return field;
    }

    Field& Add(std::string_view name, ValueRef value);
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

// A value kept as one text of its own, such as a date in the form that settings write. It opts in by naming the
// type StoredAsText; T(text) reads it and ToString() writes it.
template <class T>
concept StoredAsText = requires(const T value, std::string_view text) {
    typename T::StoredAsText;
    { value.ToString() } -> std::convertible_to<std::string>;
    T(text);
};

// An enumeration is 32 bits wide. A nullable is an optional or a shared_ptr. RawJson is a Json member.
// A union is a pointer to one of several record classes: see union_shape.h. Text is a value that is StoredAsText.
enum class ShapeKind {
    Bool,
    Int32,
    UInt32,
    Int64,
    Float,
    Double,
    String,
    Date,
    Span,
    Enum,
    Nullable,
    List,
    Map,
    Record,
    RawJson,
    Union,
    Text
};

struct UnionCase;

class Shape {
public:
    using Visitor = std::function<void(ValueRef)>;
    using EntryVisitor = std::function<void(ValueRef key, ValueRef value)>;

    constexpr explicit Shape(ShapeKind kind) : Kind(kind) {}

    // Gives the value what a new one holds.
    virtual void Reset(void* value) const = 0;

    // Nullable and List: visit what is held; add a new item to be filled.
    virtual void ForEach(void*, const Visitor&) const {}
    virtual void Add(void*, const Visitor& /*fill*/) const {}

    // Map.
    virtual void ForEachEntry(void*, const EntryVisitor&) const {}
    virtual void AddEntry(void*, const EntryVisitor& /*fill*/) const {}

    // Record.
    virtual FieldList FieldsOf(void*) const { return {}; }
    // The text that a record keeps of itself, if it keeps one (see `KeptText`).
    virtual KeptText* OwnText(void*) const { return nullptr; }

    // Text: the value's own text; take the value from one.
    virtual std::string TextOf(const void*) const { return {}; }
    virtual void ReadText(void*, std::string_view) const {}

    // Enum: empty when it has no names.
    virtual std::span<const EnumEntry> Names() const { return {}; }

    // Union: its classes; visit what is held; hold a new record to be filled. Without a case the record is RawJson.
    virtual std::span<const UnionCase> Cases() const { return {}; }
    virtual void ForHeld(void*, const std::function<void(const UnionCase*, ValueRef)>&) const {}
    virtual void Hold(void*, const UnionCase*, const Visitor& /*fill*/) const {}
    virtual std::string_view UnionName() const { return {}; }

    const ShapeKind Kind;

protected:
    ~Shape() = default;
};

// The engine's own small values are records too.
void ListFields(Vec2& value, FieldList& fields);
void ListFields(Vec2i& value, FieldList& fields);
void ListFields(Vec3& value, FieldList& fields);
void ListFields(Color& value, FieldList& fields);

template <class T>
auto ListFields(T& record, FieldList& fields) -> decltype(record.Fields(fields)) {
    record.Fields(fields);
}

// Specialise it for a type that is none of the kinds below.
template <class T>
class ShapeFor final : public Shape {
    static constexpr bool kIsOptional = requires(T value) { value.has_value(); };
    static constexpr bool kIsPointer = requires(T value) { value.use_count(); };

    static consteval ShapeKind KindOf() {
        using enum ShapeKind;
        // clang-format off
        if constexpr (std::is_same_v<T, bool>) return Bool;
        else if constexpr (std::is_same_v<T, std::int32_t>) return Int32;
        else if constexpr (std::is_same_v<T, std::uint32_t>) return UInt32;
        else if constexpr (std::is_same_v<T, std::int64_t>) return Int64;
        else if constexpr (std::is_same_v<T, float>) return Float;
        else if constexpr (std::is_same_v<T, double>) return Double;
        else if constexpr (std::is_same_v<T, std::string>) return String;
        else if constexpr (std::is_same_v<T, DateTime>) return Date;
        else if constexpr (std::is_same_v<T, TimeSpan>) return Span;
        else if constexpr (std::is_same_v<T, Json>) return RawJson;
        else if constexpr (std::is_enum_v<T> && sizeof(T) == 4) return Enum;
        else if constexpr (StoredAsText<T>) return Text;
        else if constexpr (kIsOptional || kIsPointer) return Nullable;
        else if constexpr (requires { typename T::mapped_type; }) return Map;
        else if constexpr (requires(T list) { list.emplace_back(); }) return List;
        else return Record;
        // clang-format on
    }
    static constexpr ShapeKind kKind = KindOf();

    static T& Of(void* value) { return *static_cast<T*>(value); }

public:
    constexpr ShapeFor() : Shape(kKind) {}

    void Reset(void* value) const override { Of(value) = T(); }

    void ForEach(void* value, const Visitor& visit) const override {
        if constexpr (kKind == ShapeKind::Nullable) {
            if (Of(value)) {
                visit(ValueRef::To(*Of(value)));
            }
        } else if constexpr (kKind == ShapeKind::List) {
            for (const auto& item : Of(value)) {
                visit(ValueRef::To(item));
            }
        }
    }

    void Add(void* value, const Visitor& fill) const override {
        if constexpr (kKind == ShapeKind::List) {
            fill(ValueRef::To(Of(value).emplace_back()));
        } else if constexpr (kIsOptional) {
            fill(ValueRef::To(Of(value).emplace()));
        } else if constexpr (kIsPointer) {
            Of(value) = std::make_shared<std::remove_const_t<typename T::element_type>>();
            fill(ValueRef::To(*Of(value)));
        }
    }

    void ForEachEntry(void* value, const EntryVisitor& visit) const override {
        if constexpr (kKind == ShapeKind::Map) {
            for (const auto& [key, item] : Of(value)) {
                visit(ValueRef::To(key), ValueRef::To(item));
            }
        }
    }

    void AddEntry(void* value, const EntryVisitor& fill) const override {
        if constexpr (kKind == ShapeKind::Map) {
            typename T::key_type key{};
            typename T::mapped_type item{};
            fill(ValueRef::To(key), ValueRef::To(item));
            Of(value)[key] = std::move(item);
        }
    }

    FieldList FieldsOf(void* value) const override {
        FieldList fields;
        if constexpr (kKind == ShapeKind::Record) {
            ListFields(Of(value), fields);
        }
        return fields;
    }

    KeptText* OwnText(void* value) const override {
        if constexpr (kKind == ShapeKind::Record && requires(T& record) { record.OwnText; }) {
            return &Of(value).OwnText;
        }
        return nullptr;
    }

    std::string TextOf(const void* value) const override {
        if constexpr (kKind == ShapeKind::Text) {
            return static_cast<const T*>(value)->ToString();
        }
        return {};
    }

    void ReadText(void* value, std::string_view text) const override {
        if constexpr (kKind == ShapeKind::Text) {
            Of(value) = T(text);
        }
    }

    std::span<const EnumEntry> Names() const override {
        if constexpr (NamedEnum<T>) {
            return EntriesOf<T>();
        }
        return {};
    }
};

template <class T>
const Shape& ShapeOf() {
    static constexpr ShapeFor<T> kShape;
    return kShape;
}

// What a writer last made of a value, with a copy of the value that it was made from. The text is used again only
// while the value still equals that copy, so the value may go on being changed in place. A copy of the holder keeps
// nothing. Any thread may use it. A field keeps it (`Field::KeepsText`), or a record of many in a large collection,
// of which few change between two writes, keeps its own as its member `OwnText`.
class KeptText {
public:
    KeptText() = default;
    KeptText(const KeptText&) {}
    KeptText& operator=(const KeptText&) { return *this; }
    // It never makes two holders differ.
    bool operator==(const KeptText&) const { return true; }

    // Appends the text kept for `value` in this style, if it still holds.
    bool AppendTo(std::string& text, const void* value, std::string_view style) const;
    void Keep(const void* value, std::string style, std::string text);

protected:
    ~KeptText() = default;

private:
    virtual bool IsCopyOf(const void* value) const = 0;
    virtual void CopyFrom(const void* value) = 0;
    virtual void Forget() = 0;

    mutable std::mutex _mutex;
    std::string _style;
    std::string _text;
};

// The copy is compared with the value by ==, so a change that == cannot see, such as 0 to -0, is not written until
// another comes. It is a T unless T reaches what it holds through pointers, whose == would not look at the values: then
// Copy holds the values themselves, is made from a T and compares with one.
template <class T, class Copy>
class KeptTextOf final : public KeptText {
public:
    KeptTextOf() = default;
    KeptTextOf(const KeptTextOf&) : KeptText() {}
    KeptTextOf& operator=(const KeptTextOf&) { return *this; }

    const Shape& Of() const { return ShapeOf<T>(); }

private:
    bool IsCopyOf(const void* value) const override { return _copy && *_copy == *static_cast<const T*>(value); }
    void CopyFrom(const void* value) override { _copy.emplace(*static_cast<const T*>(value)); }
    void Forget() override { _copy.reset(); }

    std::optional<Copy> _copy;
};

template <class T, class Copy>
Field& Field::KeepsText(KeptTextOf<T, Copy>& kept) {
    if (Value.Type != &kept.Of()) {
        throw ArgumentException("The kept text is for another type");
    }
    Kept = &kept;
    return *this;
}

}  // namespace brim::engine
