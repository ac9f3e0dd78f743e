// One prepared SQLite statement with values bound to its parameters and its
// result columns read as Values. Internal to the storage layer.
#pragma once

#include <cstdint>
#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/data/field.h"
#include "platform/data/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vt::data {

// DatabaseError carrying the engine's message for the connection.
[[noreturn]] void ThrowEngineError(sqlite3* db);

class Statement {
public:
    // Prepares the first statement of sql; Rest() is the text after it.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True when the text held no statement (only blanks or comments).
    bool Empty() const { return stmt_ == nullptr; }
    std::string_view Rest() const { return rest_; }

    int ParameterCount() const;
    // The name of a 1-based parameter without its ':' mark; "" for '?'.
    std::string ParameterName(int index) const;
    void Bind(int index, const Value& value);
    // Binds this statement's parameters to values[next], values[next + 1], ...
    void BindInOrder(const std::vector<Value>& values, std::size_t& next);

    // Advances to the next row; false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows to its end.
    void Run() { while (Step()) {} }

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    Value ColumnValue(int column) const;
    // Expressions ("count(*)") have no declared type; their kind is the caller's to decide.
    bool HasDeclaredType(int column) const;
    FieldKind ColumnKind(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string_view rest_;
};

// Runs every statement of the text, each after `bind` has bound its parameters.
// Returns the number of rows the statements changed.
std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::function<void(Statement&)>& bind);
// The same with the values bound to the parameters in order.
std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::vector<Value>& values);

}  // namespace vt::data
