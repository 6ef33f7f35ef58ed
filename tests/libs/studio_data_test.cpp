/*
 * Exercises small helpers for data, time, reflection, downloads and pictures, inside an engine
 * fixture. The tests build their input, call a helper and compare the result, often with edge
 * input such as an empty list, a missing file or broken JSON. Where a helper reports trouble on
 * the console, a test may take those messages and check them too. The clock and preference tests
 * depend on order: a value is stored first, then time moves or the engine restarts, and only then
 * is it read back.
 */
#include <fstream>

#include "engine/ui/text_field.h"
#include "libs/studio/data/buffers.h"
#include "libs/studio/data/murra_lazy.h"
#include "libs/studio/data/player_pref_fields.h"
#include "libs/studio/data/resource_manager.h"
#include "libs/studio/data/state_machine.h"
#include "libs/studio/data/weighted_chance.h"
#include "libs/studio/scene/component_extensions.h"
#include "libs/studio/time/date_time_util.h"
#include "libs/studio/time/timers.h"
#include "libs/studio/utils/extensions.h"
#include "libs/studio/utils/float_util.h"
#include "libs/studio/utils/pictures.h"
#include "libs/studio/utils/rtl_helper.h"
#include "libs/studio/utils/type_queries.h"
#include "libs/studio/utils/www_util.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace brim::libs {
namespace {

using namespace testing;
using StudioDataTest = test::EngineTest;

// Shared by the preference and download tests. The default of 0 differs from the loaded values 4
// and 7, so a default object can't pass for a loaded one.
struct Score {
    int Points = 0;
    void Fields(FieldList& fields) { fields("points", Points); }
};

TEST_F(StudioDataTest, ARingIsWalkedBySlotAndALazyFactoryRunsOnce) {
    CircularArray<char> ring(3);
    for (const char letter : {'A', 'B', 'C', 'D'}) {
        // The fourth write wraps round to slot 0 and replaces A with D. Iteration goes by slot and
        // not by age, hence "DBC" and not "BCD".
        ring.Value() = letter;
        ring.Next();
    }
    EXPECT_EQ(std::string(ring.begin(), ring.end()), "DBC");
    ring.Clear();
    EXPECT_FALSE(ring.MoveNext());
    EXPECT_THROW(ring[3], ArgumentOutOfRangeException);

    int calls = 0;
    MurraLazy<std::optional<int>> lazy([&] { return ++calls, std::nullopt; });
    // The first result is empty, so || calls Value() a second time. The count stays 1 only if the
    // lazy remembers that it ran, apart from whether it holds something.
    EXPECT_FALSE(lazy.Value() || lazy.Value());
    EXPECT_EQ(calls, 1);
}

TEST_F(StudioDataTest, AStateMachineLeavesBeforeItEntersAndUpdatesTheGlobalStateFirst) {
    struct Noting : State<std::string, int> {
        explicit Noting(std::string name) : Name(std::move(name)) {}
        void Enter() override { Agent() += "+" + Name; }
        void Exit() override { Agent() += "-" + Name; }
        void Update() override { Agent() += Name; }
        std::string Name;
    };
    StateMachine<std::string, int> machine("");
    machine.RegisterState(0, std::make_shared<Noting>("a"));
    machine.RegisterState(1, std::make_shared<Noting>("b"));
    machine.SetGlobalState(std::make_shared<Noting>("g"));
    // Setting key 0 again neither leaves nor re-enters the state, so the trail has "+a" once
    // before "-a+b".
    for (const int key : {0, 0, 1}) {
        machine.SetCurrentState(key);
    }
    // An unregistered key throws before the current state is left: no "-b" appears, and the
    // following Update still reaches b.
    EXPECT_THROW(machine.SetCurrentState(7), Exception);
    machine.Update();
    EXPECT_EQ(machine.Agent, "+g+a-a+bgb");
}

TEST_F(StudioDataTest, AMinimumPassesOverTheLikeliestChance) {
    WeightedChanceGenerator<char> chances({{1, 'B'}, {5, 'A'}});
    // The weights add up to 6. With A's 5 counted first, a minimum of 5.1 can only land in B's
    // last unit, which makes a random draw predictable.
    EXPECT_EQ(chances.GenerateWeightedResult(5.1f), 'B');
    chances.RemoveChance('B');
    // A minimum far above the total weight still gives the last remaining chance; only an empty
    // generator throws.
    EXPECT_EQ(chances.GenerateWeightedResult(99), 'A');
    chances.RemoveChance('A');
    EXPECT_THROW(chances.GenerateWeightedResult(), Exception);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("Invalid weighted random result. 0 chances"));
}

