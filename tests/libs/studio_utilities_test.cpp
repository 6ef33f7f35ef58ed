/*
 * Checks generated names, ids, double buffers and colours. Names are random, so the tests draw
 * thousands, split each with a regular expression, then compare the number of distinct words
 * exactly and the shares within a margin. The id test issues numbers on several threads and looks
 * for repeats and gaps after they have joined. The other tests compare single values.
 */
#include <cctype>
#include <regex>
#include <set>
#include <thread>

#include "libs/studio/data/buffers.h"
#include "libs/studio/utils/identity.h"
#include "libs/studio/utils/pictures.h"
#include "libs/studio/utils/unique_name_generator.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using StudioUtilitiesTest = test::EngineTest;

// What the names are made of: a word or two, then perhaps one capital, then perhaps a number from 1 to 999.
struct NameParts {
    std::string First;
    std::string Second;
    std::string Letter;
    std::string Number;
};

// Splits a name of two capitalised words and an optional number: "BraveFox12" gives "Brave", "Fox"
// and "12". An optional group that took no part converts to an empty string, so a missing number
// needs no case of its own.
std::optional<NameParts> Descriptive(const std::string& name) {
    static const std::regex kShape("([A-Z][a-z]+)([A-Z][a-z]+)([1-9][0-9]{0,2})?");
    std::smatch parts;
    if (!std::regex_match(name, parts, kShape)) {
        return std::nullopt;
    }
    return NameParts{parts[1], parts[2], "", parts[3]};
}

// Accepts one word in either case, then at most one capital and a number: "annaB7" gives "anna",
// "B" and "7". No small letter may follow the capital, so a name of two words such as "BraveFox"
// never matches here.
std::optional<NameParts> Given(const std::string& name) {
    static const std::regex kShape("([A-Za-z][a-z]+)([A-Z])?([1-9][0-9]{0,2})?");
    std::smatch parts;
    if (!std::regex_match(name, parts, kShape)) {
        return std::nullopt;
    }
    return NameParts{parts[1], "", parts[2], parts[3]};
}

