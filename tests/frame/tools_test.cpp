/*
 * Checks small helpers for text, versions, enums, collections, events and formatted labels, mostly
 * at their edges. The first three tests call plain functions; the others run in the engine
 * fixture, from which two of them take console errors or scene objects.
 */
#include "engine/time/timer.h"
#include "frame/logging/entry.h"
#include "frame/text/country_code_extension.h"
#include "frame/text/string_util.h"
#include "frame/text/text_adapter.h"
#include "frame/text/time_text.h"
#include "frame/text/versions_comparator.h"
#include "frame/tools/action_extensions.h"
#include "frame/tools/collection_extensions.h"
#include "frame/tools/enum_ext.h"
#include "support/engine_test.h"

namespace brim::frame {
namespace {

using namespace testing;
using ToolsTest = test::EngineTest;

// Adds the parts up without a range check, so hours may pass 24 and a part may be negative.
TimeSpan Span(int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
}

TEST(TextHelpers, GiveTheTextsThatScreensAndReportsShow) {
    using namespace TimeSpanUtil;
    using CountryCodeExtension::ToCountryCode, StringUtil::AddOrdinalToNumber, TimeExtension::ToTotalHoursMinSec;
    // A negative span shows as zero. The second argument of ToTotalHoursMinSec is a limit in days:
    // with 3, exactly 72 hours still print as a clock and one second more rounds up to 4 days,
    // while -1 sets no limit. Zero gets no ordinal ending, and 111 takes "th" although it ends in
    // 1.
    const std::pair<std::string, std::string> cases[] = {
        {GetFormattedTime(Span(100, 3, 4)), "100:03:04"},
        {GetFormattedTime(Span(0, 0, -5)), "00:00:00"},
        {GetLetterFormattedTime(Span(2, 0, 0)), "02h 00m"},
        {GetLetterFormattedTime(Span(0, 5, 30)), "05m  30s"},
        {GetLetterFormattedTime(Span(0, 0, 42)), "42s"},
        {ToTotalHoursMinSec(Span(72, 0, 0), 3), "72:00:00"},
        {ToTotalHoursMinSec(Span(72, 0, 1), 3), "4 DAYS"},
        {ToTotalHoursMinSec(Span(120, 0, 0), -1), "120:00:00"},
        {AddOrdinalToNumber(0) + AddOrdinalToNumber(22) + AddOrdinalToNumber(111), "022nd111th"},
        {StringUtil::InsertCharacterBeforeCaps("ZizaRiriEvent", ' '), "Ziza Riri Event"},
        {ToCountryCode(platform::LanguageOf("pt_BR")), "PT"},
        {ToCountryCode(platform::LanguageOf("tlh")), "US"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Versions, CompareByNumberAndRefuseAnythingElse) {
    using VersionsComparator::Compare;
    EXPECT_GT(Compare("1.10", "1.9"), 0);
    EXPECT_LT(Compare("1.2", "1.2.1"), 0);
    // Missing parts count as zero, and spaces and a plus sign are accepted.
    EXPECT_EQ(Compare("1.0.0", " +1 "), 0);
    // The difference of these two overflows a 32-bit int, so a comparison by subtraction would
    // fail here.
    EXPECT_GT(Compare("2147483647", "-5"), 0);
    for (const auto* bad : {"", "1..2", "1.", "1.2.3-beta", "99999999999"}) {
        EXPECT_THROW(Compare(bad, "1"), FormatException) << bad;
    }
}

// The values are out of order with a gap at 8, and the entry below spells Warn in capitals; the
// enum test leans on all three.
enum class Severity { Loud = 9, Warn = 7 };

constexpr auto EnumEntries(Severity) {
    return std::to_array<EnumEntry>({{Severity::Loud, "Loud"}, {Severity::Warn, "WARN"}});
}

TEST(Enums, ConvertByNameAndRefuseWhatHasNoCounterpart) {
    EXPECT_THAT(EnumExt::EnumToArray<Severity>(), ElementsAre(Severity::Warn, Severity::Loud));
    EXPECT_EQ(EnumExt::ConvertEnumToEnum<LogLevel>(Severity::Warn), LogLevel::Warn);
    // A value with no entry is not refused as the named Loud is: 1 comes out as Debug.
    EXPECT_EQ(EnumExt::ConvertEnumToEnum<LogLevel>(Severity{1}), LogLevel::Debug);
    EXPECT_THROW(EnumExt::ConvertEnumToEnum<LogLevel>(Severity::Loud), InvalidOperationException);
    // 8 lies between the two values, so a range check alone would let it through.
    EXPECT_THROW(SafeConverter::TryToConvertIntToEnum<Severity>(8), IncorrectConvertToEnumException);
}

TEST_F(ToolsTest, CollectionHelpersHoldAtTheirEdges) {
    using namespace CollectionExtensions;
    // A std::list cannot be indexed, so the helpers have to walk it.
    const std::list numbers{3, 1, 2};
    EXPECT_TRUE(IsNullOrEmpty(std::optional(std::vector<int>())));
    EXPECT_EQ(GetIndexOf(numbers, 9), -1);
    EXPECT_THAT(TakeLast(numbers, 2), ElementsAre(1, 2));
    // Asking for more than there is gives what there is, whereas an index equal to the size
    // throws.
    EXPECT_THAT(TakeLast(numbers, 5), SizeIs(3));
    EXPECT_EQ(GetElementAt(numbers, 2), 2);
    EXPECT_THROW(GetElementAt(numbers, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(GetMaxValue(std::vector<int>()), OperationCanceledException);
    EXPECT_EQ(GetAverage(CreateSequence(1.5f, 4)), 1.5f);
    EXPECT_THAT(RandomShuffle(numbers), UnorderedElementsAre(1, 2, 3));
}

TEST_F(ToolsTest, SafeInvokeNamesTheFailingSubscriberAndGoesOn) {
    struct Grumbler : Object {
    } grumbler;
    Event<int> event;
    int sum = 0;
    // Added ahead of the summing subscriber, so a sum of 4 shows that the call went on past the
    // exception.
    event.Add(&grumbler, [](int) { throw Exception("no"); });
    event.Add(this, [&](int value) { sum += value; });

    SafeInvoke(event, 4);

    EXPECT_EQ(sum, 4);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("Grumbler")));
}

TEST_F(ToolsTest, AFormatIsKeptOnlyWhenOneIsSet) {
    auto& object = Scenes::Persistent().AddChild("Score");
    EXPECT_THROW(object.Add<TextAdapter>(), InvalidOperationException);
    const auto label = object.Add<ui::Label>("{0} of {1}");
    const auto text = object.Add<RichFormatedText>();

    // With no format set, the label's own text serves as one. The first call overwrites its
    // placeholders, so the second finds nothing to fill and "3 of 5" stays.
    text->SetFormattedText(3, 5);
    text->SetFormattedText(4, 5);
    EXPECT_EQ(label->Text(), "3 of 5");
    text->SetFormat("+{0}");
    text->SetFormattedText(1);
    text->SetFormattedText("many");
    EXPECT_EQ(label->Text(), "+many");
}

}  // namespace
}  // namespace brim::frame
