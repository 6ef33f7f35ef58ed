/*
 * Pins down the JSON and MessagePack forms of the progress record and of the feature records
 * inside it. The tests build sample records, write them, and compare the result with literal text
 * or bytes, then read it back and often write it again to show that nothing was lost. Others feed
 * in layouts of other lengths, damaged input and records of unknown classes. The feature records
 * depend on a list of classes installed beforehand, which gives each one a key for MessagePack and
 * a type name for JSON. The last tests cover the separate reader for static data.
 */
#include "engine/data/codec.h"
#include "engine/data/message_pack.h"
#include "frame/json_utils.h"
#include "homestead/model/homestead_feature_data.h"
#include "liveops/halloween/halloween_feature_progress_data.h"
#include "liveops/luckystar/lucky_star_feature_progress_data.h"
#include "liveops/vododezeru/vodod_ezeru_v2_feature_progress_data.h"
#include "liveops/zizariri/ziza_riri_feature_progress_data.h"
#include "progress/record/player_progress_data.h"
#include "support/controller_test.h"
#include "voting/records/voting_feature_data.h"

namespace brim::progress {
namespace {

using frame::JsonUtil;
using frame::JsonUtils;
using liveops::HalloweenFeatureProgressData;
using liveops::LuckyStarFeatureProgressData;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using FeatureRecord = std::shared_ptr<IFeatureData>;
using StoredFormats = test::ControllerTest;

// The least a feature needs for the record to find its data, which is filed under the id.
struct Feature : core::IFeature {
    explicit Feature(std::string id) : Name(std::move(id)) {}
    std::string Id() const override { return Name; }
    bool IsActive() const override { return true; }

