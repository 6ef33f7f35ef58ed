/*
 * Wraps one SQLite connection, turning result codes into exceptions through Check. Run prepares,
 * binds, steps and finalizes a statement on each call, and First and Transaction are built on it.
 * Rows are copied out before the statement is finalized, so they stay valid afterwards.
 */
#include "localserver/database.h"

#include <sqlite3.h>

#include "engine/core/errors.h"
#include "engine/core/scope_guard.h"

namespace brim::localserver {
namespace {

constexpr int kBusyMilliseconds = 500;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.Columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        } else {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // SQLite gives a null pointer for NULL and for an empty blob, and both become an empty
            // string.
            row.Columns.emplace_back(std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, column)));
        }
    }
    return row;
}

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite makes no copy: the text must outlive the statement, as
        // Run's arguments do.
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    // Owned before the check, because a failed open usually still yields a handle, which must be
    // closed and which holds the error message.
    _handle.reset(handle);
    Check(opened);
    // It holds the key that signs the tokens. SQLite gives its side files the same permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::Run(const char* sql, Arguments arguments) {
    sqlite3_stmt* statement = nullptr;
    const ScopeGuard finalize([&] { sqlite3_finalize(statement); });
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    for (int place = 0; const auto& argument : arguments) {
        // SQLite numbers its parameters from 1, hence the increment before use.
        Check(Bind(statement, ++place, argument));
    }
    std::vector<Row> rows;
    int outcome = SQLITE_OK;
    while ((outcome = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    // The loop ends on SQLITE_DONE or an error; after an error the rows read so far are dropped.
    Check(outcome);
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, Arguments arguments) {
    // Every row is fetched before the first is taken.
    auto rows = Run(sql, arguments);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway through
    // the work.
    Run("BEGIN IMMEDIATE");
    // Calls SQLite directly, since Check could throw while another exception is already unwinding.
    ScopeGuard undo([this] { sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    work();
    Run("COMMIT");
    // Dismissed only after the commit, so a failed commit is rolled back too.
    undo.Dismiss();
}

void Database::Check(int outcome) const {
    if (outcome != SQLITE_OK && outcome != SQLITE_DONE) {
        throw IOException(std::string("The server's database failed: ") + sqlite3_errmsg(_handle.get()));
    }
}

}  // namespace brim::localserver