std::string Capitalised(std::string word) {
    // The word must not be empty; both patterns demand at least two letters in their first group.
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

TEST_F(StudioUtilitiesTest, PlayerNamesAreAnAdjectiveAndANounFromListsOfTheirOwn) {
    constexpr int kNames = 3000;
    std::set<std::string> adjectives, nouns;
    int numbered = 0;
    for (int i = 0; i < kNames; ++i) {
        const auto name = UniqueNameGenerator::GeneratePlayerName();
        const auto parts = Descriptive(name);
        ASSERT_TRUE(parts) << name;
        adjectives.insert(parts->First);
        nouns.insert(parts->Second);
        numbered += !parts->Number.empty();
    }
    // With 39 nouns and even odds, each comes up about 77 times in 3000 draws, so a short count
    // points to the list and not to luck.
    EXPECT_EQ(adjectives.size(), 36u);
    EXPECT_EQ(nouns.size(), 39u);
    EXPECT_NEAR(numbered, kNames / 4, kNames / 20);
}

TEST_F(StudioUtilitiesTest, ABotIsNamedLikeAPlayerOrByAFirstNameThatMayTakeALetterButNeverZ) {
    constexpr int kNames = 6000;
    std::set<std::string> firstNames, letters;
    int descriptive = 0, given = 0, lowerCase = 0, lettered = 0, numbered = 0;
    for (int i = 0; i < kNames; ++i) {
        const auto name = UniqueNameGenerator::GenerateBotName();
        if (Descriptive(name)) {
            ++descriptive;
        } else if (const auto parts = Given(name)) {
            ++given;
            firstNames.insert(Capitalised(parts->First));
            lowerCase += std::islower(parts->First[0]) != 0;
            lettered += !parts->Letter.empty();
            letters.insert(parts->Letter);
            numbered += !parts->Number.empty();
        } else {
            ADD_FAILURE() << name;
        }
    }
    EXPECT_NEAR(descriptive, kNames / 2, kNames / 20);
    EXPECT_EQ(firstNames.size(), 42u);
    // From here the shares are taken of the names that matched Given, not of all 6000. If those
    // are 3000, then 1200 to 1800 may start with a small letter.
    EXPECT_NEAR(lowerCase, given / 2, given / 10);
    EXPECT_NEAR(lettered, given / 3, given / 15);
    EXPECT_NEAR(numbered, given / 4, given / 15);
    EXPECT_EQ(letters.size(), 1u + 25u);  // None, and A to Y.
    EXPECT_FALSE(letters.contains("Z"));

    std::set<std::string> fantasyNames;
    for (int i = 0; i < 1000; ++i) {
        const auto parts = Given(UniqueNameGenerator::InternalGenerateName(false));
        ASSERT_TRUE(parts);
        fantasyNames.insert(Capitalised(parts->First));
    }
    EXPECT_EQ(fantasyNames.size(), 21u);
    for (const auto& name : fantasyNames) {
        EXPECT_FALSE(firstNames.contains(name)) << name;
    }
}

TEST_F(StudioUtilitiesTest, TheClientIsTheDeviceAndIdsFromManyThreadsNeitherRepeatNorSkip) {
    const auto client = IdUtil::GetClientId();
    EXPECT_EQ(client, platform::Device::Current().UniqueIdentifier());
    RestartEngine();
    EXPECT_EQ(IdUtil::GetClientId(), client);

    constexpr int kThreads = 4, kEach = 50'000;
    std::vector<std::vector<int>> issued(kThreads);
    {
        // Leaving this scope destroys the jthreads, which joins them, so the ids are read only
        // after the last write. Each thread appends to a vector of its own and needs no lock.
        std::vector<std::jthread> threads;
        for (auto& ids : issued) {
            threads.emplace_back([&ids] {
                for (int i = 0; i < kEach; ++i) {
                    ids.push_back(SimpleIdGeneratorUtil::GenerateIdThreadSafe());
                }
            });
        }
    }
    std::set<int> all;
    for (const auto& ids : issued) {
        all.insert(ids.begin(), ids.end());
    }
    ASSERT_EQ(all.size(), std::size_t{kThreads * kEach});
    // As many distinct ids as the span is wide leaves no room for a gap, as with 200,000 ids from
    // 1 to 200,000. GenerateId must then go on from the same counter.
    EXPECT_EQ(*all.rbegin() - *all.begin() + 1, kThreads * kEach);
    EXPECT_EQ(SimpleIdGeneratorUtil::GenerateId(), *all.rbegin() + 1);
    EXPECT_EQ(SimpleIdGeneratorUtil::GenerateId(), *all.rbegin() + 2);
}

enum class Suit { Hearts, Spades, Clubs };

// The argument only selects the overload by its type; its value is never read. Clubs comes third,
// hence index 2 in the dictionary below.
constexpr auto EnumEntries(Suit) {
    return std::to_array<EnumEntry>({{Suit::Hearts, "Hearts"}, {Suit::Spades, "Spades"}, {Suit::Clubs, "Clubs"}});
}

TEST_F(StudioUtilitiesTest, AWriteShowsOnlyAfterTheSwapAndAnEnumerationHasASlotForEachValue) {
    PrimitiveDoubleBuffer<int> buffer(2);
    buffer.Set(0, 7);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer.GetWriteValue(0), 7);
    buffer.SwapBuffers();
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(buffer.GetWriteValue(0), 0);  // The arrays change places; nothing is copied.
    buffer.Set(0, 8);
    buffer.SwapBuffers();
    EXPECT_EQ(buffer[0], 8);
    // A swap without a write brings the older array back, so 7 follows 8. Whoever writes after a
    // swap starts from stale values, not from zeros.
    buffer.SwapBuffers();
    EXPECT_EQ(buffer[0], 7);
    EXPECT_THROW(buffer[2], std::out_of_range);
    EXPECT_THROW(buffer.Set(-1, 1), std::out_of_range);

    EnumDictionary<Suit, std::string> names;
    EXPECT_EQ(names.Length(), 3);
    names[static_cast<int>(Suit::Clubs)] = "clubs";
    EXPECT_EQ(names[2], "clubs");
    EXPECT_EQ(names[0], "");
    EXPECT_THROW(names[3], std::out_of_range);
}

TEST_F(StudioUtilitiesTest, ThePaletteHoldsItsColours) {
    using namespace ColorValuesUtil;
    // Only the first row spells out std::pair. It fixes the element type of the list, and the bare
    // braces of the later rows convert to it.
    for (const auto& [colour, expected] : {std::pair{_progressBarBgDefaultColor, Color{0.647f, 0.792f, 0.878f, 1}},
                                           {_progressBarDefaultColor, {0.203f, 0.443f, 0.588f, 1}},
                                           {_progressBarBgUpgradeColor, {0.6f, 0.984f, 0.447f, 1}},
                                           {_progressBarUpgradeColor, {0.384f, 0.78f, 0.196f, 1}},
                                           {_LockedColor, {0.243f, 0.243f, 0.243f, 1}},
                                           {_defaultColor, {1, 1, 1, 1}},
                                           {_inactiveButtonTextColor, {1, 1, 1, 0.7f}}}) {
        EXPECT_EQ(colour, expected);
    }
}

}  // namespace
}  // namespace brim::libs
