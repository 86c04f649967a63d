/*
 * Wraps SQLite so that handles are released by their owners and each status passed to Check
 * becomes an exception on failure. A Statement is prepared once against an open Database, then
 * given values by With and stepped by Run as often as needed; it must not outlive its Database.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace ruvenhall {

namespace {

/// How long a write waits for another connection's, such as the operator's.
constexpr int BusyMilliseconds = 2000;

} // namespace

Database::Database(const std::string& folder, const char* schema) : m_connection(nullptr, sqlite3_close) {
    // The nicknames' times and the support ids in it are all that tells a player from a stranger.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    sqlite3* connection = nullptr;
    const int status = sqlite3_open((folder + "/server.db").c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed, and lets Check read its message.
    m_connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    Execute(schema);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(
            fmt::format("the server's database: {}", sqlite3_errmsg(m_connection.get())));
}

std::int64_t Statement::Row::Number(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::Row::Text(int column) const {
    // The text is asked for before its length, since that call may convert the value and change
    // the byte count. A NULL column gives an empty string.
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    return {text, text + sqlite3_column_bytes(m_statement, column)};
}

Statement::Statement(Database& database, const char* sql)
    : m_database(database), m_statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    database.Check(sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &statement, nullptr));
    m_statement.reset(statement);
}

void Statement::Bind(int place, std::int64_t number) {
    m_database.Check(sqlite3_bind_int64(m_statement.get(), place, number));
}

void Statement::Bind(int place, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone by the time
    // Run is called.
    m_database.Check(sqlite3_bind_text64(m_statement.get(), place, text.data(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8));
}

int Statement::Run(const std::function<void(const Row&)>& visit) {
    // Resets the statement on every way out, even when visit throws. Without it, a query left
    // midway would hold its read lock and refuse new values.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewound(m_statement.get(), sqlite3_reset);
    for (int rows = 0;; ++rows) {
        if (const int status = sqlite3_step(rewound.get()); status != SQLITE_ROW) {
            m_database.Check(status);
            return rows;
        }
        if (visit)
            visit(Row(rewound.get()));
    }
}

} // namespace ruvenhall
