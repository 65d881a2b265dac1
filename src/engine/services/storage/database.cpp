/*
 * Wraps one SQLite connection: opening it checks the file, moves a damaged one aside and brings
 * the schema up to date. Statements go through Run, which binds values, copies out the rows and
 * passes result codes to Check, where failures become exceptions that tell damage and a held lock
 * from the rest. Transact groups several calls so that they commit or roll back together.
 */
#include "engine/services/storage/database.h"

#include <charconv>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

// SQLite passes the number of earlier calls for the same lock, and true means try again. With a
// patience of 20, calls 0 to 3 pause and call 4 gives up, which Check reports as Locked. The
// patience is read afresh on each call.
int WaitForLock(void* patience, int attempts) {
    constexpr int PauseMilliseconds = 5;
    if (attempts * PauseMilliseconds >= *static_cast<Database::Patience*>(patience)) return false;
    sqlite3_sleep(PauseMilliseconds);
    return true;
}

// SQLITE_STATIC keeps the pointer without copying, so the text must outlive the statement, which
// Run finalizes before it returns.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL, not an empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its byte count, since fetching may convert the value, and
        // copied because the next step invalidates the pointer.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.texts.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

// Gives 0 for text that starts with no number or is out of range; "12x" gives 12.
std::int64_t Database::Row::Integer(std::size_t column) const {
    const std::string& text = texts.at(column);
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// An absolute path is never taken for one of SQLite's special names or for a URI.
Database::Database(const std::filesystem::path& file, const char* schema, Patience& patience)
    : file_(std::filesystem::absolute(file)), connection_(nullptr, &sqlite3_close) {
    try {
        Open(schema, patience);
    } catch (const Damage&) {
        // The connection is closed before its file is renamed. Damage met in the second Open goes
        // to the caller.
        connection_.reset();
        SetAside();
        Open(schema, patience);
    }
}

void Database::Open(const char* schema, Patience& patience) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // Owned before the check, since SQLite usually gives a handle even when opening fails, and
    // Check takes its message from it.
    connection_.reset(connection);
    Check(result);
    // SQLite keeps this pointer, so `patience` must outlive the connection.
    sqlite3_busy_handler(connection, &WaitForLock, &patience);

    // The default rollback journal stays: unlike a write-ahead log it can be read on a full disk and
    // shared over a network folder. EXTRA makes the journal's removal, which is the commit, durable.
    Run("PRAGMA synchronous = EXTRA");
    if (Text("PRAGMA quick_check(1)") != "ok") throw Damage(file_.string() + " is damaged");
    // The schema's statements can all be run again, so a file that is older than the schema gets the
    // tables that it lacks.
    const std::string version =
        fmt::to_string(static_cast<std::int32_t>(std::hash<std::string_view>()(schema)));
    if (*schema == '\0' || Text("PRAGMA user_version") == version) return;
    // Schema and version commit together: after a failure the old version remains, and the next
    // opening tries again.
    Transact([&] {
        Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
        Run(fmt::format("PRAGMA user_version = {}", version).c_str());
    });
}

void Database::CopyTo(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) Run("VACUUM INTO ?", {path.string()});
}

void Database::SetAside() {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file_.string(), number);
        if (std::filesystem::exists(name)) continue;
        std::filesystem::rename(file_, name);
        setAsideAs_ = std::move(name);
        return;
    }
}

void Database::ReportSetAside(const std::filesystem::path& file, const std::filesystem::path& setAsideAs,
                              std::string_view then) {
    if (!setAsideAs.empty())
        Log::Warning("{} was damaged: it is kept as {}, and a new one was begun{}", file.string(),
                     setAsideAs.string(), then);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Damage(message);
    if (result == SQLITE_BUSY) throw Locked(message);
    throw std::runtime_error(message);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, which is why the schema goes through
    // sqlite3_exec instead.
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

std::string Database::Text(const char* sql, std::initializer_list<Value> values) {
    const std::vector<Row> rows = Run(sql, values);
    return rows.empty() ? "" : rows.front().texts.at(0);
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for it happens before `work` has read anything.
    // SQLite does not nest transactions, so `work` must not call Transact.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly, not through Run, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Engine
