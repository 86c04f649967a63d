#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ruvenhall {

/// A connection to the server's database, for one thread at a time. Every failure throws.
class Database {
public:
    /// Opens the database in `folder`, making both if need be, and runs `schema`.
    Database(const std::string& folder, const char* schema);

    /// Runs statements that take no values.
    void Execute(const char* sql);

private:
    friend class Statement;

    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// A prepared statement. Values reach the database only as its parameters.
class Statement {
public:
    /// The row that a query has reached.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

        std::int64_t Number(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    Statement(Database& database, const char* sql);

    /// Sets the parameters, in order.
    Statement& With(const auto&... values) {
        int place = 0;
        (Bind(++place, values), ...);
        return *this;
    }

    /// Runs it to its end, and returns how many rows it gave.
    int Run(const std::function<void(const Row&)>& visit = {});

private:
    void Bind(int place, std::int64_t number);
    void Bind(int place, std::string_view text);

    Database& m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
};

} // namespace ruvenhall
