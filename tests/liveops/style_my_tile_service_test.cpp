/*
 * Checks the star progress towards the next map, the refusals while the feature is off, and the
 * gift data, over the shipped maps. Level data goes into the container before the progress and the
 * map list are built from it. Tests that need the service call Start, which sets the session's
 * features before the service is installed and initialised.
 */
#include "liveops/stylemytile/style_my_tile_service.h"

#include <gmock/gmock.h>

#include "core/feature.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "liveops/stylemytile/style_my_tile_installer.h"
#include "support/controller_test.h"
#include "support/test_progress.h"
#include "tiles/tiles_installer.h"

namespace brim::liveops {
namespace {

using namespace testing;

// With the shipped tiles and maps.
class StyleMyTileServiceTest : public test::ControllerTest {
protected:
    Container& WithLevelData() const {
        tiles::InstallLevelData(Application());
        return Application();
    }

    void Start(std::vector<core::GameFeature> features = {core::GameFeature::StyleMyTile}) {
        Application().BindSelf<net::GameSession>();
        Application().Resolve<net::GameSession>()->SetFeatures(std::move(features));
        InstallStyleMyTile(Application());
        Service = Application().Resolve<IStyleMyTileService>();
        Await(Service->Initialize({}));
    }

    void Unlock(int mapIndex) const {
        auto world = Progress.Game->GetWorldState(Maps.at(mapIndex));
        world.IsMapUnlocked = true;
        Progress.Game->SaveWorldState(world);
    }

    void OpenATile(int mapIndex) const {
        Service->GetTiles(Maps.at(mapIndex).id).back().tileState->IsBoughtByEnergy = true;
    }

    auto WayWith(int stars) const {
        // AddStars adds, so the difference brings the total to the given number.
        Progress.Stars->AddStars(stars - Progress.Stars->StarsCollected(), false);
        return Service->GetProgress();
    }

    test::TestProgress Progress{WithLevelData()};
    const std::vector<core::MapDescription> Maps = Application().Resolve<core::GameData>()->maps;
    std::shared_ptr<IStyleMyTileService> Service;
};

TEST_F(StyleMyTileServiceTest, TheWayRunsFromTheLastCompletedMapToTheNext) {
    Start();
    Unlock(1);
    EXPECT_EQ(Service->GetNearestUncompletedMap()->MapId, "1_OutDoor") << "none of its tiles has been opened";

    OpenATile(1);
    // The two fractions fit a way that starts at 12 stars and ends at 70: (41 - 12) / 58 is 0.5
    // and (99 - 12) / 58 is 1.5. The fraction runs on past 1, while the stars reported stop at the
    // goal.
    EXPECT_THAT(WayWith(41), FieldsAre(0.5f, 41, 70));
    EXPECT_THAT(WayWith(99), FieldsAre(1.5f, 70, 70));

    for (const int map : {2, 3, 4}) {
        Unlock(map);
        OpenATile(map);
    }
    EXPECT_TRUE(Service->IsAllMapsUnlocked());
    EXPECT_THAT(WayWith(235), FieldsAre(1.0f, 235, 235));
}

TEST_F(StyleMyTileServiceTest, WhileOffItRefusesEveryQuestion) {
    TolerateErrors("Riveda Vuze is not active: False, True");
    // Start awaits Initialize here too, so a service whose feature is off must still initialise;
    // it is the questions that throw.
    Start({});
    EXPECT_FALSE(Service->IsActive());
    EXPECT_THROW(Service->IsOnMap("1_OutDoor"), core::FeatureNotActiveException);
    EXPECT_THROW(Service->GetProgress(), core::FeatureNotActiveException);
}

TEST_F(StyleMyTileServiceTest, EveryShippedGiftLiesOnTheWayToItsMap) {
    int start = 0;
    for (const auto& map : FromJsonText<StyleMyTileData>(*resources::LoadText(StyleMyTileService::FilePath)).maps) {
        const auto description = std::ranges::find(Maps, map.mapId, &core::MapDescription::id);
        ASSERT_NE(description, Maps.end()) << map.mapId;
        const int goal = Progress.Game->GetWorldState(*description).RequiredStars;
        ASSERT_EQ(map.progressRewards.size(), 2);
        EXPECT_LT(start, map.progressRewards[0].collectStarsCount);
        EXPECT_LT(map.progressRewards[0].collectStarsCount, map.progressRewards[1].collectStarsCount);
        EXPECT_LE(map.progressRewards[1].collectStarsCount, goal);
        // This goal is where the next map's way begins, so the file must list its maps by rising
        // stars. A second gift may lie on the goal itself, but the next map's first must lie
        // beyond it.
        start = goal;
    }
}

}  // namespace
}  // namespace brim::liveops
