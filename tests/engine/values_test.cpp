/*
 * Checks how values turn into text or bytes and back: numbers, errors, dates, JSON, MessagePack
 * and codecs, largely through tables of inputs and expected results. Record types name their
 * members once in Fields, and that list drives both reading and writing. JSON text can be made
 * straight from a value with ToJsonText or by dumping the tree from WriteJson, and the tests hold
 * the two routes to the same characters.
 */
#include <ctime>
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/ordered_map.h"
#include "engine/core/scope_guard.h"
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/data/message_pack.h"
#include "engine/text/number_format.h"

namespace brim::engine {
namespace {

using namespace testing;

TEST(NumberFormatTest, RoundsAsADecimalAwayFromZero) {
    // Rounding goes by the decimal digits, not the binary value: the double nearest 1.005 lies
    // just below it and would otherwise give 1.00. Rounding comes before grouping and before
    // optional digits are dropped, so 999.95 becomes 1000.0, then "1,000". A value that rounds to
    // zero loses its minus sign, as -0.004 does, and a picture without a 0 before the point writes
    // no leading zero.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567.5, "#,0", "1,234,568"},
                                                                  {2.5, "0", "3"},
                                                                  {-2.5, "0", "-3"},
                                                                  {1.005, "0.00", "1.01"},
                                                                  {999.95, "#,0.#", "1,000"},
                                                                  {0.5, "#.0#", ".5"},
                                                                  {-0.004, "0.#", "0"},
                                                                  {7, "00", "07"},
                                                                  {0, "#,0", "0"},
                                                                  {1e-30, "0.0", "0.0"},
                                                                  {12.25, "0.#", "12.3"}};
    for (const auto& [value, picture, text] : cases) {
        EXPECT_EQ(FormatNumber(value, picture), text);
    }
    // The smallest 64-bit integer has no positive counterpart, so its digits can't be had by
    // simply negating it.
    EXPECT_EQ(FormatNumber(INT64_MIN, "#,0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
    // Out of range is clamped; a plain cast of 1e30 to int would be undefined behaviour.
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
}

TEST(ErrorsTest, TellAnyThrownValueAndTheCausesOfOurOwn) {
    // MessageOf gives the outermost message alone, while Describe adds type names and follows the
    // causes. A null pointer gives empty text, and a thrown int, which carries no message, a fixed
    // one.
    const auto cause = std::make_exception_ptr(std::invalid_argument("no such tile"));
    const std::tuple<std::exception_ptr, const char*, const char*> cases[] = {
        {nullptr, "", ""},
        {std::make_exception_ptr(42), "unknown error", "unknown error"},
        {cause, "no such tile", "invalid_argument: no such tile"},
        {std::make_exception_ptr(Exception("the map did not load", cause)), "the map did not load",
         "Exception: the map did not load ---> invalid_argument: no such tile"}};
    for (const auto& [error, message, description] : cases) {
        EXPECT_EQ(MessageOf(error), message);
        EXPECT_EQ(Describe(error), description);
    }
}

TEST(DateTimeTest, KeepsItsKindThroughTextAndKnowsSummerTime) {
    // The C library takes up a changed TZ for certain only after tzset. The setting belongs to the
    // whole process, hence the guard below, which sets UTC however the test ends.
    const auto setZone = [](const char* zone) { setenv("TZ", zone, 1), tzset(); };
    // POSIX counts west of Greenwich as positive, so -1 means one hour ahead of UTC. Summer time
    // runs from the last Sunday in March to the last in October.
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const ScopeGuard restore([&] { setZone("UTC"); });

    for (const auto* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.12Z", "2026-07-01T08:00:00+02:00"}) {
        EXPECT_EQ(DateTime::Parse(text)->ToIsoString(), text);
    }
    // In turn: a 29 February outside a leap year, an hour past 23, trailing text and nothing at
    // all.
    for (const auto* text : {"2026-02-29", "2026-01-01T24:00", "2026-01-01 x", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // On 1 July the zone is two hours ahead, so 8:00 becomes 6:00 UTC, while the base offset
    // leaves summer time out and stays at one hour.
    EXPECT_EQ(DateTime(2026, 7, 1, 8).ToUniversalTime().ToString("ddd d MMMM, h:mm tt"), "Wed 1 July, 6:00 AM");
    EXPECT_EQ(BaseUtcOffset(), TimeSpan::FromHours(1));
    EXPECT_TRUE(DateTime().AddDays(-1).IsUnset());
}

struct Barn {
    float Height = 0;
    std::optional<int> Cows;
    OrderedMap<std::string, std::vector<Vec2i>> Stalls;
    TimeSpan Age;

    // The order of these calls is the order of the fields in the written text.
    void Fields(FieldList& fields) {
        fields("Height", Height);
        fields("Cows", Cows);
        fields("Stalls", Stalls);
        fields("Age", Age);
    }
};

TEST(JsonTest, RecordsRoundTripInOrderAndErrorsNameThePlace) {
    // "z" stands before "a" on purpose: a map that sorted its keys would not give this text back.
    constexpr auto kText = R"({"Height":0.1,"Cows":null,"Stalls":{"z":[{"x":1,"y":2}],"a":[]},"Age":"2.03:00:00"})";
    EXPECT_EQ(ToJsonText(FromJsonText<Barn>(kText)), kText);
    // Without Strict, a name may differ in case, a number may come as a string and an unknown
    // field is passed over.
    EXPECT_EQ(FromJsonText<Barn>(R"({"cows":"7","hay":1})").Cows, 7);

    // In strict mode 3000000000 is refused because it exceeds the 32-bit limit of 2147483647, and
    // the path leads through map key and list index to the spot. The second text lacks Cows as
    // well as Age, but only Age is complained of, as Cows is optional. Deep nesting must end in an
    // exception, not in an exhausted stack.
    const std::pair<std::string, const char*> broken[] = {
        {R"({"Stalls":{"z":[{"x":3000000000}]}})", "expected a smaller number at 'Stalls.z.0.x'"},
        {R"({"Height":1,"Stalls":{}})", "the field \"Age\""},
        {R"({"Hight":1})", "no field \"Hight\""},
        {R"({"secret)", "malformed JSON at byte 9"},
        {std::string(10000, '['), "nested too deeply"}};
    for (const auto& [text, message] : broken) {
        EXPECT_THAT([&] { FromJsonText<Barn>(text, {.Strict = true}); },
                    ThrowsMessage<JsonException>(HasSubstr(message)));
    }
}

struct Oddity {
    std::string Text;
    std::int64_t Big = 0;
    std::uint32_t Unsigned = 0;
    std::int32_t Small = 0;
    float Single = 0;
    double Double = 0;
    Json Raw;
    std::optional<std::string> Note;
    std::map<int, std::vector<std::string>> ByNumber;
    DateTime When;

    void Fields(FieldList& fields) {
        fields("Text", Text);
        fields("Big", Big);
        fields("Unsigned", Unsigned);
        fields("Small", Small);
        fields("Single", Single);
        fields("Double", Double);
        fields("Raw", Raw);
        fields("Note", Note).OmitNull();
        fields("ByNumber", ByNumber);
        fields("When", When);
    }
};

// The text is written straight from the fields, and must stay what the dump of the value's tree gives.
// A value that keeps a text of its own: a fence post's height as "3ft".
struct PostHeight {
    using StoredAsText = void;

    PostHeight(int feet = 0) : Feet(feet) {}
    // std::stoi stops at the first non-digit, so "3ft" gives 3. Text without the ending becomes -1
    // instead of an error.
    PostHeight(std::string_view text) : Feet(text.ends_with("ft") ? std::stoi(std::string(text)) : -1) {}
    std::string ToString() const { return std::to_string(Feet) + "ft"; }

    int Feet;
};

struct Fence {
    PostHeight Post;
    std::vector<PostHeight> Spares;

    void Fields(FieldList& fields) {
        fields("Post", Post).At(0);
        fields("Spares", Spares);
    }
};

TEST(JsonTest, AValueStoredAsTextIsThatTextInEveryFormat) {
    constexpr auto kText = R"({"Post":"3ft","Spares":["4ft","-1ft"]})";
    // "tall" is read as -1 and so comes back as "-1ft", even in strict mode.
    const auto fence = FromJsonText<Fence>(R"({"Post":"3ft","Spares":["4ft","tall"]})", {.Strict = true});
    EXPECT_EQ(ToJsonText(fence), kText);
    EXPECT_EQ(DumpJson(WriteJson(ValueRef::To(fence))), kText);

    Fence read;
    ReadMessagePack(WriteMessagePack(ValueRef::To(fence)), ValueRef::To(read));
    EXPECT_EQ(ToJsonText(read), kText);
    // The type can be built from an int, but its stored form is text, so a bare 3 is refused.
    EXPECT_THROW(FromJsonText<Fence>(R"({"Post":3,"Spares":[]})", {.Strict = true}), JsonException);
}

TEST(JsonTest, TextIsTheDumpOfTheTreeForAwkwardValues) {
    constexpr auto kInfinity = std::numeric_limits<double>::infinity();
    // Each row aims at a spot where two writers could part ways: control characters, broken UTF-8
    // such as overlong, surrogate and cut sequences, numbers at the edge of exponent notation, and
    // NaN and infinity, which JSON has no number for. 9007199254740993 is 2^53 + 1, which a double
    // can't hold, so an integer sent through one would come out changed. Rows that stop early
    // leave the remaining fields at their defaults.
    const std::vector<Oddity> oddities = {
        {},
        {"quote \" slash \\ / tab \t line \n return \r back \b feed \f\x01\x1f\x7f",
         INT64_MAX,
         UINT32_MAX,
         INT32_MIN,
         0.1f,
         0.1,
         Json::parse(R"({"a": [1, -2, 2.5, "é\n", null, true], "b": {}, "c": []})"),
         "note",
         {{-3, {"x", ""}}, {7, {}}},
         DateTime(2026, 3, 1, 12, 30, 5)},
        {"ünïcödé ☃ 😀", INT64_MIN, 1, -1, -0.0f, -0.0, Json::array(), "", {}, DateTime(1, 1, 1)},
        {"not UTF-8: \xff \xc0\x80 \xed\xa0\x80 cut \xe2\x98",
         9'007'199'254'740'993,
         0,
         0,
         std::numeric_limits<float>::quiet_NaN(),
         kInfinity,
         "text",
         std::nullopt,
         {},
         {}},
        {"\xf4\x90\x80\x80 \xf0\x9f\x98", 0, 0, 0, 1e20f, -kInfinity, 18'446'744'073'709'551'615ULL},
        {"", 0, 0, 0, 1e-7f, 5e-324, 1e300},
        {"", 0, 0, 0, 16'777'216.0f, 1e15, -7},
        {"", 0, 0, 0, 3.4028235e38f, 1e16, 0.25},
        {"", 0, 0, 0, 1e-45f, 0.0001, Json::object()},
        {"", 0, 0, 0, 123.456f, 0.00001, Json::parse(R"([[], [{}], {"k": [1]}])")},
    };
    const JsonOptions options[] = {{}, {.Indented = true}, {.Indented = true, .DateFormat = "yyyy-MM-ddTHH:mm:ss"}};
    for (const auto& each : options) {
        for (const auto& oddity : oddities) {
            EXPECT_EQ(ToJsonText(oddity, each), DumpJson(WriteJson(ValueRef::To(oddity), each), each.Indented))
                << oddity.Text;
        }
        // The whole list once more, so that every record is also written one level deeper.
        EXPECT_EQ(ToJsonText(oddities, each), DumpJson(WriteJson(ValueRef::To(oddities), each), each.Indented));
    }
    EXPECT_THAT(ToJsonText(oddities[3]), HasSubstr(R"("Single":"NaN","Double":"Infinity")"));
    EXPECT_THAT(ToJsonText(oddities[1]), HasSubstr(R"(\b feed \f\u0001\u001f)"));
}

TEST(JsonTest, AFloatIsWrittenAsItsShortestText) {
    // Shortest means the fewest digits that read back as the same float. Widened to double first,
    // 0.1f would come out as 0.10000000149011612. Whole numbers keep their ".0" and negative zero
    // its sign.
    const std::pair<float, std::string_view> floats[] = {
        {0.1f, "0.1"},
        {-0.0f, "-0.0"},
        {3.0f, "3.0"},
        {-2.75f, "-2.75"},
        {123.456f, "123.456"},
        {4'194'304.5f, "4194304.5"},
        {16'777'215.0f, "16777215.0"},
        {16'777'216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(ToJsonText(value), text);
        EXPECT_EQ(DumpJson(WriteJson(ValueRef::To(value))), text);
    }
}

// Covers the same four fields as Barn::Fields; one added only there would not count as a
// difference here.
bool operator==(const Barn& a, const Barn& b) {
    return a.Height == b.Height && a.Cows == b.Cows && a.Stalls == b.Stalls && a.Age == b.Age;
}

// A farm whose barns keep the text they were last written as.
struct Farm {
    std::string Name;
    std::vector<Barn> Barns;
    KeptTextOf<std::vector<Barn>> BarnsText;

    void Fields(FieldList& fields) {
        fields("Name", Name);
        fields("Barns", Barns).KeepsText(BarnsText);
    }
};

// The same farm without the kept text, as the reference.
std::string PlainText(const Farm& farm, const JsonOptions& options) {
    return DumpJson(WriteJson(ValueRef::To(farm), options), options.Indented);
}

TEST(JsonTest, AKeptTextFollowsEveryChangeInPlaceAndEveryStyle) {
    const auto newFarm = [] {
        Farm farm;
        farm.Barns.push_back({0.5f, 3, {{"east", {{1, 2}}}}, TimeSpan::FromHours(2)});
        farm.Barns.emplace_back();
        return farm;
    };
    // These write straight to the data and tell the kept text nothing. They add up on one farm, so
    // order matters: the second barn must be changed before pop_back removes it, and the first
    // entry changes nothing, to get an initial text.
    const std::vector<std::function<void(Farm&)>> changes = {
        [](Farm&) {},
        [](Farm& farm) { farm.Barns[0].Stalls["east"][0].y = 7; },
        [](Farm& farm) { farm.Barns[1].Cows = 0; },
        [](Farm& farm) { farm.Barns.pop_back(); },
        [](Farm& farm) { farm.Name = "Hill"; },
        [](Farm& farm) { farm.Barns.clear(); },
    };
    for (const JsonOptions& style : {JsonOptions{}, JsonOptions{.Indented = true}}) {
        auto farm = newFarm();
        for (std::size_t change = 0; change < changes.size(); ++change) {
            changes[change](farm);
            EXPECT_EQ(ToJsonText(farm, style), PlainText(farm, style)) << change;
        }
    }

    // A level down an indented text is indented further.
    std::vector<Farm> farms(1, newFarm());
    auto& farm = farms[0];
    EXPECT_EQ(ToJsonText(farm, {.Indented = true}), PlainText(farm, {.Indented = true}));
    const JsonOptions indented{.Indented = true};
    // The line above wrote this farm at the top level; here the same barns sit deeper, so the
    // earlier text can't be reused as it stands.
    EXPECT_EQ(ToJsonText(farms, indented), DumpJson(WriteJson(ValueRef::To(farms), indented), true));

    // A copy keeps a text of its own, and the original's still holds.
    auto copy = farm;
    copy.Barns.push_back({2});
    EXPECT_EQ(ToJsonText(copy), PlainText(copy, {}));
    EXPECT_EQ(ToJsonText(farm), PlainText(farm, {}));
    // The copy had a third barn; after the assignment its text must be the farm's, with nothing
    // left of the old one.
    copy = Farm(farm);
    EXPECT_EQ(ToJsonText(copy), PlainText(farm, {}));
}

TEST(CodecTest, MatchesKnownValuesAndRefusesBrokenInput) {
    EXPECT_EQ(codec::ToBase64("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    // The URL alphabet has - for 62 and _ for 63, and 8 is 60: the bits 111110 111111 111100 give
    // the bytes FB and FF, with two spare zero bits. The missing padding is accepted.
    EXPECT_EQ(codec::FromBase64Url("-_8"), "\xFB\xFF");
    EXPECT_THROW(codec::FromBase64("a=bc"), FormatException);
    EXPECT_EQ(codec::ToHex(codec::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");

    const std::string plain(100'000, 'x');
    for (const auto format : {codec::Compression::Gzip, codec::Compression::RawDeflate}) {
        const auto packed = codec::Compress(plain, format);
        EXPECT_EQ(codec::Decompress(packed, format), plain);
        // The limit applies to the unpacked size: 100,000 bytes against 1000. Input cut short must
        // throw too, not return the part that could be read.
        EXPECT_THROW(codec::Decompress(packed, format, 1000), FormatException);
        EXPECT_THROW(codec::Decompress(packed.substr(0, 20), format), FormatException);
    }
}

}  // namespace
}  // namespace brim::engine
