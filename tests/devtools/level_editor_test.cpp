/*
 * Checks the level editor's block catalogue and its block counter, both fed with JSON text built
 * in memory. One test asks a catalogue for ids, searches and edits; the other generates a map,
 * changes one tile and compares the report written to the console.
 */
#include "devtools/leveleditor/blocks_meta_data_container.h"
#include "devtools/leveleditor/editor_map.h"
#include "devtools/leveleditor/json_blocks_builder.h"
#include "engine/data/json.h"
#include "support/engine_test.h"
#include "tiles/data/blocks_lib.h"

namespace brim::devtools::LevelEditor2 {
namespace {

using namespace testing;
using LevelEditorTest = test::EngineTest;

TEST_F(LevelEditorTest, CatalogueCountsOnFromItsLargestIdAndSearchesByName) {
    auto catalogue = FromJsonText<BlocksMetaDataContainer>(
        R"({"_blocks":{"5":{"Id":5,"Name":"Tree"},"9":{"Id":9,"Name":"Rock","Category":7},"3":{"Id":3,"Name":"Palm tree"}}})");
    // The largest id read is 9, though 3 comes last in the text, so 10 follows. Asking uses the id
    // up, hence 11 next.
    EXPECT_EQ(catalogue.GenerateId(), 10);
    EXPECT_EQ(catalogue.CreateNewBlockMetaData().Id, 11);

    const auto hasId = [](int id) { return testing::Field(&BlockMetaData::Id, id); };
    EXPECT_THAT(*catalogue.GetAllBlocksByName("TREE", 2), ElementsAre(hasId(3), hasId(5)));
    EXPECT_THAT(*catalogue.GetAllBlocksByCategory(BlockCategoryType::Rocks), ElementsAre(hasId(9)));
    EXPECT_FALSE(catalogue.IsTileNameInUse("Tree", catalogue.GetBlockById(5)));
    EXPECT_FALSE(BlocksMetaDataContainer::CreateNew().GetAllBlocks());

    // Adding a taken id and removing an unknown one each log an error, and block 5 keeps its name.
    catalogue.AddBlock({.Id = 5});
    catalogue.RemoveBlock(4);
    EXPECT_THAT(TakeConsoleErrors(), SizeIs(2));
    EXPECT_EQ(catalogue.GetBlockById(5)->Name, "Tree");
}

TEST_F(LevelEditorTest, CounterSumsEachLayerOfAnEditedMap) {
    auto map = MapData::GenerateNewMap("Glade", 2, 1, 2, 1, 3, 7);
    map.GetTileByBlockCoordinate(3, 0).SetBlockId(8, {1, 2, 0});
    const auto catalogue = std::make_shared<tiles::BlocksLib>(tiles::BlocksLib{{{7, "Grass"}, {8, "Fence"}}});
    std::string written;
    // Redirect returns the sink it replaces. It is put back below because this one writes to a
    // local string.
    const auto sink = console::Redirect([&](console::Kind, std::string_view text) { written = text; });

    JsonBlocksBuilder(ToJsonText(map), catalogue).Do();

    console::Redirect(sink);
    EXPECT_THAT(
        written,
        StartsWith(R"({"AllBlocksForMap1":[{"Layer":1,"Blocks":{"Grass":4}},{"Layer":2,"Blocks":{}},)"
                   R"({"Layer":3,"Blocks":{"Fence":1}}],"AllLevelsBlocks":[[{"Layer":1,"Blocks":{"Grass":2}})"));
}

}  // namespace
}  // namespace brim::devtools::LevelEditor2
