/*
 * Writes a small set of block, map and sound sources into the test's data folder, runs the baker
 * program on them through the shell and reads back its output and error log. One test checks that
 * baking is repeatable; the others spoil one detail at a time and look for the expected complaint.
 * The complaints carry line and cell numbers, so the sources' layout is part of the tests.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace brim {
namespace {

constexpr auto Blocks = R"(block 1 grass Ground
  ground 88cc55 aa7744
block 2 tree Plants
  post 559944 0 0 0 120 20
block 3 hall Buildings big
  box ffeecc 0 0 0 150 100 150
block 4 hen Animals decoration
  ball ffffff 0 20 0 20
)";

constexpr auto Map = R"(map Yard
  tiles 1 1 ; place 0
legend
  . grass ; T tree ; H hall ; h hen
plan
  T.......
  ........
  ....HH..
  ....HH..
  ........
  ..h...h.
  ........
  .......T
)";

// Runs the real baker over a tiny set of sources.
class Baker : public test::EngineTest {
protected:
    // Replaces one piece of text in the sources, and gives the baker's complaint, if it has one.
    std::string Bake(std::string_view from = {}, std::string_view to = {}) {
        const auto write = [&](const std::filesystem::path& file, std::string text) {
            // Replaces just the first match in each source. With the default empty arguments, find
            // returns 0 and nothing is replaced by nothing, so the text stays whole.
            if (const auto at = text.find(from); at != std::string::npos) {
                text.replace(at, from.size(), to);
            }
            std::filesystem::create_directories(DataFolder() / file.parent_path());
            std::ofstream(DataFolder() / file) << text;
        };
        write("blocks/yard.blocks", Blocks);
        write("maps/yard.map", Map);
        write("sounds/yard.sounds", "voice pop 0.01 0.1 0.1 1 1\nsound Cluck\n  pop 0 0.1 1 A4\n");
        // The steps are joined by &&, so the first failure stops the rest. The cd comes before the
        // redirection, which puts the log in the data folder.
        const auto command = fmt::format(
            "cd '{0}' && ('{1}' blocks . out blocks/yard.blocks && '{1}' map . out maps/yard.map && '{1}' lists . out) "
            "2>log",
            DataFolder().string(), (resources::Root().parent_path() / "baker").string());
        const bool succeeded = std::system(command.c_str()) == 0;
        const auto log = resources::ReadFile(DataFolder() / "log");
        // A failure has to explain itself, and a success has to be silent.
        EXPECT_EQ(succeeded, log.empty());
        return log;
    }

    std::string Baked(std::string_view file) const { return resources::ReadFile(DataFolder() / "out" / file); }
};

TEST_F(Baker, GivesTheSameFilesEveryTime) {
    ASSERT_EQ(Bake(), "");
    const auto first = Baked("levels/yard.json") + Baked("cards/yard.png");
    ASSERT_EQ(Bake(), "");
    // Compared as a bool so that a mismatch does not print the bytes of a picture.
    EXPECT_TRUE(first == Baked("levels/yard.json") + Baked("cards/yard.png"));
}

TEST_F(Baker, StopsWithTheFileThePlaceAndTheReason) {
    const struct {
        std::string_view From, To, Complaint;
    } cases[] = {
        {"block 2", "block 1", "yard.blocks:3: this id or name is taken"},
        {"block 2", "block 0", "yard.blocks:3: a block id starts at 1"},
        {"559944", "moss", "yard.blocks:4: unknown colour \"moss\""},
        {"120 20", "190 20", "yard.blocks:3: this block does not fit its picture"},
        {"h hen", "h hen on ~", "yard.map:4: '~' is not among the ground symbols"},
        {"T.......", "T......", "yard.map:6: a row is 1 groups of 8 cells"},
        {"T.......", "T...?...", "yard.map:6: '?' is not in the legend"},
        {"....HH..", "....H...", "yard.map:9: cell (4, 3) of tile (0, 0): a big block"},
        {"........", "......T.", "yard.map:7: cell (6, 1) of tile (0, 0): tree cannot be tapped behind hall"},
        {"..h...h.", "h.h...h.", "yard.map:11: cell (0, 5) of tile (0, 0): a decoration on level ground"},
        {"..h...h.\n  ........", "..h...h.\n  .T......",
         "cell (2, 5) of tile (0, 0): this decoration would be drawn over"},
        {"..h...h.", "..h.....", "layer 2 of this tile needs at least 2 blocks"},
        {"place 0", "place 0 ; stars 5", "yard.map:1: after the maps before it, this one needs 0 to 0 stars"},
        {"A4", "H4", "yard.sounds:3: \"H4\" is not a note"},
    };
    for (const auto& [from, to, complaint] : cases) {
        // Bake writes the sources afresh from the constants, so one case's damage does not carry
        // over to the next.
        EXPECT_THAT(Bake(from, to), testing::HasSubstr(complaint));
    }
}

TEST_F(Baker, RefusesAMapListThatTheTutorialCannotUse) {
    std::filesystem::create_directories(DataFolder() / "maps");
    // Bake leaves this file alone. Yard bakes without complaint when it is the only map; with a
    // second one beside it, the list is refused.
    std::ofstream(DataFolder() / "maps/park.map") << "map Park\n  tiles 6 5 ; place 1 ; stars 3\n";
    EXPECT_THAT(Bake(), testing::HasSubstr("yard.map:1: the list starts with 0_Tutorial"));
}

}  // namespace
}  // namespace brim
