#pragma once
// One prepared statement. Values only ever reach SQL through the Bind calls; parameters are
// numbered from 1 as SQLite numbers them, result columns from 0.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "packets/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tqv::server {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Clears the previous run and its bindings.
    SqlStatement& Reset();

    SqlStatement& BindInt(int index, std::int64_t value);
    SqlStatement& BindReal(int index, double value);
    SqlStatement& BindText(int index, std::string_view value);
    SqlStatement& BindBlob(int index, std::span<const std::uint8_t> value);

    // True while a row is ready, false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // True when running the statement changes nothing in the database.
    bool IsReadOnly() const;

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    Bytes Blob(int column) const;

private:
    void Check(int result, const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tqv::server
