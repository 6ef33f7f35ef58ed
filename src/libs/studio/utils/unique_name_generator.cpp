/*
 * Puts names together from fixed word lists, with a letter or a number added by chance. Player
 * names join an adjective and a noun; bot names are either one of those or a first name from
 * InternalGenerateName. Nothing records the names given out, so they can repeat.
 */
#include "libs/studio/utils/unique_name_generator.h"

#include <cctype>

#include "libs/studio/utils/extensions.h"

namespace brim::libs::UniqueNameGenerator {
namespace {

// The size must change with the words. Too small a number does not compile; too large a one leaves
// empty entries, and InternalGenerateName needs a first character to change.
constexpr std::array<std::string_view, 42> kFirstNames{
    "Adam", "Alice", "Anna",  "Ben",   "Carl",   "Chloe", "Clara", "Daniel", "David", "Ella",  "Emma",
    "Eric", "Eva",   "Felix", "Grace", "Hannah", "Harry", "Ian",   "Iris",   "Jack",  "James", "Julia",
    "Kate", "Laura", "Leo",   "Lily",  "Lucas",  "Maria", "Mark",  "Maya",   "Nina",  "Noah",  "Oliver",
    "Paul", "Peter", "Rose",  "Ruth",  "Sam",    "Sarah", "Tom",   "Vera",   "Zoe"};
constexpr std::array<std::string_view, 21> kFantasyNames{
    "Aldrith", "Belmora", "Corvex",   "Dravina", "Elquin",  "Fenwyr", "Galdrea",
    "Hespero", "Ilvane",  "Jorrik",   "Kelmira", "Lunthar", "Myrrow", "Nevrael",
    "Orlisk",  "Pyrella", "Quenneth", "Rhovia",  "Sylquor", "Tavrin", "Zorvath"};
constexpr std::array<std::string_view, 36> kAdjectives{
    "Agile",  "Bold",  "Brave",  "Bright", "Calm",   "Cheery", "Clever", "Cosy",   "Curious",
    "Daring", "Eager", "Fancy",  "Fluffy", "Gentle", "Golden", "Happy",  "Humble", "Jolly",
    "Keen",   "Kind",  "Lively", "Lucky",  "Merry",  "Mighty", "Misty",  "Nimble", "Noble",
    "Proud",  "Quick", "Quiet",  "Rosy",   "Silver", "Sunny",  "Swift",  "Wild",   "Witty"};
constexpr std::array<std::string_view, 39> kNouns{
    "Acorn",   "Badger", "Bear",   "Beaver",  "Breeze", "Builder", "Cactus", "Cloud",   "Comet",   "Daisy",
    "Dolphin", "Dragon", "Eagle",  "Falcon",  "Fern",   "Fox",     "Heron",  "Koala",   "Lantern", "Lion",
    "Maple",   "Meadow", "Moose",  "Otter",   "Owl",    "Panda",   "Pebble", "Penguin", "Pilot",   "Rabbit",
    "River",   "Robin",  "Sailor", "Sparrow", "Tiger",  "Tulip",   "Walrus", "Willow",  "Wolf"};

// Of the draws 0 to 3, 0 gives a number from 1 to 999 and the others an empty text.
std::string NumberNowAndThen() {
    return random::Range(0, 4) == 0 ? std::to_string(random::Range(1, 1000)) : "";
}

}  // namespace

std::string GeneratePlayerName() {
    // 36 adjectives and 39 nouns make 1404 pairs before a number is added.
    std::string name(ListExtensions::GetRandom(kAdjectives));
    name += ListExtensions::GetRandom(kNouns);
    return name + NumberNowAndThen();
}

std::string GenerateBotName() {
    return random::Range(0, 2) == 1 ? GeneratePlayerName() : InternalGenerateName(true);
}

std::string InternalGenerateName(bool useFirstNames) {
    // The case is drawn before the word, the letter and the number. Changing that order changes
    // the names that a given random sequence yields.
    const bool lowerCase = random::Range(0, 2) == 1;
    std::string name(useFirstNames ? ListExtensions::GetRandom(kFirstNames) : ListExtensions::GetRandom(kFantasyNames));
    if (lowerCase) {
        // The lists are plain ASCII, so the value passed to tolower is not negative, which it must
        // not be.
        name[0] = static_cast<char>(std::tolower(name[0]));
    }
    // One draw in three adds a letter, ahead of any number, as in "claraK42".
    if (random::Range(0, 3) == 0) {
        name += static_cast<char>(random::Range('A', 'Z'));
    }
    return name + NumberNowAndThen();
}

}  // namespace brim::libs::UniqueNameGenerator
