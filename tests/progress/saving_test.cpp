/*
 * Checks when and how player progress reaches the preferences file, and what a later launch makes
 * of it. Changes to the models ask for a save, a worker writes it after some frames, and pausing
 * or quitting writes at once. The fixture holds the running progress and can end it, restart the
 * engine and load again, while a separate connection tells what is in the file from what is only
 * in memory. The later tests go below the record, to the storage that writes values in two
 * formats.
 */
#include <sqlite3.h>

#include "engine/async/background.h"
#include "engine/core/per_run.h"
#include "engine/data/json.h"
#include "platform/preference_store.h"
#include "progress/store/notification_settings_handler.h"
#include "support/engine_test.h"
#include "support/test_progress.h"

namespace brim::progress {
namespace {

using Format = frame::LocalDataStorageFormat;
using testing::ElementsAre;

constexpr char kRecordKey[] = "Player_Progress_2";

class Saving : public test::EngineTest {
protected:
    Saving() { Progress.emplace(PerRun<Container>()); }

    // The order matters: the old progress goes before the engine it belongs to, and the callback
    // runs after the restart but before the new progress is built, so whatever it plants in the
    // preferences is what the new run loads.
    void Relaunch(const std::function<void()>& meanwhile = [] {}) {
        Progress.reset();
        RestartEngine();
        meanwhile();
        Progress.emplace(PerRun<Container>());
    }

    static platform::PreferenceStore& Preferences() { return *platform::PreferenceStore::Current(); }

    // Through a second connection, which sees only what has reached the file.
    PlayerProgressData OnDisk() const {
        // With nothing saved yet the default "{}" gives a new record, so the tests read CachedId 0
        // and no stars instead of failing.
        const auto text = platform::PreferenceStore(DataFolder() / "preferences").GetString(kRecordKey, "{}");
        return FromJsonText<PlayerProgressData>(text);
    }

