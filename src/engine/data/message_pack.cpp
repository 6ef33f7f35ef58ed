/*
 * Turns a value described by its Shape into MessagePack bytes, and fills such a value from them.
 * Both directions are recursive walks that switch on the ShapeKind: Writer appends to one buffer
 * as it goes down, while the reading functions go down the parsed msgpack objects and the target
 * together. Containers call back into Write or Read for what they hold, so a new kind needs a case
 * in both switches. Reading parses the input before it touches the target, and the library's parse
 * and type errors leave as MessagePackException.
 */
#include "engine/data/message_pack.h"

#include <bit>
#include <cstring>

#include <msgpack.hpp>

#include "engine/data/union_shape.h"

namespace brim::engine {

namespace {

// The parser refuses deeper nesting. Read recurses along the parsed items, so this bounds its
// stack as well.
constexpr std::size_t kMaxDepth = 64;

// A timestamp is 32 bits of seconds; or 30 of nanoseconds and 34 of seconds; or 32 and a signed 64.
constexpr std::int8_t kTimestamp = -1;
constexpr int kSecondsBits = 34;

class Writer {
public:
    std::string Bytes() const { return {_buffer.data(), _buffer.size()}; }

    void Write(ValueRef value) {
        switch (value.Type->Kind) {
            case ShapeKind::Bool: _packer.pack(value.As<bool>()); break;
            case ShapeKind::Int32: _packer.pack(value.As<std::int32_t>()); break;
            case ShapeKind::UInt32: _packer.pack(value.As<std::uint32_t>()); break;
            case ShapeKind::Int64: _packer.pack(value.As<std::int64_t>()); break;
            case ShapeKind::Float: WriteReal('\xca', std::bit_cast<std::uint32_t>(value.As<float>())); break;
            case ShapeKind::Double: WriteReal('\xcb', std::bit_cast<std::uint64_t>(value.As<double>())); break;
            case ShapeKind::String: _packer.pack(value.As<std::string>()); break;
            case ShapeKind::Text: _packer.pack(value.Type->TextOf(value.Address)); break;
            case ShapeKind::Date: WriteDate(value.As<DateTime>()); break;
            case ShapeKind::Span: _packer.pack(value.As<TimeSpan>().Ticks()); break;
            case ShapeKind::Enum: WriteEnum(value); break;
            case ShapeKind::Nullable: WriteNullable(value); break;
            case ShapeKind::List: WriteList(value); break;
            case ShapeKind::Map: WriteMap(value); break;
            case ShapeKind::Record: WriteRecord(value); break;
            case ShapeKind::Union: WriteUnion(value); break;
            case ShapeKind::RawJson: throw MessagePackException("plain JSON has no MessagePack form");
        }
    }

private:
    void WriteBigEndian(std::uint64_t bits, int bytes) {
        while (bytes-- > 0) {
            // The count is already lowered when the shift is taken: for 4 bytes the shifts are 24,
            // 16, 8 and 0, so 0x01020304 goes out as 01 02 03 04.
            const auto part = static_cast<char>(bits >> 8 * bytes);
            _buffer.write(&part, 1);
        }
    }

    // The library would write a whole number as an integer, and a real must keep its width.
    template <class TBits>
    void WriteReal(char marker, TBits bits) {
        _buffer.write(&marker, 1);
        WriteBigEndian(bits, sizeof bits);
    }

    // The library packs only the system clock's dates, which do not reach back to year 1.
    void WriteDate(DateTime date) {
        // The format counts from the epoch in UTC, so a Local date is converted; the ticks of
        // other kinds are taken as UTC already.
        const auto utc = date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
        const std::uint64_t nanoseconds = utc.Ticks() % TimeSpan::kTicksPerSecond * 100;
        // The fraction counts up from the whole second even before 1970: half a second before the
        // epoch gives -1 seconds and 500,000,000 nanoseconds.
        const std::uint64_t seconds =
            utc.Ticks() / TimeSpan::kTicksPerSecond - DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerSecond;
        // Negative seconds wrap to huge unsigned numbers, so dates before 1970 take this 12-byte
        // form too. In the packed form below they would spill into the nanoseconds.
        if (seconds >> kSecondsBits != 0) {
            _packer.pack_ext(12, kTimestamp);
            WriteBigEndian(nanoseconds, 4);
            WriteBigEndian(seconds, 8);
            return;
        }
        const auto both = nanoseconds << kSecondsBits | seconds;
        // Four bytes are enough when the fraction is zero and the seconds are below 2^32. A
        // fraction of even 100 nanoseconds sets bits above the 34th and needs eight.
        const int bytes = both >> 32 == 0 ? 4 : 8;
        _packer.pack_ext(bytes, kTimestamp);
        WriteBigEndian(both, bytes);
    }