    std::string Name;
};

// Lets the expected bytes be grouped with blanks in the literals.
std::string WithoutBlanks(std::string hex) {
    std::erase(hex, ' ');
    return hex;
}

template <class T>
std::string Packed(const T& value) {
    return codec::ToHex(WriteMessagePack(ValueRef::To(value)));
}

// Takes hex with or without blanks and turns each pair of digits into one byte, so the number of
// digits has to be even. Reading starts from a default value, yet fields missing from the bytes do
// not keep their defaults, as a later test shows.
template <class T>
T Unpacked(const std::string& spacedHex) {
    const auto hex = WithoutBlanks(spacedHex);
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    T value{};
    ReadMessagePack(bytes, ValueRef::To(value));
    return value;
}

// Most values differ from those of a new record, so that a field lost or swapped shows up. The
// tests compare its output literally, so a change here means changing both the expected JSON and
// the expected bytes.
PlayerProgressData SampleRecord() {
    PlayerProgressData record;
    record.GetFeatureData<LuckyStarFeatureProgressData>(Feature("LuckyStar"))->Goal = 9;
    record.SmtProgressData.CollectedGifts["m"] = 2;
    // Above 127, so MessagePack needs a marker byte in front of the value.
    record.StarsCollected = 200;
    record.GameWealth.BlockEnergy = {7, DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Local)};
    record.GameWealth.PaidCoins.Amount = 2;
    record.TilesPersistency.AddTile(std::make_shared<TileState>(TileState{.MapId = "m",
                                                                          .Coords = {3, 4},
                                                                          .CompletedHight = 2,
                                                                          .EarnedStars = 1,
                                                                          .IsBoughtByEnergy = true,
                                                                          .StyleMyTileBlocks = {{{1, 0, 1}, 2}},
                                                                          .Decorations = {{5, 2, 6}},
                                                                          .SumDecorationsCost = 1.5}));
    // "z" goes in before "a" on purpose: both formats must keep the order of insertion and not
    // sort the keys.
    record.WorldsPersistence.AddWorld({"z", true, 0});
    record.WorldsPersistence.AddWorld({"a", false, 12});
    record.CompletedWorlds = {"z"};
    record.CachedId = 1;
    record.SessionIndex = 3;
    record.IsTileDataWasOptimized = true;
    record.LastCompletedTilesForAD = 4;
    return record;
}

TEST_F(StoredFormats, TheRecordAsJson) {
    // Parsed and dumped again, so the line breaks of the literal do not matter but the order of
    // the fields and the form of the numbers do, such as 2.0 against 2.
    const auto expected = DumpJson(ParseJson(R"({
        "FeaturesData": {"LuckyStar": {
            "$type": "Brimvale.Feature.LuckyStar.Model.LuckyStarFeatureProgressData, Brimvale", "CampaignId": 0,
            "IntroWasShown": false, "RewardCollected": false, "ProgressValue": 0, "Goal": 9, "CoinsGrandPrize": 0}},
        "SmtProgressData": {"CollectedGifts": {"m": 2}, "MapReadyTriggered": {}, "OwedTileRewards": []},
        "StarsCollected": 200, "LastDayPlayed": null, "LastMapPlayed": "0_Tutorial",
        "GameWealth": {
            "BlockEnergy": {"Amount": 7, "UpdateDate": "2021-01-01T00:00:00+00:00"},
            "PaidCoins": {"Amount": 2.0, "CoinsPerMin": 0.0, "LastAccumulationCoinsDate": "0001-01-01T00:00:00"}},
        "TilesPersistency": {"_tileDictionary": {"m,3,4": {
            "MapId": "m", "Coords": {"x": 3, "y": 4}, "CompletedHight": 2, "DidShare": false, "EarnedStars": 1,
            "StarsHarvestingAmount": 0, "IsBoughtByEnergy": true, "FeatureTile": false,
            "StyleMyTileBlocks": [{"Coord": {"x": 1, "y": 0, "z": 1}, "ImageIndex": 2}], "BlocksAlreadyDrawn": [],
            "Decorations": [{"x": 5, "y": 2, "z": 6}], "SumDecorationsCost": 1.5, "CoinsSpent": 0.0,
            "OneDecorationCost": 2.0}}},
        "WorldsPersistence": {"_worldStates": {
            "z": {"MapId": "z", "IsMapUnlocked": true, "RequiredStars": 0},
            "a": {"MapId": "a", "IsMapUnlocked": false, "RequiredStars": 12}}},
        "VisitedWorlds": [], "CompletedWorlds": ["z"], "IsNotifyMe": false, "RateUsAppeared": false,
        "RewardVideoDates": [], "CachedId": 1.0, "TutorialStep": 0, "TutorialActive": true, "SessionIndex": 3,
        "IsAcceptGDPR": false, "IsTileDataWasOptimized": true, "LastCompletedTilesForAD": 4})"),
                                   true);

    EXPECT_EQ(JsonUtils::SerializeObject(SampleRecord()), expected);
    // Reading and writing again must give the same text, which would show any field that is
    // written but not read.
    EXPECT_EQ(JsonUtils::SerializeObject(JsonUtils::DeserializeJson<PlayerProgressData>(expected)), expected);
    EXPECT_THAT(ToJsonText(SampleRecord()), Not(HasSubstr("$type"))) << "the server's copy has no type names";
}

// The bonuses of the claims that a record paid go with it, the last ones only, so that it stays small however long
// the player plays.
TEST_F(StoredFormats, TheRecordKeepsTheBonusesOfItsLastPaidClaims) {
    auto record = SampleRecord();
    const auto kept = static_cast<std::int64_t>(PlayerProgressData::kPaidClaimsKept);
    // Five more than the record keeps, so bonuses 1 to 5 fall out and 6 is the oldest left.
    for (std::int64_t bonus = 1; bonus <= kept + 5; ++bonus) {
        record.NotePaid(bonus);
    }
    // Goes through the text, so that the list is checked as a save would bring it back.
    const auto read = FromJsonText<PlayerProgressData>(ToJsonText(record));
    ASSERT_TRUE(read.PaidClaims);
    EXPECT_EQ(read.PaidClaims->size(), PlayerProgressData::kPaidClaimsKept);
    EXPECT_FALSE(read.HasPaid(5));
    EXPECT_TRUE(read.HasPaid(6));
    EXPECT_TRUE(read.HasPaid(kept + 5));
}

