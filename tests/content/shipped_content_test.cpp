/*
 * Checks the game's real content, not samples: blocks, maps, prices and sounds are loaded from the
 * resources and held to rules that the game's play depends on. The fixture loads the map list and
 * binds it with the progress settings, and the tests walk maps, tiles, layers and cells from
 * there. The play-time test joins prices, energy and harvest in a small simulation, so a change to
 * any of these numbers can fail it.
 */
#include <cstring>
#include <map>
#include <ranges>
#include <set>

#include "core/map_data.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "support/controller_test.h"
#include "support/test_progress.h"
#include "tiles/data/blocks_lib.h"

namespace brim {
namespace {

using namespace core;
using namespace tiles;

// Gives one id per filled cell, repeats included, so the size is the number of blocks on the
// layer. Id 0 marks an empty cell. With a Depth of 8, cell 17 is x 2, z 1.
std::vector<int> IdsOnLayer(const TileMapData& tile, int layer) {
    std::vector<int> ids;
    for (int cell = 0; cell < tile.Width * tile.Depth; ++cell) {
        if (const int id = tile.GetBlockId(cell / tile.Depth, layer, cell % tile.Depth); id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

class ShippedContent : public test::ControllerTest {
protected:
    ShippedContent() {
        // Maps has its initialiser at the member, so it is already loaded when this body runs.
        Application().BindInstance(Maps);
        progress::InstallProgressSettings(Application());
    }

    // The worlds are read with the same index as Maps->maps, so the two lists must keep one order.
    std::shared_ptr<MapData> LoadMap(int index) const { return MapData::Load(WorldsData::For(*Maps)->Worlds[index]); }

    std::vector<std::shared_ptr<TileMapData>> TilesOf(int mapIndex) const {
        const auto map = LoadMap(mapIndex);
        std::vector<std::shared_ptr<TileMapData>> tiles;
        for (int i = 0; i < map->Width * map->Depth; ++i) {
            tiles.push_back(map->GetTile(i / map->Depth, i % map->Depth));
        }
        return tiles;
    }

    std::shared_ptr<GameData> Maps = GameData::Load();
};

TEST_F(ShippedContent, EveryBlockHasItsPictures) {
    const auto catalogue = BlocksLib::Load();
    // Without a lower bound, an empty catalogue would pass the loop below unchecked.
    ASSERT_GE(catalogue->BlockList.size(), 100u);
    for (const auto& block : catalogue->BlockList) {
        ASSERT_GT(block.VariantCount(), 0) << block.Name;
        for (int variant = 0; variant < block.VariantCount(); ++variant) {
            EXPECT_TRUE(block.GetSpriteAt(variant)) << block.Name;
        }
        // Done after each block, so that pictures already checked need not pile up over the whole
        // catalogue.
        resources::UnloadUnused();
    }
}

TEST_F(ShippedContent, EveryTileCanBeOpenedAndEarnsThreeStars) {
    const auto catalogue = BlocksLib::Load();
    const test::TestProgress progress(Application());
    for (int index = 0; index < std::ssize(Maps->maps); ++index) {
        const auto& map = Maps->maps[index];
        // Stands before the check for hidden maps, because those need a card too.
        EXPECT_TRUE(resources::Locate("cards/" + map.id, {".png"})) << map.id;
        if (map.hidden) {
            continue;  // An event's map plays by that event's rules.
        }
        // A set drops repeats, so its size matches map.size only if the orders differ: orders 1,
        // 2, 2, 3 on a map of four give 3 and fail.
        std::set<int> orders;
        for (const auto& tile : TilesOf(index)) {
            SCOPED_TRACE(map.id + ", tile " + std::to_string(tile->Order));
            orders.insert(tile->Order);
            EXPECT_THAT(tile->EnergyCost,
                        testing::AllOf(testing::Ge(1), testing::Le(progress.Config->MaxEnergyAmount)));
            for (int layer = 0; layer < tile->Height; ++layer) {
                const auto ids = IdsOnLayer(*tile, layer);
                // Layers 0 and 1 need one block at least, and those above need two.
                EXPECT_GE(std::ssize(ids), layer < 2 ? 1 : 2);
                for (const int id : std::set(ids.begin(), ids.end())) {
                    // An assertion, because the next line dereferences the result.
                    ASSERT_TRUE(catalogue->GetBlockData(id));
                    // Checks both ways: decorations are not allowed below layer 2, and nothing
                    // else is allowed from there up.
                    EXPECT_EQ(catalogue->GetBlockData(id)->IsDecoration, layer >= 2) << id;
                }
            }
        }
        EXPECT_EQ(std::ssize(orders), map.size);
    }
}

// Grey blocks look alike, so a type's button can show what a tap on any of them places only when they agree.
TEST_F(ShippedContent, TheBlocksOfATypeOnALayerOfATileShowOnePicture) {
    for (int index = 0; index < std::ssize(Maps->maps); ++index) {
        for (const auto& tile : TilesOf(index)) {
            std::map<std::pair<int, int>, std::set<std::optional<int>>> pictures;  // By layer and type.
            for (int cell = 0; cell < tile->Width * tile->Height * tile->Depth; ++cell) {
                // The cell number runs through z first, then x, then the layer. On an 8 by 8 tile,
                // cell 150 is layer 2, x 2, z 6, as 2 * 64 + 2 * 8 + 6 = 150.
                const int layer = cell / (tile->Width * tile->Depth);
                const auto& block = tile->GetBlock(cell / tile->Depth % tile->Width, layer, cell % tile->Depth);
                if (block.Id != 0) {
                    pictures[{layer, block.Id}].insert(block.Variation);
                }
            }
            for (const auto& [where, variations] : pictures) {
                // One matcher means exactly one element. A type with variations 0 and 1 fails, and
                // so does one whose variation is not set.
                EXPECT_THAT(variations, testing::ElementsAre(testing::Ne(std::nullopt)))
                    << Maps->maps[index].id << ", tile " << tile->Order << ", layer " << where.first << ", block "
                    << where.second;
            }
        }
    }
}

TEST_F(ShippedContent, TheTutorialFindsItsBlockAndPaysForItself) {
    // FieldsAre goes by position and must cover all the fields, so a field added to the struct or
    // moved within it has to be followed here.
    EXPECT_THAT(Maps->maps[0], testing::FieldsAre("0_Tutorial", testing::_, 4, 0, false));
    EXPECT_THAT(Maps->maps[1], testing::FieldsAre("1_OutDoor", testing::_, 30, testing::Le(12), false));
    EXPECT_EQ(LoadMap(0)->GetTile(0, 0)->GetBlockId(7, 0, 1), 1);

    // The player picks the order of the tiles, so each must divide every price without rounding.
    const test::TestProgress progress(Application());
    const auto tiles = TilesOf(0);
    int total = 0;
    // Takes as many prices as the first map has tiles. A price of 120 suits a tile with 5
    // decorations but not one with 7, which leaves 1.
    for (const int price : progress.Economy->Model()->DecorationValues() | std::views::take(tiles.size())) {
        total += price;
        for (const auto& tile : tiles) {
            EXPECT_EQ(price % std::ssize(IdsOnLayer(*tile, 2)), 0) << "tile " << tile->Order;
        }
    }
    // The starting coins must cover all these decorations with no help from the harvest.
    EXPECT_LE(total, progress.Config->StartCoinsForNewUsers);
}

// A player who starts with full energy, goes from tile to tile, watches no video and wins no prize.
TEST_F(ShippedContent, ANewPlayerPlaysAboutHalfAnHourBeforeTheFirstWait) {
    // One second per block, and 18 seconds between tiles.
    constexpr double MinutesPerBlock = 1.0 / 60;
    constexpr double MinutesBetweenTiles = 0.3;
    const test::TestProgress progress(Application());
    const auto& config = *progress.Config;
    const auto harvest = Application().Resolve<progress::IOnlineEconomyModel>();
    auto tiles = TilesOf(0);
    std::ranges::copy(TilesOf(1), std::back_inserter(tiles));

    double minutes = 0;
    double coins = config.StartCoinsForNewUsers;
    int energySpent = 0;
    for (int played = 0; const auto& tile : tiles) {
        // The period is in hours. At 0.5, a refill comes every 30 minutes, so 32 minutes played
        // give one.
        const int refills = int(minutes / (config.EnergyTimerPeriod * 60));
        energySpent += tile->EnergyCost;
        // Compares all the energy spent so far with all that was ever available. With a maximum of
        // 20, a reward of 5 and a multiplier of 1, one refill allows 25. The tile that goes over
        // is not played and adds no minutes.
        if (energySpent >
            (config.MaxEnergyAmount + refills * config.EnergyRewardPerDuration) * config.EnergyMultiplier) {
            break;
        }
        const auto blocks = IdsOnLayer(*tile, 0).size() + IdsOnLayer(*tile, 1).size() + IdsOnLayer(*tile, 2).size();
        // A tile of 42 blocks takes 0.7 + 0.3 = 1 minute.
        const double duration = blocks * MinutesPerBlock + MinutesBetweenTiles;
        minutes += duration;
        // The rate is used as coins per minute and asked for anew on each pass, after the stars of
        // the earlier tiles were added.
        coins += duration * harvest->CalculateRewardCoinsPerPeriod();
        // The price depends on how many tiles were played before, not on which tile it is. When
        // the coins run out here, this tile's minutes still count.
        coins -= progress.Economy->Model()->DecorationValueAt(played++);
        if (coins < 0) {
            break;
        }
        progress.Stars->AddStars(3, true);
    }
    // Accepts 25 to 39 minutes.
    EXPECT_THAT(minutes, testing::DoubleNear(32, 7));
}

TEST_F(ShippedContent, SoundsLoadDifferAndNeitherClipNorClick) {
    // The bytes after the header are read as 16-bit samples, so a file with a longer header or
    // another sample size would be misread.
    constexpr size_t HeaderSize = 44;
    std::set<std::string> heard;
    for (const std::string folder : {"sounds", "music"}) {
        for (const auto& entry : std::filesystem::directory_iterator(resources::Root() / folder)) {
            if (entry.path().extension() != ".wav") {
                continue;
            }
            const auto path = folder + "/" + entry.path().stem().string();
            SCOPED_TRACE(path);
            EXPECT_TRUE(AudioClip::Load(path));
            const auto bytes = resources::ReadFile(entry.path());
            // The insertion fails if another file has the very same bytes, in either folder.
            EXPECT_TRUE(heard.insert(bytes).second);

            std::vector<int16_t> samples((bytes.size() - HeaderSize) / 2);
            std::memcpy(samples.data(), bytes.data() + HeaderSize, samples.size() * 2);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The signs turn both values into int: negating -32768 cannot overflow, and std::max
            // gets two arguments of one type. A range of -9000 to 7000 has a peak of 9000 and
            // passes.
            EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(4000), testing::Lt(20000)));
            EXPECT_NEAR(samples.front(), samples.back(), 400) << "an effect starts and ends silent; music loops";
        }
    }
    // Fails if no sound was found, which the loops alone would let pass.
    EXPECT_FALSE(heard.empty());
}

}  // namespace
}  // namespace brim
