// Prepared statements over the SQLite C API: binding Values, stepping, and
// reading result columns with their declared kinds.
#include "platform/data/statement.h"

#include <sqlite3.h>

namespace vt::data {

void ThrowEngineError(sqlite3* db) {
    throw DatabaseError(db ? sqlite3_errmsg(db) : "The database is not open");
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) {
        ThrowEngineError(db);
    }
    rest_ = tail ? sql.substr(static_cast<std::size_t>(tail - sql.data())) : std::string_view();
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

int Statement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

std::string Statement::ParameterName(int index) const {
    const char* name = sqlite3_bind_parameter_name(stmt_, index);
    return name ? std::string(name + 1) : std::string();
}

void Statement::Bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (value.IsNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (value.IsInteger()) {
        rc = sqlite3_bind_int64(stmt_, index, value.AsInteger());
    } else {
        const std::string text = value.AsString();
        rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) ThrowEngineError(db_);
}

void Statement::BindInOrder(const std::vector<Value>& values, std::size_t& next) {
    for (int i = 1; i <= ParameterCount(); ++i) {
        if (next >= values.size()) throw DatabaseError("No value for parameter " + std::to_string(next + 1));
        Bind(i, values[next++]);
    }
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowEngineError(db_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int column) const { return sqlite3_column_name(stmt_, column); }

Value Statement::ColumnValue(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return Value::Null();
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column)));
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
            return Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))));
        }
    }
}

bool Statement::HasDeclaredType(int column) const { return sqlite3_column_decltype(stmt_, column) != nullptr; }

FieldKind Statement::ColumnKind(int column) const {
    const char* declared = sqlite3_column_decltype(stmt_, column);
    int primaryKey = 0;
    const char* table = sqlite3_column_table_name(stmt_, column);
    const char* origin = sqlite3_column_origin_name(stmt_, column);
    if (table && origin) {
        sqlite3_table_column_metadata(db_, sqlite3_column_database_name(stmt_, column), table, origin,
                                      nullptr, nullptr, nullptr, &primaryKey, nullptr);
    }
    return KindFromDeclaredType(declared ? declared : "", primaryKey != 0);
}

std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::function<void(Statement&)>& bind) {
    const std::int64_t before = sqlite3_total_changes64(db);
    while (!sql.empty()) {
        Statement statement(db, sql);
        sql = statement.Rest();
        if (statement.Empty()) continue;
        bind(statement);
        statement.Run();
    }
    return sqlite3_total_changes64(db) - before;
}

std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::vector<Value>& values) {
    std::size_t next = 0;
    return ExecuteAll(db, sql, [&](Statement& statement) { statement.BindInOrder(values, next); });
}

}  // namespace vt::data