// A round of votes as the server sends one, with some votes cast, and a record of a feature that this game lacks.
PlayerProgressData RecordWithAHeldRound() {
    // The type is unknown here, so the data has to be held as it came, including the escaped
    // quotes in its note.
    auto record = FromJsonText<PlayerProgressData>(
        R"({"FeaturesData": {"Future": {"$type": "Unheard.Of", "Goal": 40, "Note": "a \"new\" one"}}})");
    // The record owns the round through a shared pointer, so the reference stays good while the
    // round is filled in.
    auto& round = *(record.GetFeatureData<voting::VotingFeatureData>(Feature("Voting"))->VotesData =
                        std::make_shared<voting::VotingOtherVotesProgressData>());
    // 12 pairs with 2 sides of 40 blocks make 960 blocks, with fractions, negative numbers, quotes
    // and a character outside ASCII among the values.
    for (int pair = 0; pair < 12; ++pair) {
        auto& votables = round.Response.pairs.emplace_back(fmt::format("pair-{}", pair)).votables;
        for (const auto* side : {"1", "2"}) {
            auto& votable = votables[side] = {.score = pair * 0.37f,
                                              .userId = 1'000'000'007LL * pair,
                                              .localId = fmt::format("tile \"{}\" ✓", side),
                                              .isFake = pair % 3 == 0};
            for (int block = 0; block < 40; ++block) {
                // The block number is spread over layers of 4 by 4: block 37 gets x 1, y 1 and z
                // 2. No two blocks of a votable share a place.
                votable.data.TileBlocks.push_back(
                    {{block % 4, block / 4 % 4, block / 16}, {block * 0.1f, -block / 3.0f}, block * 7, block % 5});
            }
        }
        round.Votes.push_back({fmt::format("pair-{}", pair), pair % 2 + 1});
    }
    // The largest 64-bit number cannot be held exactly by a double, so a writer that went through
    // one would change its digits.
    round.Response.rewardPromise.push_back({3, {.amount = 2.5f, .multiplier = 1.1f, .rareId = INT64_MAX}});
    return record;
}

TEST_F(StoredFormats, TheRecordsTextIsTheDumpOfItsTree) {
    // The tree has to be written with type names and indented to match the stored text.
    constexpr JsonOptions kStored{.Indented = true, .TypeNames = true, .KeepsItems = true};
    for (const auto& record : {SampleRecord(), RecordWithAHeldRound()}) {
        // The text written for a save and the dump of a tree built from the same record must agree
        // to the last character, for a small record and for a large one.
        EXPECT_EQ(JsonUtils::SerializeObject(record), DumpJson(WriteJson(ValueRef::To(record), kStored), true));
    }
    EXPECT_THAT(JsonUtils::SerializeObject(RecordWithAHeldRound()),
                AllOf(HasSubstr(R"("Note": "a \"new\" one")"), HasSubstr(R"("localId": "tile \"2\" ✓")"),
                      HasSubstr("VotingFeatureData, Brimvale")));
}

// The tiles keep their text from one save to the next, and a tile changed in place must still reach the next one.
TEST_F(StoredFormats, EveryChangeToATileInPlaceReachesTheText) {
    constexpr JsonOptions kStored{.Indented = true, .TypeNames = true, .KeepsItems = true};
    auto record = SampleRecord();
    auto& tiles = record.TilesPersistency;
    // A pointer to the tile inside the record, so the changes below go past the record itself.
    const auto tile = tiles.TileEnumerable().front();
    // The changes build on each other and run in this order. The first does nothing, which checks
    // that an unchanged record gives the same text again. The one that replaces the whole tile
    // keeps its map and coordinates, and so still fits the key it is filed under.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { tile->AddBlock({1, 2, 3}); },
        [&] { tile->StyleMyTileBlocks[0].ImageIndex = 5; },
        [&] { tile->Decorations.clear(); },
        [&] { tile->CoinsSpent = 12.5; },
        // A tile written alone stands at another depth, and its text there is not that of the record's.
        [&] { JsonUtils::SerializeObject(*tile); },
        [&] { tile->CoinsSpent = 13; },
        [&] { tiles.AddTile(std::make_shared<TileState>(TileState{.MapId = "n"})); },
        [&] { tiles.TileEnumerable().back()->EarnedStars = 3; },
        [&] { *tile = TileState{.MapId = "m", .Coords = {3, 4}}; },
        [&] { tiles.RemoveTilesOf("n"); },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        changes[change]();
        // Compared after every change, so a stale text is found at the step that left it, whose
        // index is printed.
        EXPECT_EQ(JsonUtils::SerializeObject(record), DumpJson(WriteJson(ValueRef::To(record), kStored), true))
            << change;
    }
}