    void WriteEnum(ValueRef value) {
        // The enumeration's own type is unknown here, but ShapeFor gives the Enum kind only to
        // 4-byte types, so copying an int's width fits.
        int number = 0;
        std::memcpy(&number, value.Address, sizeof number);
        _packer.pack(number);
    }

    void WriteNullable(ValueRef value) {
        if (value.IsNull()) {
            _packer.pack_nil();
        }
        // Visits nothing when the value is null, so nil stays the only item written. A held value
        // is written bare, without a wrapper.
        value.Type->ForEach(value.Address, [&](ValueRef held) { Write(held); });
    }

    void WriteList(ValueRef list) {
        // The header with the count comes before the items, so the list is walked twice and must
        // not change in between.
        std::uint32_t count = 0;
        list.Type->ForEach(list.Address, [&](ValueRef) { ++count; });
        _packer.pack_array(count);
        list.Type->ForEach(list.Address, [&](ValueRef item) { Write(item); });
    }

    void WriteMap(ValueRef map) {
        std::uint32_t count = 0;
        map.Type->ForEachEntry(map.Address, [&](ValueRef, ValueRef) { ++count; });
        _packer.pack_map(count);
        map.Type->ForEachEntry(map.Address, [&](ValueRef key, ValueRef item) {
            Write(key);
            Write(item);
        });
    }

    void WriteRecord(ValueRef record) {
        // These references outlive the field list, so they must point into the record itself.
        // Computed leaves its field without a key because that value belongs to the list's Field.
        std::vector<ValueRef> positions;
        for (const auto& field : record.Type->FieldsOf(record.Address)) {
            if (field.Key && field.KeyIsWritten) {
                // Keys may come in any order and leave gaps: keys 2 and 0 give three positions,
                // with nil written at 1. A repeated key keeps the later field.
                positions.resize(std::max<std::size_t>(positions.size(), *field.Key + 1));
                positions[*field.Key] = field.Value;
            }
        }
        _packer.pack_array(positions.size());
        for (const auto& value : positions) {
            if (value.Address) {
                Write(value);
            } else {
                _packer.pack_nil();
            }
        }
    }

    // A record that has no key, as plain JSON has none, is written as no record.
    void WriteUnion(ValueRef value) {
        const UnionCase* held = nullptr;
        ValueRef record;
        value.Type->ForHeld(value.Address, [&](const UnionCase* found, ValueRef its) { held = found, record = its; });
        if (held) {
            _packer.pack_array(2).pack(held->Key);
            Write(record);
        } else {
            _packer.pack_nil();
        }
    }

