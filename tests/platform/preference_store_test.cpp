/*
 * Checks the preference store against the SQLite file it writes. Setters change values in memory,
 * and Flush, FlushInBackground or the closing of the store takes them to the file. The tests look
 * at the file through a second store on the same folder, or change it with RunSql, whose triggers
 * make chosen writes fail. A trigger stays in the file until it is dropped, so it affects every
 * store opened meanwhile.
 */
#include "platform/preference_store.h"

#include <fstream>

#include <sqlite3.h>

#include "engine/core/errors.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace brim::platform {
namespace {

namespace fs = std::filesystem;

class Preferences : public test::EngineTest {
protected:
    // As another program would.
    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(File.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    const fs::path Folder = DataFolder() / "preferences";
    const fs::path File = Folder / "preferences.db";
};

TEST_F(Preferences, ValuesKeepTheirKindAcrossRunsInAPrivateFile) {
    // The length is given because a zero byte follows the first two characters and would otherwise
    // end the text. The quote would break an SQL statement put together from plain text.
    const std::string awkward("12\0'; --", 8);
    auto& store = *PreferenceStore::Current();
    store.SetInt("int", -4);
    store.SetFloat("float", 2);
    store.SetString("digits", "12");
    store.SetString(awkward, awkward);
    store.SetString("gone", "");
    store.Flush();
    // Deleted after the flush, so the file still has the key. The restart has to write the
    // deletion without being asked.
    store.DeleteKey("gone");

    EXPECT_EQ(fs::status(Folder).permissions(), fs::perms::owner_all);
    // SQLite may keep files of its own beside the database, so the whole folder is checked and not
    // just the one file.
    for (const auto& file : fs::directory_iterator(Folder)) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    RestartEngine();
    const auto& reopened = *PreferenceStore::Current();
    EXPECT_EQ(reopened.GetInt("int"), -4);
    EXPECT_EQ(reopened.GetFloat("float"), 2);
    EXPECT_EQ(reopened.GetString("digits"), "12");
    // Text made of digits is not converted: asked for as a number, it gives the default of 9.
    EXPECT_EQ(reopened.GetInt("digits", 9), 9);
    EXPECT_EQ(reopened.GetString(awkward), awkward);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.StringLength(awkward), 8);
    EXPECT_EQ(reopened.StringLength("int"), 0) << "a number is no text";
    EXPECT_EQ(reopened.StringLength("gone"), 0);
}

TEST_F(Preferences, AFlushThatFailsAtAnyKeyWritesNothingAndIsMadeUpFor) {
    PreferenceStore store(Folder);
    const auto onDisk = [&] {
        // A new store reads the file, so it shows what was written and not what the first store
        // holds in memory. A missing key reads as 0, which is what the first round expects.
        const PreferenceStore other(Folder);
        return std::array{other.GetInt("a"), other.GetInt("b"), other.GetInt("c")};
    };
    int round = 0;
    for (const auto* failing : {"a", "b", "c"}) {
        // The trigger stops the write of one key. FAIL neither ends the transaction nor undoes
        // earlier statements, so with c failing, a and b are gone again only if the store rolls
        // them back itself.
        RunSql(fmt::format("CREATE TRIGGER fail BEFORE INSERT ON preferences WHEN NEW.key = '{}' BEGIN SELECT "
                           "RAISE(FAIL, ''); END",
                           failing)
                   .c_str());
        for (const auto* key : {"a", "b", "c"}) {
            store.SetInt(key, round + 1);
        }
        EXPECT_THROW(store.Flush(), IOException);
        EXPECT_THAT(onDisk(), testing::Each(round));

        RunSql("DROP TRIGGER fail");
        // Nothing is set again here: the values of the failed flush must still be waiting. In the
        // first round the file goes from 0 to 1 for all three keys.
        store.Flush();
        EXPECT_THAT(onDisk(), testing::Each(++round));
    }
}

// A key that is given the value it holds already, of the same kind, leaves the file alone: the trigger makes any write
// fail.
TEST_F(Preferences, SettingWhatAKeyHoldsWritesNothingButAChangeOnItsWayIsStillWritten) {
    PreferenceStore store(Folder);
    store.SetInt("number", 3);
    store.SetString("text", "kept");
    store.Flush();
    RunSql("CREATE TRIGGER fail BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, ''); END");

    store.SetInt("number", 3);
    store.SetString("text", "kept");
    EXPECT_NO_THROW(store.Flush());

    const std::vector<std::function<void(PreferenceStore&)>> changes = {
        [](PreferenceStore& fresh) { fresh.SetInt("number", 4); },
        [](PreferenceStore& fresh) { fresh.SetFloat("number", 3); },  // The same number, as another kind.
        [](PreferenceStore& fresh) { fresh.SetString("text", "other"); },
        [](PreferenceStore& fresh) { fresh.SetString("new", ""); },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // A new store for each change, so that a failed write left over from one cannot make the
        // next one throw.
        PreferenceStore fresh(Folder);
        changes[change](fresh);
        EXPECT_THROW(fresh.Flush(), IOException) << change;
    }
    // Each store tried once more as it closed.
    EXPECT_THAT(TakeConsoleErrors(), testing::SizeIs(changes.size()));

    // A change that could not be written, set again to the same, is still due; so is one set back to what the file
    // holds while it waited.
    PreferenceStore again(Folder);
    again.SetInt("number", 5);
    EXPECT_THROW(again.Flush(), IOException);
    // Memory already holds 5 while the file still has 3, so a comparison with memory alone would
    // drop the change.
    again.SetInt("number", 5);
    again.SetString("text", "waiting");
    again.SetString("text", "kept");
    RunSql("DROP TRIGGER fail");
    again.Flush();
    const PreferenceStore onDisk(Folder);
    EXPECT_EQ(onDisk.GetInt("number"), 5);
    EXPECT_EQ(onDisk.GetString("text"), "kept");
}

TEST_F(Preferences, FlushesFromWorkersReachTheFileInOrderAndAFlushWaitsForThem) {
    const auto store = std::make_shared<PreferenceStore>(Folder);
    int round = 0;
    for (int batch = 0; batch < 25; ++batch) {
        // Twelve background flushes follow one another without a pause, so later ones are asked
        // for while earlier ones may still be running. Over 25 batches the round reaches 300.
        for (const int last = round + 12; round < last;) {
            ++round;
            store->SetInt("round", round);
            // Three keys take turns, and the length of the text tells which round wrote it. After
            // round 12, key1 has 10 characters, key2 has 11 and key0 has 12; a flush that arrived
            // out of order would leave an older length.
            store->SetString(fmt::format("key{}", round % 3), std::string(round, 'x'));
            store->FlushInBackground();
        }
        store->Flush();

        const PreferenceStore onDisk(Folder);
        ASSERT_EQ(onDisk.GetInt("round"), round);
        for (int recent = round - 2; recent <= round; ++recent) {
            ASSERT_EQ(onDisk.GetString(fmt::format("key{}", recent % 3)).size(), recent);
        }
    }
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndReported) {
    fs::create_directories(Folder);
    const std::string rubbish(5000, 'x');
    std::ofstream(File) << rubbish;

    // The store is a temporary and closes at the end of the statement, which is what writes the
    // key. The file had to be set aside before that.
    PreferenceStore(Folder).SetInt("key", 1);
    EXPECT_THAT(TakeConsoleErrors(), testing::ElementsAre(testing::HasSubstr("preferences.db.damaged-1")));
    EXPECT_EQ(resources::ReadFile(Folder / "preferences.db.damaged-1"), rubbish);
    EXPECT_EQ(PreferenceStore(Folder).GetInt("key"), 1);
}

}  // namespace
}  // namespace brim::platform