TEST_F(StoredFormats, TheRecordAsMessagePack) {
    // Fields are stored by position and without names, so one added or moved in the middle shifts
    // all that follow. The header announces 20 elements.
    const auto expected = WithoutBlanks(
        "dc0014"
        "81 a94c75636b7953746172 92 01 96 00 c2 c2 00 09 00"  // The features.
        "93 81 a16d 02 80 90"                                 // Style My Tile.
        "ccc8 c0 c0 aa305f5475746f7269616c"
        "92 92 07 d6ff5fee6600"  // The wealth.
        "93 cb4000000000000000 cb0000000000000000 c70cff00000000fffffff1886e0900"
        "91 81 a56d2c332c34 9d a16d 920304 02 c2 01 00 c3 c2"  // The tile.
        "91 92 93010001 02 90 91 93050206 cb3ff8000000000000 cb0000000000000000"
        "91 82 a17a 93 a17a c3 00 a161 93 a161 c2 0c"  // The maps.
        "90 91a17a c2 c2 90 c0 cb3ff0000000000000 00 c3 03 c2");
    EXPECT_EQ(Packed(SampleRecord()), expected);

    const auto read = Unpacked<PlayerProgressData>(expected);
    EXPECT_EQ(Packed(read), expected);
    // The date went in as local time but comes back as UTC, because a MessagePack timestamp holds
    // a moment and no kind. The date that was never set is still unset.
    EXPECT_EQ(read.GameWealth.BlockEnergy.UpdateDate.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(read.GameWealth.PaidCoins.LastAccumulationCoinsDate.IsUnset());
    // True in the sample but false after reading: this field is in the JSON and not in the bytes.
    EXPECT_FALSE(read.IsTileDataWasOptimized);

    auto older = expected;
    // Turns a list of three elements into one of two by lowering the header and dropping the empty
    // list at the end: 14 hex digits become 12. The gifts before it must still be read.
    older.replace(older.find("9381a16d028090"), 14, "9281a16d0280");
    EXPECT_EQ(Unpacked<PlayerProgressData>(older).SmtProgressData.CollectedGifts.at("m"), 2)
        << "a record from before owed prizes were kept";
}

TEST_F(StoredFormats, EveryFeatureRecordKeepsItsClassInBothFormats) {
    // Each record is written as a pair of its key and its list of fields, so the second number is
    // the key. Key 1 is covered by the sample record.
    const std::pair<FeatureRecord, std::string> records[] = {
        {std::make_shared<liveops::ZizaRiriRegularFeatureProgressData>(), "92 00 96 000000 cb0000000000000000 c2c2"},
        {std::make_shared<liveops::VododEzeruV2FeatureProgressData>(), "92 02 97 00 c2 c0 00 c0c0c0"},
        {std::make_shared<HalloweenFeatureProgressData>(), "92 03 97 00 c2c2 000000 c0"},
        {std::make_shared<homestead::HomesteadFeatureData>(),
         "92 04 9a 0000 c70cff00000000fffffff1886e0900 c0c0 c2c2c2c2c2"},
        {std::make_shared<voting::VotingFeatureData>(), "92 05 91 c0"},
        {std::make_shared<liveops::ZizaRiriReskinFeatureProgressData>(), "92 07 96 000000 cb0000000000000000 c2c2"},
    };
    const auto classOf = [](const FeatureRecord& record) {
        // Applied to a reference to the object, typeid gives the class it really has; applied to
        // the pointer it would give only the declared type.
        const auto& held = *record;
        return SimpleName(typeid(held));
    };
    for (const auto& [record, bytes] : records) {
        EXPECT_EQ(Packed(record), WithoutBlanks(bytes));
        EXPECT_EQ(classOf(Unpacked<FeatureRecord>(bytes)), classOf(record));

        const auto text = JsonUtils::SerializeObject(record);
        EXPECT_THAT(text, HasSubstr("." + classOf(record) + ", Brimvale"));
        EXPECT_EQ(classOf(JsonUtils::DeserializeJson<FeatureRecord>(text)), classOf(record));
    }
}

// The keys and names are what players' saves hold, so the union lists them exactly and in key order.
TEST_F(StoredFormats, TheFeatureRecordsKeepTheirKeysAndNames) {
    // There is no key 6. A key that changed or was reused would make existing saves read as
    // another class.
    const std::pair<int, std::string_view> expected[] = {
        {0, "Brimvale.Feature.ZizaRiriRegular.Model.ZizaRiriRegularFeatureProgressData, Brimvale"},
        {1, "Brimvale.Feature.LuckyStar.Model.LuckyStarFeatureProgressData, Brimvale"},
        {2, "Brimvale.Feature.VododEzeruV2.Model.VododEzeruV2FeatureProgressData, Brimvale"},
        {3, "Brimvale.Feature.Halloween.Model.HalloweenFeatureProgressData, Brimvale"},
        {4, "Brimvale.Feature.Homestead.Model.HomesteadFeatureData, Brimvale"},
        {5, "Brimvale.Feature.Voting.Models.VotingFeatureData, Brimvale"},
        {7, "Brimvale.Feature.ZizaRiriReskin.Model.ZizaRiriReskinFeatureProgressData, Brimvale"},
    };
    std::vector<std::pair<int, std::string_view>> listed;
    for (const auto& each : engine::ShapeFor<FeatureRecord>().Cases()) {
        listed.emplace_back(each.Key, each.TypeName);
    }
    EXPECT_THAT(listed, testing::ElementsAreArray(expected));
}

// An error there would pass for a damaged save, which is set aside, and the player would start again.
TEST_F(StoredFormats, AFeatureRecordStopsTheProgramUntilItsClassesAreInstalled) {
    // In this style each death test runs in a newly started process, so emptying the class list
    // there leaves it intact for the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FeatureRecord record = std::make_shared<voting::VotingFeatureData>();
    // Packed while the classes are still installed, so that the second check fails on reading and
    // not on writing.
    const auto packed = Packed(record);
    const auto withoutClasses = [](const auto& work) {
        UseFeatureRecordClasses({});
        work();
    };
    EXPECT_DEATH(withoutClasses([&] { Packed(record); }), "before its classes were installed");
    EXPECT_DEATH(withoutClasses([&] { Unpacked<FeatureRecord>(packed); }), "before its classes were installed");
}

// A record that took a key, a name or a class already given would read another's saves as its own.
TEST_F(StoredFormats, FeatureRecordsThatShareAKeyANameOrAClassStopTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Ziza = liveops::ZizaRiriReskinFeatureProgressData;
    const auto lucky = engine::UnionCase::Of<IFeatureData, LuckyStarFeatureProgressData>(1, "Lucky, Brimvale");
    // The three lists clash in one respect each: the first in key 1, the second in the name, the
    // third in the class.
    const std::array<engine::UnionCase, 2> lists[] = {
        {lucky, engine::UnionCase::Of<IFeatureData, Ziza>(1, "Ziza, Brimvale")},
        {lucky, engine::UnionCase::Of<IFeatureData, Ziza>(8, "Lucky, Brimvale")},
        {lucky, engine::UnionCase::Of<IFeatureData, LuckyStarFeatureProgressData>(8, "Other, Brimvale")},
    };
    for (const auto& cases : lists) {
        // The message has to name both records by key and name, so that the clash can be found
        // from it.
        EXPECT_DEATH(UseFeatureRecordClasses(cases),
                     fmt::format("records 1 \"Lucky, Brimvale\" and {} \"{}\" share", cases[1].Key, cases[1].TypeName));
    }
}

TEST_F(StoredFormats, MessagePackReadsShorterAndLongerLayouts) {
    // Three elements where the record has 20. The missing fields become zero or false, although
    // TutorialActive is true in a new record.
    EXPECT_FALSE(Unpacked<PlayerProgressData>("93 80 c0 05").TutorialActive) << "zero, not what a new record has";
    // The fourth element is one more than the class has, and is skipped.
    EXPECT_EQ(Unpacked<WorldState>("94 a161 c3 cd0100 91c0").RequiredStars, 256);
    EXPECT_EQ(Unpacked<voting::VotingFeatureData>("93 c0 04 a131").WidgetShownTimes, 4);
    // An unknown key gives no record instead of an error, so the rest of a save can still be read.
    EXPECT_EQ(Unpacked<FeatureRecord>("92 09 a161"), nullptr);

    const auto moment = DateTime(2021, 1, 1).AddSeconds(0.25);
    // A quarter of a second is 250,000,000 nanoseconds. The 64-bit timestamp keeps them shifted
    // left by two bits, hence 1,000,000,000 or 3b9aca00, followed by the seconds. The whole second
    // in the sample record fits the shorter form.
    EXPECT_EQ(Packed(moment), "d7ff3b9aca005fee6600");
    EXPECT_EQ(Unpacked<DateTime>(Packed(moment)), moment);
    EXPECT_EQ(Packed(Vec2(1, 0.5f)), "92ca3f800000ca3f000000");
}

TEST_F(StoredFormats, DamagedMessagePackIsAnError) {
    // A union needs exactly two elements, its key and its data, and this one has a single element.
    EXPECT_THAT([] { Unpacked<FeatureRecord>("91 02"); },
                testing::ThrowsMessage<MessagePackException>(
                    "Invalid Union data was detected. Type:global::Brimvale.Core.Feature.IFeatureData"));
    // In turn: fewer elements than announced, a number where a bool belongs, a list of over two
    // thousand million elements with nothing behind it, a number of stars that does not fit 32
    // bits, and a byte that MessagePack never uses.
    for (const auto* bytes : {"93 a161 c3", "93 a161 07 00", "dd7fffffff", "93 a161 c3 cf0000000100000000", "c1"}) {
        EXPECT_THROW(Unpacked<WorldState>(bytes), MessagePackException) << bytes;
    }
}

TEST_F(StoredFormats, AFeatureRecordFromTheServerSurvivesUntilItsFeatureAsks) {
    const auto fromServer = FromJsonText<PlayerProgressData>(R"({"FeaturesData": {
        "Halloween": {"$type": "Unheard.Of", "Goal": 40, "Currency": {"Amount": 6}},
        "LuckyStar": {"ProgressValue": 3, "Goal": "many"},
        "Voting": null}})");
    // Stored and loaded once before any feature asks, to show that the unconverted data outlasts a
    // launch. MessagePack has no place for such data and writes nil.
    auto record = JsonUtils::DeserializeJson<PlayerProgressData>(JsonUtils::SerializeObject(fromServer));
    EXPECT_EQ(Packed(record.FeaturesData["Halloween"]), "c0");

    // The first typed request converts the held data into the class asked for. Later requests
    // return that same object, and the text then carries its proper type name.
    const auto halloween = record.GetFeatureData<HalloweenFeatureProgressData>(Feature("Halloween"));
    ASSERT_EQ(halloween->Goal, 40);
    EXPECT_EQ(halloween->Currency->Amount, 6);
    EXPECT_EQ(record.GetFeatureData<HalloweenFeatureProgressData>(Feature("Halloween")), halloween);
    EXPECT_THAT(JsonUtils::SerializeObject(record), HasSubstr("HalloweenFeatureProgressData, Brimvale"));

    // "many" is no number, so the whole record is given up. ProgressValue is 0, although the 3 in
    // front of it could be read.
    EXPECT_EQ(record.GetFeatureData<LuckyStarFeatureProgressData>(Feature("LuckyStar"))->ProgressValue, 0)
        << "nothing of a failed conversion is kept";
    // An entry that is null stays null, and no new record takes its place.
    EXPECT_EQ(record.GetFeatureData<voting::VotingFeatureData>(Feature("Voting")), nullptr);
    // Once converted, the entry keeps its class, and asking for another one throws. The reset
    // comes last because it replaces the object.
    EXPECT_THROW(record.GetFeatureData<LuckyStarFeatureProgressData>(Feature("Halloween")), InvalidCastException);
    EXPECT_EQ(record.ResetFeatureData<HalloweenFeatureProgressData>(Feature("Halloween"))->Goal, 0);
}

