/*
 * Launches the game offline from saved records whose values are null, out of range or of the wrong
 * type, and checks that a tile can still be reached and played. The record goes into the
 * preference store before Play, so the launch finds it there. Popups are then cleared, a tile is
 * opened if the game did not land on one, and two moves are tried before the console errors are
 * read.
 */
#include "engine/data/json.h"
#include "platform/preference_store.h"
#include "support/player_test.h"

namespace brim {
namespace {

// Records that parse, but that no game would have written.
constexpr const char* kRecords[] = {
    R"({"TutorialActive": false, "LastMapPlayed": "Atlantis", "StarsCollected": -5, "CachedId": "NaN",
        "VisitedWorlds": ["Atlantis"], "CompletedWorlds": ["Atlantis", ""],
        "GameWealth": {"BlockEnergy": {"Amount": -2147483648, "UpdateDate": "9999-12-31T23:59:59"},
                       "PaidCoins": {"Amount": -1e300, "CoinsPerMin": "Infinity", "LastAccumulationCoinsDate": "0001-01-02"}},
        "WorldsPersistence": {"_worldStates": {"Atlantis": {"MapId": "Atlantis", "IsMapUnlocked": true}}},
        "TilesPersistency": {"_tileDictionary": {"0_Tutorial,0,0": {"MapId": "0_Tutorial", "IsBoughtByEnergy": true}}},
        "RewardVideoDates": [{"MapId": null, "CoinsRVCounter": -1}],
        "FeaturesData": {"Homestead": null, "Voting": {"Nonsense": 1}, "Halloween": null, "LuckyStar": {"Goal": -1}}})",
    R"({"TutorialActive": false, "LastMapPlayed": "1_OutDoor", "StarsCollected": 2147483647, "SessionIndex": 4294967295,
        "GameWealth": {"BlockEnergy": {"Amount": 2147483647, "UpdateDate": "2020-01-01"}},
        "TilesPersistency": {"_tileDictionary": {
            "1_OutDoor,99,-4": {"MapId": "1_OutDoor", "Coords": {"x": 99, "y": -4}, "EarnedStars": 3, "IsBoughtByEnergy": true},
            "Atlantis,0,0": {"MapId": "Atlantis", "EarnedStars": 7}, "0_Tutorial,1,1": null,
            "0_Tutorial,0,1": {"MapId": "0_Tutorial", "Coords": {"x": 0, "y": 1}, "CompletedHight": 77, "EarnedStars": 40},
            "0_Tutorial,0,0": {"MapId": "0_Tutorial", "CompletedHight": -3, "EarnedStars": -1, "IsBoughtByEnergy": true,
                "SumDecorationsCost": "NaN", "BlocksAlreadyDrawn": [{"x": 800, "y": -1, "z": 3}],
                "StyleMyTileBlocks": [{"Coord": {"x": 7, "y": 0, "z": 1}, "ImageIndex": 999}]}}}})",
    R"({"TutorialActive": true, "TutorialStep": -7, "GameWealth": null, "TilesPersistency": null})",
};

// The parameter is the raw record text, so the records run as separate tests and one that breaks
// the launch does not hide the others.
class NonsenseSaveTest : public test::PlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(NonsenseSaveTest, StillStartsTheGame) {
    Offline = true;
    platform::PreferenceStore::Current()->SetString("Player_Progress_2", GetParam());
    platform::PreferenceStore::Current()->SetInt("Player_Progress_2$raw__format__meta", 0);

    Play();
    RunFor(2);
    // The body stays empty because DismissPopup does the work in the condition; closing one popup
    // may uncover another.
    while (DismissPopup()) {
    }

    // Depending on the record, the game opens on a tile or elsewhere; only the second case needs
    // the way through the map.
    if (!IsOnTileScreen()) {
        OpenMap("Sunny Corner");
        while (DismissPopup()) {
        }
        TapUncovered(GetShowing("WorldTile[0,0]"));
    }
    ASSERT_TRUE(RunUntil([this] { return IsOnTileScreen(); }));
    RunFor(1);
    // The results are ignored: what counts is that trying a move raises none of the errors below.
    MakeTileMove();
    MakeTileMove();
    // Other console errors are let through, since a damaged record may well be reported. An empty
    // list passes too.
    EXPECT_THAT(TakeConsoleErrors(), testing::Each(testing::Not(testing::AnyOf(
                                         testing::HasSubstr("Unhandled"), testing::HasSubstr("Incorrect input")))));
}

INSTANTIATE_TEST_SUITE_P(Records, NonsenseSaveTest, testing::ValuesIn(kRecords));

}  // namespace
}  // namespace brim