    // Optional so that it can be destroyed and built again in the middle of a test.
    std::optional<test::TestProgress> Progress;
};

TEST_F(Saving, RequestsShareOneWriteThatHoldsTheLatestState) {
    for (int request = 0; request < 3; ++request) {
        Progress->Stars->AddStars(1, true);
        Step();
    }
    // Changed after the last request and without one of its own. It still reaches the file, so the
    // record is read when the write happens and not when it was asked for.
    Progress->Record().TutorialStep = 4;
    EXPECT_EQ(OnDisk().CachedId, 0);

    RunFor(0.1);
    thread_pool::WaitUntilIdle(20'000);
    // CachedId counts the writes: three requests, one write.
    EXPECT_EQ(OnDisk().CachedId, 1);
    EXPECT_EQ(OnDisk().StarsCollected, 3);
    EXPECT_EQ(OnDisk().TutorialStep, 4);

    // The reset empties the record in memory, but the count in the file stays at 1.
    Progress->Service->ResetProgress();
    RunFor(0.2);
    EXPECT_EQ(OnDisk().CachedId, 1);
    EXPECT_EQ(Progress->Stars->StarsCollected(), 0);
}

TEST_F(Saving, TheFramesGoOnWhileAWorkerWaitsForTheFile) {
    sqlite3* other = nullptr;
    sqlite3_open((DataFolder() / "preferences" / "preferences.db").c_str(), &other);
    // Takes SQLite's write lock. Other connections can still read, which lets OnDisk look at the
    // file while the worker's write is held up.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Progress->Stars->AddStars(2, true);
    // The worker cannot finish before the COMMIT below, so the frames must not wait for it here.
    WaitsForWorkers = false;
    RunFor(0.3);
    EXPECT_EQ(OnDisk().StarsCollected, 0);

    // Has to come before the wait for the pool, whose worker needs the lock that this connection
    // holds.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    thread_pool::WaitUntilIdle(20'000);
    EXPECT_EQ(OnDisk().StarsCollected, 2);
}

TEST_F(Saving, PauseAndQuitWriteWithoutAnotherFrame) {
    EXPECT_TRUE(Progress->Service->IsFirstLaunch());
    // 500 at the start less 120 gives the 380 expected on disk. No frame runs between the change
    // and the check.
    Progress->Coins->AddCoins(-120, true);
    Runtime::Current().SetPaused(true);
    EXPECT_EQ(OnDisk().GameWealth.PaidCoins.Amount, 380);

    // Whoever saves last on the way out is heard too.
    Runtime::Current().Quit();
    Progress->Game->GetTileState("1_OutDoor", 3, 2)->AddBlock({1, 0, 5});
    // Tiles are keyed by map, x and y joined with commas.
    EXPECT_TRUE(OnDisk().TilesPersistency.ContainsTile("1_OutDoor,3,2"));

    Relaunch();
    EXPECT_FALSE(Progress->Service->IsFirstLaunch());
    EXPECT_EQ(Progress->Coins->CoinsCollected(), 380);
    EXPECT_TRUE(Progress->Game->GetTileState("1_OutDoor", 3, 2)->ContainsBlock(1, 0, 5));
}

TEST_F(Saving, AnUnreadableRecordIsKeptAside) {
    // Two different texts show that the second copy gets its own number and does not overwrite the
    // first.
    for (const auto* damaged : {"{first", "{second"}) {
        Relaunch([&] { Preferences().SetString(kRecordKey, damaged); });
        EXPECT_TRUE(Progress->Service->IsFirstLaunch());
    }
    Relaunch();
    EXPECT_EQ(Progress->Coins->CoinsCollected(), 500);
    EXPECT_EQ(Preferences().GetString("Player_Progress_2$unreadable_1"), "{first");
    EXPECT_EQ(Preferences().GetString("Player_Progress_2$unreadable_2"), "{second");
}

TEST_F(Saving, TheServersCopyIsSeenAtOnceAndTidiedAtItsFirstSave) {
    RunFor(0.2);
    // The test keeps a pointer to the tile that goes into the copy, so it can watch the save tidy
    // that same object.
    const auto tile = std::make_shared<TileState>(
        TileState{.CompletedHight = 2, .BlocksAlreadyDrawn = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}});
    const auto copy = std::make_shared<PlayerProgressData>();
    copy->TilesPersistency.AddTile(tile);
    copy->StarsCollected = 30;

    Progress->Service->UpdateProgress(copy, true);
    EXPECT_FALSE(Progress->Service->IsFirstLaunch());
    EXPECT_EQ(Progress->Stars->StarsCollected(), 30);

    Progress->Service->SaveProgress();
    // Two layers are complete, so the blocks at y 0 and 1 leave the list and only y 2 stays. The
    // block at y 1 still counts as contained, because its layer is finished.
    EXPECT_THAT(tile->BlocksAlreadyDrawn, ElementsAre(Coords3D{0, 2, 0}));
    EXPECT_TRUE(tile->ContainsBlock(0, 1, 0));
}

TEST_F(Saving, AValueIsReadInTheFormatItWasLastWrittenIn) {
    auto& storage = *Progress->Storage;
    storage.SetData("place", Coords2D{1, 2});
    storage.SetData("place", Coords2D{3, 4}, Format::MessagePack);
    EXPECT_EQ(Preferences().GetString("place"), "kgME");
    // The format is stored under a key of its own beside the value, and reading goes by it. A
    // number that names no format gives an error and no value, and clearing removes both keys.
    EXPECT_EQ(Preferences().GetInt("place$raw__format__meta"), 1);
    EXPECT_EQ(storage.GetData<Coords2D>("place"), (Coords2D{3, 4}));

    Preferences().SetInt("place$raw__format__meta", 5);
    EXPECT_FALSE(storage.GetData<std::optional<Coords2D>>("place"));
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("Unknown serialization format! Format - 5"));

    storage.ClearData("place");
    EXPECT_FALSE(Preferences().HasKey("place") || Preferences().HasKey("place$raw__format__meta"));
}

TEST_F(Saving, AFailedWriteKeepsTheOldValue) {
    // Not among the installed feature record classes, so it cannot be written.
    struct Stranger : IFeatureData {};
    auto& storage = *Progress->Storage;
    storage.SetData("key", 7);

    storage.SetData<std::shared_ptr<IFeatureData>>("key", std::make_shared<Stranger>());
    storage.SetData("key", 8, static_cast<Format>(2));
    // Two writes fail but leave only one console error, and the 7 from before outlives both.
    EXPECT_EQ(TakeConsoleErrors().size(), 1u);
    EXPECT_EQ(storage.GetData<int>("key"), 7);

    storage.SetData("key", std::optional<int>());
    EXPECT_EQ(storage.GetData<int>("key"), 0) << "storing no object is no failure";
}

TEST_F(Saving, TheNotificationsSwitchIsRemembered) {
    // Resolves the handler at every call, so after the relaunch it comes from the new container.
    const auto settings = [] { return PerRun<Container>().Resolve<progress::INotificationSettingsHandler>(); };
    EXPECT_TRUE(settings()->IsNotificationsEnabled());
    settings()->SetNotificationsState(false);

    Relaunch();
    EXPECT_FALSE(settings()->IsNotificationsEnabled());
    // The stored switch is the opposite of the one in the code: disabled is "true". Without a
    // stored value notifications are enabled.
    EXPECT_EQ(Preferences().GetString("GameSettings_NotificationDisabled"), "true");
}

}  // namespace
}  // namespace brim::progress