    msgpack::sbuffer _buffer;
    // Refers to _buffer and holds back no output, so packed items and the bytes written directly
    // land in call order.
    msgpack::packer<msgpack::sbuffer> _packer{_buffer};
};

void Read(const msgpack::object& item, ValueRef target);

// The span points into the parsed object and is valid only as long as that is.
std::span<const msgpack::object> ArrayOf(const msgpack::object& item) {
    if (item.type != msgpack::type::ARRAY) {
        throw msgpack::type_error();
    }
    return {item.via.array.ptr, item.via.array.size};
}

// Big-endian, as all of the format is.
std::uint64_t Unsigned(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes) {
        number = number << 8 | byte;
    }
    return number;
}

DateTime DateOf(const msgpack::object& item) {
    constexpr std::int64_t kSecondsLimit = 300'000'000'000;
    if (item.type != msgpack::type::EXT || item.via.ext.type() != kTimestamp) {
        throw msgpack::type_error();
    }
    const std::string_view bytes(item.via.ext.data(), item.via.ext.size);
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    switch (bytes.size()) {
        case 4: seconds = Unsigned(bytes); break;
        case 8:
            seconds = Unsigned(bytes) & ((1ll << kSecondsBits) - 1), nanoseconds = Unsigned(bytes) >> kSecondsBits;
            break;
        // Here the nanoseconds come first. The seconds fill all 64 bits and become negative again
        // for dates before 1970.
        case 12: seconds = Unsigned(bytes.substr(4)), nanoseconds = Unsigned(bytes.substr(0, 4)); break;
        default: throw msgpack::type_error();
    }
    // Keeps the product within 64 bits: 3e11 seconds times 1e7 ticks is 3e18, below the limit of
    // about 9.2e18. The bound is some 9,500 years either way, so it alters no date from year 1 to
    // 9999.
    const auto ticks =
        std::clamp(seconds, -kSecondsLimit, kSecondsLimit) * TimeSpan::kTicksPerSecond + nanoseconds / 100;
    return (DateTime::UnixEpoch() + TimeSpan::FromTicks(ticks)).WithKind(DateTimeKind::Utc);
}

void ReadEnum(const msgpack::object& item, ValueRef target) {
    const int number = item.as<int>();
    std::memcpy(target.Address, &number, sizeof number);
}

void ReadList(const msgpack::object& item, ValueRef list) {
    // Add only appends, so without this the old items would stay in front of the new ones.
    list.Type->Reset(list.Address);
    for (const auto& each : ArrayOf(item)) {
        list.Type->Add(list.Address, [&](ValueRef added) { Read(each, added); });
    }
}

void ReadMap(const msgpack::object& item, ValueRef map) {
    if (item.type != msgpack::type::MAP) {
        throw msgpack::type_error();
    }
    map.Type->Reset(map.Address);
    for (const auto& entry : std::span(item.via.map.ptr, item.via.map.size)) {
        // AddEntry stores the pair after both parts are read, so of two entries with the same key
        // the later one wins.
        map.Type->AddEntry(map.Address, [&](ValueRef key, ValueRef value) {
            Read(entry.key, key);
            Read(entry.val, value);
        });
    }
}

void ReadRecord(const msgpack::object& item, ValueRef record) {
    const auto positions = ArrayOf(item);
    for (const auto& field : record.Type->FieldsOf(record.Address)) {
        // A field marked OnlyReadAt is read here like the others, though WriteRecord passes it
        // over. A field without a key keeps what it held.
        if (field.Key && *field.Key < std::ssize(positions)) {
            Read(positions[*field.Key], field.Value);
        } else if (field.Key) {
            field.Value.Type->Reset(field.Value.Address);
        }
    }
}

void ReadUnion(const msgpack::object& item, ValueRef target) {
    const auto pair = ArrayOf(item);
    // Both elements are indexed below, so the length is checked first.
    if (pair.size() != 2) {
        throw MessagePackException(
            fmt::format("Invalid Union data was detected. Type:global::{}", target.Type->UnionName()));
    }
    const auto cases = target.Type->Cases();
    const auto chosen = std::ranges::find(cases, pair[0].as<int>(), &UnionCase::Key);
    // A key that no case has is not an error: the target is reset, just as for a nil record.
    if (chosen == cases.end() || pair[1].is_nil()) {
        target.Type->Reset(target.Address);
    } else {
        target.Type->Hold(target.Address, &*chosen, [&](ValueRef record) { Read(pair[1], record); });
    }
}

void Read(const msgpack::object& item, ValueRef target) {
    using enum ShapeKind;
    const auto kind = target.Type->Kind;
    // For these kinds nil means a new, empty value. For the others it falls through to the
    // conversions, which throw a type error.
    if (item.is_nil() &&
        (kind == String || kind == Nullable || kind == List || kind == Map || kind == Record || kind == Union)) {
        return target.Type->Reset(target.Address);
    }
    switch (kind) {
        case Bool: item.convert(target.As<bool>()); break;
        case Int32: item.convert(target.As<std::int32_t>()); break;
        case UInt32: item.convert(target.As<std::uint32_t>()); break;
        case Int64: item.convert(target.As<std::int64_t>()); break;
        case Float: item.convert(target.As<float>()); break;
        case Double: item.convert(target.As<double>()); break;
        case String: item.convert(target.As<std::string>()); break;
        case Text: target.Type->ReadText(target.Address, item.as<std::string>()); break;
        case Date: target.As<DateTime>() = DateOf(item); break;
        case Span: target.As<TimeSpan>() = TimeSpan::FromTicks(item.as<std::int64_t>()); break;
        case Enum: ReadEnum(item, target); break;
        // The same item is read again into the new held value, as a nullable adds no level of its
        // own to the format.
        case Nullable: target.Type->Add(target.Address, [&](ValueRef held) { Read(item, held); }); break;
        case List: ReadList(item, target); break;
        case Map: ReadMap(item, target); break;
        case Record: ReadRecord(item, target); break;
        case Union: ReadUnion(item, target); break;
        case RawJson: throw MessagePackException("plain JSON has no MessagePack form");
    }
}

}  // namespace

std::string WriteMessagePack(ValueRef value) {
    Writer writer;
    writer.Write(value);
    return writer.Bytes();
}

void ReadMessagePack(std::string_view bytes, ValueRef target) {
    // No header can promise more items than there are bytes, so a damaged one cannot exhaust the memory.
    const auto most = bytes.size();
    const msgpack::unpack_limit limits(most, most, most, most, most, kMaxDepth);
    try {
        // The handle that unpack returns owns the parsed objects and lives until this statement
        // ends, so Read must keep no pointer into them. A type error partway leaves the target
        // with what was read so far.
        Read(msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limits).get(), target);
    } catch (const msgpack::unpack_error& error) {
        throw MessagePackException(fmt::format("malformed MessagePack: {}", error.what()));
    } catch (const msgpack::type_error&) {
        throw MessagePackException("a MessagePack item is of the wrong type");
    }
}

}  // namespace brim::engine
