/*
 * Keeps a table of small values in memory and writes the changes to a SQLite file. Opening loads
 * the rows into `_values`, which answers the reads from then on. Setters and DeleteKey alter that
 * map and note the key in `_changedKeys`; Flush turns the noted keys into one transaction.
 * `_mutex` guards the map and the keys, while `_fileMutex` keeps flushes in order, so the disk is
 * written without holding up readers.
 */
#include "platform/preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/async/background.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/runtime.h"

namespace brim::platform {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 2000;

// Told apart from other IOExceptions because the constructor answers only this one by starting a
// new file; a store that is merely locked or unwritable must not be set aside.
struct DamagedFileException : IOException {
    using IOException::IOException;
};

int Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        return code;
    }
    const auto message = fmt::format("Preference store: {}", sqlite3_errstr(code));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw DamagedFileException(message);
    }
    throw IOException(message);
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_handle, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(_handle, index, value)); }
    // SQLITE_STATIC makes SQLite read the caller's text in place, so the string must outlive the
    // stepping. WriteChanges binds from a map that does.
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(_handle, index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row.
    bool Step() { return Check(sqlite3_step(_handle)) == SQLITE_ROW; }

    // The byte count is asked for after the text, so that it measures the UTF-8 form. Using it
    // keeps text with zero bytes inside whole; NULL gives "".
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : "";
    }

    std::variant<int, float, std::string> Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(_handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* _handle = nullptr;
};

// SQLite gives its journal the permissions of the file, so that is made first.
void CreatePrivately(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw IOException(fmt::format("Cannot write to {}", file.string()));
    }
    close(descriptor);
    // The mode passed to open applies only to a file that it creates, so one that existed already
    // is narrowed here.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
}

fs::path SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The journal files move under matching names: the copy keeps the changes they hold, and the
    // fresh database does not find an old journal beside it.
    for (const auto* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside + suffix);
        }
    }
    return aside;
}

}  // namespace

std::shared_ptr<PreferenceStore> PreferenceStore::Current() {
    auto& store = PerRun<std::shared_ptr<PreferenceStore>>();
    if (!store) {
        // A folder of its own, which it can close to others whatever the data folder is.
        store = std::make_shared<PreferenceStore>(Runtime::Current().DataFolder() / "preferences");
    }
    return store;
}

PreferenceStore::PreferenceStore(const fs::path& folder) {
    const auto file = folder / "preferences.db";
    try {
        Open(file);
    } catch (const DamagedFileException& error) {
        // Open may have failed partway through the rows, so those already loaded are dropped.
        _values.clear();
        if (_database) {
            // Closing must not fold the journal into the damaged file.
            sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        // Closes the connection before SetAside renames the files under it.
        _database = nullptr;
        console::Error(
            fmt::format("{}; starting afresh. The damaged file is kept as {}", error.what(), SetAside(file).string()));
        Open(file);
    }
}

PreferenceStore::~PreferenceStore() {
    // Flush can throw, and an exception that left a destructor would end the program.
    console::Guarded([this] { Flush(); });
}

void PreferenceStore::Open(const fs::path& file) {
    CreatePrivately(file);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can give a handle even when opening fails, and that too must be closed, so it is
    // taken over before the check can throw.
    _database.reset(database, sqlite3_close);
    Check(opened);
    // Another program that holds the file for a moment is waited for, on whichever thread flushes.
    sqlite3_busy_timeout(database, kBusyMilliseconds);

    // With a write-ahead log a flush stays atomic without waiting for the disk in the middle of a frame.
    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    // The `value` column is declared without a type, so numbers and text come back in the kind
    // they were bound as.
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        _values[rows.Text(0)] = rows.Value(1);
    }
}

// T follows the type of the fallback, and nothing is converted: after SetFloat("x", 2),
// GetInt("x", 7) gives 7.
template <class T>
T PreferenceStore::Get(const std::string& key, T fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void PreferenceStore::SetAll(std::vector<std::pair<std::string, Value>> values) {
    const std::scoped_lock lock(_mutex);
    // The comparison below includes the kind, so an int 1 replaces a float 1. A key given twice
    // ends with its last value.
    for (auto& [key, value] : values) {
        // What the file holds already need not be written again; a change still on its way stays on its way.
        if (const auto kept = _values.find(key); kept != _values.end() && kept->second == value) {
            continue;
        }
        _values[key] = std::move(value);
        _changedKeys.insert(key);
    }
}

std::size_t PreferenceStore::StringLength(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? text->size() : 0;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    if (_values.erase(key) > 0) {
        // A changed key that is missing from `_values` is what tells Flush to delete the row.
        _changedKeys.insert(key);
    }
}

void PreferenceStore::Flush() {
    const std::scoped_lock writing(_fileMutex);
    std::map<std::string, std::optional<Value>> changes;
    {
        // Values are copied and marks cleared under one lock, so a change made during the writing
        // is marked anew and goes with the next flush.
        const std::scoped_lock lock(_mutex);
        for (const auto& key : _changedKeys) {
            const auto kept = _values.find(key);
            changes.emplace(key, kept != _values.end() ? std::optional(kept->second) : std::nullopt);
        }
        _changedKeys.clear();
    }
    if (changes.empty()) {
        return;
    }
    try {
        // Takes the write lock at the start, so that another program is waited for before any
        // change is written.
        Execute(_database.get(), "BEGIN IMMEDIATE");
        WriteChanges(changes);
        Execute(_database.get(), "COMMIT");
    } catch (...) {
        // Called directly, not through Execute: if BEGIN itself failed there is nothing to roll
        // back, and that error must not replace the one being handled.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        const std::scoped_lock lock(_mutex);
        // Only the keys go back. The next flush looks up their current values, so a later change
        // is not overwritten by this older copy.
        for (const auto& change : changes) {
            _changedKeys.insert(change.first);
        }
        throw;
    }
}

void PreferenceStore::FlushInBackground() {
    const auto self = weak_from_this();
    if (self.expired()) {
        return Flush();
    }
    // The job holds a weak pointer, so it does not prolong the store's life while it waits. If the
    // store has gone by then, its destructor has seen to the flush.
    thread_pool::Post([self] {
        if (const auto store = self.lock()) {
            store->Flush();
        }
    });
}

void PreferenceStore::WriteChanges(const std::map<std::string, std::optional<Value>>& changes) {
    for (const auto& [key, value] : changes) {
        // Parameters count from 1, unlike columns. A value of nullopt means that the key was
        // deleted; deleting one that never reached the file matches no row and is no error.
        Statement change(_database.get(),
                         value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
        change.Bind(1, key);
        if (value) {
            std::visit([&](const auto& held) { change.Bind(2, held); }, *value);
        }
        change.Step();
    }
}

}  // namespace brim::platform