TEST_F(StudioDataTest, OfTwoResourcesWithOneKeyTheFirstStays) {
    struct Gem : Component, IResource<int> {
        int Type() const override { return 4; }
    };
    for (const std::string name : {"jade", "ruby"}) {
        // Both templates make a Gem whose Type() is 4, so the second one collides with the first
        // and is reported instead of replacing it.
        AssetCatalog<ComponentTemplate<Gem>>::Add("gems/" + name,
                                                  {name, [](SceneObject& object) { return object.Add<Gem>(); }});
    }
    const ResourceManager<int, Gem> gems("gems");
    EXPECT_EQ(gems.Instantiate(4)->Owner().Name(), "jade");
    EXPECT_FALSE(gems.Instantiate(5));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((SettingsAssetResourceManager<int, Gem>("gems").GetData(4)));
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("already has key of type 4"), HasSubstr("gems")));
}

TEST_F(StudioDataTest, AnUnreadablePreferenceBecomesTheDefaultAndChangesAreSaved) {
    TolerateErrors("");
    // Puts text that is not valid JSON under the key that the next two fields read. One throws on
    // it, the other falls back to its default of 3 points.
    StringPlayerPrefField("score", "").SetValue("{broken");
    EXPECT_THROW(SettingsAssetPlayerPrefField<Score>("score", nullptr).Value(), JsonException);
    ClassPlayerPrefField<Score> score("score", std::make_shared<Score>(3));
    // The increment happens behind the returned pointer, so SaveChanges has to follow for the 4 to
    // reach the store.
    ++score.Value()->Points;
    score.SaveChanges();
    EXPECT_FALSE(ClassPlayerPrefField<Score>("none", nullptr).Value());
    RestartEngine();
    // Another field type reads the same key after the restart, which shows that the value came
    // from the store and not from the first field object.
    EXPECT_EQ(StructPlayerPrefField<Score>("score", {}).Value().Points, 4);
    // Reading "none" with a null default must not create the key; otherwise the boolean field
    // below would find an entry instead of using its own default.
    EXPECT_FALSE(platform::PreferenceStore::Current()->HasKey("none"));
    EXPECT_TRUE(BooleanPlayerPrefField("none", true).Value());
}

TEST_F(StudioDataTest, ATimerCatchesUpAfterAPauseAndCompletesOnce) {
    std::vector<int> heard;
    // The value 99 marks completion, since a countdown from 6 can't report it.
    const Utils::Timer timer(6, [&](int left) { heard.push_back(left); }, false, [&] { heard.push_back(99); });
    Runtime::Current().SetPaused(true);
    // The jump leaves 6 - 4.51 = 1.49 seconds, reported rounded up as 2. The skipped values 5, 4
    // and 3 are not replayed, and the 4 seconds run afterwards would reveal a second completion.
    game_clock::SetNow(DateTime::Now().AddSeconds(4.51));
    Runtime::Current().SetPaused(false);
    RunFor(4);
    EXPECT_THAT(heard, ElementsAre(6, 2, 1, 0, 99));
}