TEST_F(StoredFormats, UnreadableJsonGivesNothingAndIsNeverQuoted) {
    // Among the texts are one cut off in the middle, one with a word where a number belongs, and
    // one naming a known class in a place where it does not fit.
    for (const auto* text :
         {R"({"LastMapPlayed": "secret)", R"({"StarsCollected": "secret"})",
          R"({"FeaturesData": {"Voting": {"$type": "secret"}}})",
          R"({"GameWealth": {"$type": "Brimvale.Feature.Voting.Models.VotingFeatureData, Brimvale"}})"}) {
        EXPECT_EQ(JsonUtils::DeserializeJson<std::shared_ptr<PlayerProgressData>>(text), nullptr) << text;
    }
    // One log entry for each of the four texts. It says that the input was incorrect without
    // repeating it, because a save holds the player's data.
    EXPECT_THAT(Logged(), Contains(HasSubstr("Incorrect input json=")).Times(4));
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("secret"))));
}

struct Diary {
    // Starts with one page, so that a reader which adds to a list can be told from one that
    // replaces it.
    std::vector<int> Pages{1};
    DateTime Written;

    // Ties each name to its member. Writing and reading both go through it, in this order.
    void Fields(FieldList& fields) {
        fields("Pages", Pages);
        fields("Written", Written);
    }
};

