/*
 * Wraps a prepared SQLite statement: values are bound, Step moves from row to row, and the column
 * readers copy the current row out. The Bind calls return the statement so that they can be
 * chained, and failures to prepare, bind or step go through Check and become a SqlError. A
 * statement that is used again needs Reset before new values are bound.
 */
#include "SqlStatement.h"

#include <sqlite3.h>

#include "SqlError.h"

namespace tqv::server {

// The length is passed along because a string_view need not end in a zero. If preparing fails, the
// destructor does not run, but SQLite then leaves the handle null and nothing has to be released.
SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr), "prepare");
}

// Finalizing ends a run that is still in progress.
SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement_);
}

// SQLite keeps bindings across a reset, so they are cleared separately. The result of
// sqlite3_reset is ignored because it only repeats the error of the last step.
SqlStatement& SqlStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return *this;
}

SqlStatement& SqlStatement::BindInt(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

SqlStatement& SqlStatement::BindReal(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value), "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away before
// the statement runs.
SqlStatement& SqlStatement::BindText(int index, std::string_view value) {
    Check(
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
        "bind");
    return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::span<const std::uint8_t> value) {
    // A zero-length blob with a null pointer would bind NULL; bind an empty blob instead.
    static const std::uint8_t kEmpty = 0;
    const void* data = value.empty() ? &kEmpty : value.data();
    Check(sqlite3_bind_blob(statement_, index, data, static_cast<int>(value.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // Neither a row nor the end, so the code is an error and Check throws.
    Check(result, "step");
    return false;
}

void SqlStatement::Run() {
    while (Step()) {
    }
}

bool SqlStatement::IsReadOnly() const {
    return sqlite3_stmt_readonly(statement_) != 0;
}

// Column readers are valid only after Step returned true; a NULL column reads as 0.
std::int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqlStatement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

// The text is fetched before its length, since fetching may convert the value and so change its
// byte count. Using the count keeps zero bytes inside the text; NULL becomes an empty string.
std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) {
        return {};
    }
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

// SQLite returns a null pointer for NULL and for a zero-length blob, so both come back empty.
Bytes SqlStatement::Blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    if (data == nullptr) {
        return {};
    }
    return Bytes(data, data + sqlite3_column_bytes(statement_, column));
}

// The message belongs to the connection and not to the statement, so it is read before another
// call can replace it.
void SqlStatement::Check(int result, const char* what) const {
    if (result != SQLITE_OK) {
        throw SqlError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
    }
}

}  // namespace tqv::server