TEST_F(StudioDataTest, AServerClockRunsOnFromWhatItWasTold) {
    EXPECT_EQ(DateTimeExtention::GetPosixTimestamp(DateTime(1970, 1, 2)), 86'400);
    // A time before the epoch gives a negative count rather than being clamped to 0.
    EXPECT_EQ(DateTimeExtention::GetPosixTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), -1);
    const auto told = DateTimeUtil::FromUnixTimestamp(1'700'000'000.5);
    EXPECT_EQ(told.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(told, DateTime(2023, 11, 14, 22, 13, 20).AddSeconds(0.5));

    // Until a server time has been set, the clock is the local one, so this check must come before
    // SetUnixDateTime.
    EXPECT_EQ(DateTimeUtil::UnixDateTimeNow(), DateTime::Now());
    DateTimeUtil::SetUnixDateTime(told);
    game_clock::SetNow(DateTime::Now().AddSeconds(90));
    EXPECT_EQ(DateTimeUtil::UnixDateTimeNow(), told.AddSeconds(90));
    EXPECT_EQ(DateTimeUtil::UnixDateTimeNow().Kind(), DateTimeKind::Utc);
}

TEST_F(StudioDataTest, GenericInterfacesMatchByDefinitionAndBasesOpenTheirFields) {
    using namespace MuReflectionUtils;
    constexpr auto kInterface = TypeDescription::Category::Interface;
    TypeModule types;
    const auto* repo = types.Add({.Kind = kInterface});
    // A constructed interface points to its generic definition. Below, derived matches the
    // definition through its base's interface list, but does not match the constructed form
    // itself.
    const auto* intRepo = types.Add({.Kind = kInterface, .GenericDefinition = repo});
    const auto* part = types.Add({.Fields = {{"inner"}}});
    const auto* base = types.Add({.Interfaces = {intRepo}, .Fields = {{"inherited", part}}});
    const auto* derived = types.Add({.Base = base, .Fields = {{"own", part}}});
    EXPECT_TRUE(IsDeriving(derived, repo));
    EXPECT_FALSE(IsDeriving(derived, intRepo));
    // The searched type counts as one of its own results.
    EXPECT_THAT(FindDerivedTypes(&types, base), ElementsAre(base, derived));
    const auto named = [](const char* name) { return testing::Field(&FieldDescription::Name, name); };
    // Own fields come first, then inherited ones, then those of the field types. "inner" appears
    // once although both "own" and "inherited" have the type that holds it.
    EXPECT_THAT(Assets::TypeExtensions::GetAllFields(derived, nullptr, false),
                ElementsAre(named("own"), named("inherited"), named("inner")));
}

TEST_F(StudioDataTest, ADownloadAlwaysSettles) {
    TolerateErrors("");
    test::ScriptedServer server;
    // A -1 stands for a null result, which a default Score with its 0 points could not be confused
    // with. A good body under status 404 is dropped as well.
    for (const auto& [body, status, points] :
         {std::tuple{R"({"points":7})", 200, 7}, {R"({"points":7})", 404, -1}, {"", 200, -1}, {"{broken", 200, -1}}) {
        server.Answer(body, status);
        const auto score = Await(WWWUtil::LoadData(server.BaseUrl(), 0, std::make_shared<Score>()).AsTask());
        EXPECT_EQ(score ? score->Points : -1, points) << status << body;
    }
}

TEST_F(StudioDataTest, SmallConversionsRefuseWhatTheyCannotRead) {
    EXPECT_EQ(FloatUtil::SafeFloatDivision(1, 3), 0.33333f);
    EXPECT_EQ(StringExtentions::ToRgbColor("xFF8000"), Color::Hex(0xFF8000));
    // The first text is two digits short and the second has a G among its hex digits; both give no
    // color instead of a partial one.
    EXPECT_FALSE(StringExtentions::ToRgbColor("#FF80") || StringExtentions::ToRgbColor("#FF8G00"));
    // The emoji takes two UTF-16 units. Reversing unit by unit would swap them and break the
    // character, so the pair has to move as one.
    EXPECT_TRUE(RTLHelper::ReverseIfRTL(u"\u05D0 1\U0001F600") == u"\U0001F6001 \u05D0");
    EXPECT_THAT(SceneComponentExtentions::RemoveObjectAtIndex<int>({1, 2, 3}, 1), ElementsAre(1, 3));
    EXPECT_THROW(SceneComponentExtentions::RemoveObjectAtIndex<int>({1, 2, 3}, 7), ArgumentOutOfRangeException);

    auto& object = Scenes::ActiveRoot().AddChild("field");
    const auto field = object.Add<ui::TextField>(object.Add<ui::Label>(), "");
    field->SetText("2.5");
    EXPECT_EQ(RichInputFieldExtensions::GetTextAsFloat(*field), 2.5f);
    // "2.5" is refused as an integer, not cut down to 2.
    EXPECT_THROW(RichInputFieldExtensions::GetTextAsInt(*field), FormatException);
}

TEST_F(StudioDataTest, ListsGiveDefaultsWhereTheyHaveNothingAndFloatsBecomeWholeNumbers) {
    std::map<std::string, std::any> values{{"up", 2.9f}, {"down", -2.9f}, {"name", std::string("x")}};
    DictionaryExtentions::FloatsToDoubles(values);
    EXPECT_EQ(std::any_cast<std::int64_t>(values["up"]), 2);
    // Conversion cuts toward zero: -2.9 becomes -2, where rounding down would give -3. The
    // any_cast needs exactly std::int64_t, or it throws.
    EXPECT_EQ(std::any_cast<std::int64_t>(values["down"]), -2);
    EXPECT_EQ(std::any_cast<std::string>(values["name"]), "x");

    std::vector list{1, 2, 3};
    // An index outside the list gives a default value and removes nothing, as the intact remainder
    // checked below shows.
    EXPECT_EQ(ListExtensions::PopAt(list, 5), 0);
    EXPECT_EQ(ListExtensions::PopAt(list, -1), 0);
    EXPECT_EQ(ListExtensions::PopFirst(list), 1);
    EXPECT_THAT(list, ElementsAre(2, 3));
    std::vector<int> none;
    EXPECT_EQ(ListExtensions::PopLast(none), 0);
    EXPECT_EQ(ListExtensions::GetLast(std::array{4, 5}), 5);

    struct Number : IValue {
        explicit Number(float value) : Of(value) {}
        float Value() const override { return Of; }
        std::string ToString() const override { return fmt::format("{}", Of); }
        float Of;
    };
    const OperationDivision division(
        {std::make_shared<Number>(100), std::make_shared<Number>(4), std::make_shared<Number>(3)});
    // The operands divide from left to right, 100 / 4 = 25 and 25 / 3, and the result is rounded
    // to five decimals.
    EXPECT_EQ(division.Value(), 8.33333f);
    EXPECT_EQ(division.ToString(), "( 100 / 4 / 3 )");
}

TEST_F(StudioDataTest, AVisibleAreaIsCountedFromTheBottomRowAndAnUnreadableFileIsOnePixel) {
    Bitmap bitmap({4, 4});
    BitmapTexture blank(bitmap);
    // With no visible pixel the minimum stays at infinity, so a caller must check for that before
    // using the rectangle.
    EXPECT_EQ(TextureUtil::GetNonTransparentRect(blank).Min, Vec2(std::numeric_limits<float>::infinity()));
    bitmap.At(2, 2).A = 1;  // Column 2 of row 1, counted from the bottom.
    BitmapTexture one(bitmap);
    const auto spot = TextureUtil::GetNonTransparentRect(one);
    // Min and Max are both inclusive pixel positions, so a single pixel gives equal corners. An
    // alpha of 1 is already enough to count.
    EXPECT_EQ(spot.Min, Vec2(2, 1));
    EXPECT_EQ(spot.Max, Vec2(2, 1));
    // Row 3 from the top is row 0 from the bottom, which pulls Min to (0, 0) while Max stays.
    bitmap.At(0, 3).A = 255;
    BitmapTexture two(bitmap);
    EXPECT_EQ(TextureUtil::GetNonTransparentRect(two).Min, Vec2(0, 0));
    EXPECT_EQ(TextureUtil::GetNonTransparentRect(two).Max, Vec2(2, 1));

    EXPECT_EQ(TextureUtil::LoadTextureFromLocalPath(DataFolder() / "missing.png"), nullptr);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(DataFolder() / "junk.png") << "junk";
    // A file that exists but can't be decoded gives a 1 by 1 texture, while a missing one gives
    // null, so a null check alone does not catch both.
    EXPECT_EQ(TextureUtil::LoadTextureFromLocalPath(DataFolder() / "junk.png")->Size(), Vec2i(1, 1));
    bitmap.SavePng(DataFolder() / "picture.png");
    EXPECT_EQ(TextureUtil::LoadTextureFromLocalPath(DataFolder() / "picture.png")->Size(), Vec2i(4, 4));
}

}  // namespace
}  // namespace brim::libs