TEST_F(StoredFormats, StaticDataKeepsClockReadingsAndAddsToLists) {
    const std::string text = R"({"Pages":[2,3],"Written":"2021-03-04T05:06:07.008Z"})";
    const auto written = DateTime(2021, 3, 4, 5, 6, 7, DateTimeKind::Local).AddSeconds(0.008);
    // The local time is written with its own clock digits and a Z behind them, with the 0.008
    // seconds as three digits.
    EXPECT_EQ(JsonUtil::Serialize(Diary{{2, 3}, written}), text);

    const auto read = Await(JsonUtil::DeserializeAsync<Diary>(text));
    // The pages read from the text, 2 and 3, follow the 1 that a new diary already has.
    EXPECT_THAT(read.Pages, ElementsAre(1, 2, 3));
    EXPECT_EQ(read.Written, written);

    // The two ways of reading differ on bad input: the asynchronous one throws, while the other
    // returns nothing. Between them they leave one console error.
    EXPECT_THROW(Await(JsonUtil::DeserializeAsync<Diary>("{")), JsonException);
    EXPECT_FALSE(JsonUtil::Deserialize<std::optional<Diary>>("{"));
    EXPECT_EQ(TakeConsoleErrors().size(), 1u);
    EXPECT_TRUE(JsonUtil::IsValidJson(" [1] "));
    // A bare number is valid JSON by the standard but is refused here, while a list with blanks
    // around it is accepted.
    EXPECT_FALSE(JsonUtil::IsValidJson("42"));
}

}  // namespace
}  // namespace brim::progress
