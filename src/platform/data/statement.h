// One prepared SQLite statement with values bound to its parameters and its
// result columns read as Values, and the cache that keeps prepared statements
// of a connection for reuse. Internal to the storage layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/field.h"
#include "platform/data/lifted_literals.h"
#include "platform/data/value.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace vt::data {

// DatabaseError carrying the engine's message for the connection; a busy
// database and a full disk are told in a sentence naming the file.
[[noreturn]] void ThrowEngineError(sqlite3* db);

// A value as the engine holds it, read as the tool reads values.
Value ValueOf(sqlite3_value* value);

// Prepared statements of one connection kept by their SQL text. The editors
// and writers run the same selections and updates again and again, and
// preparing a statement costs more than running it. Bounded: when full, the
// kept statements are finalized and keeping starts afresh.
// What a statement's result columns are, as datasets describe their fields.
struct ColumnInfo {
    FieldInfo field;
    bool declared = false;  // false for an expression ("count(*)"): its kind is the caller's to decide
};
using ColumnInfos = std::vector<ColumnInfo>;

class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Finalizes every kept statement; due before their connection closes.
    void Clear();
    // Whether a statement of `db`, the cache's connection, is held outside
    // the cache: prepared for a caller, or being run.
    bool AnyInUse(sqlite3* db) const;

    // LiftComparedIntegers(sql), remembered: the same texts come again for
    // every member of a record. Valid until the next call or Clear().
    const LiftedText& Lifted(std::string_view sql);

private:
    friend class Statement;
    struct Kept {
        sqlite3_stmt* stmt;
        std::size_t length;  // of the text the statement was prepared from
        // The columns as last read, valid while the statement has not been
        // prepared again since (a table's fields changed).
        std::shared_ptr<const ColumnInfos> columns;
        int prepared = 0;  // the statement's re-prepare count when they were read
    };
    // Where a statement goes back to: the kept statements of its text, valid
    // while the cache has not been cleared since (its generation).
    struct Slot {
        std::vector<Kept>* kept = nullptr;
        std::uint64_t generation = 0;
    };
    static constexpr std::size_t kCapacity = 512;
    // A kept statement of db for the first statement of sql, taken out of the
    // cache; `slot` is set either way.
    bool Take(sqlite3* db, std::string_view sql, Kept& kept, Slot& slot);
    // Keeps a statement that is done with, unless the cache was cleared since
    // it was taken.
    void Give(const Slot& slot, Kept kept);

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::vector<Kept>, TextHash, std::equal_to<>> idle_;
    std::size_t count_ = 0;
    std::uint64_t generation_ = 0;
    static constexpr std::size_t kLiftedCapacity = 4096;
    std::unordered_map<std::string, LiftedText, TextHash, std::equal_to<>> lifted_;
};

class Statement {
public:
    // Prepares the first statement of sql; Rest() is the text after it. With a
    // cache, a statement kept for the same text is reused and given back after.
    Statement(sqlite3* db, std::string_view sql, StatementCache* cache = nullptr);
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
    // Binds a value that stays where it is until the statement has run: a
    // text is not copied. A REAL or BLOB read is bound as its text.
    void BindInPlace(int index, const Value& value);
    // The same, a REAL or BLOB bound as it was stored: for comparing a
    // stored value with the value as read.
    void BindAsStored(int index, const Value& value);
    // Binds this statement's parameters to values[next], values[next + 1], ...
    void BindInOrder(const std::vector<Value>& values, std::size_t& next);
    // Binds each parameter to the value found for its name; DatabaseError
    // naming a parameter without one.
    void BindByName(const std::function<const Value*(const std::string& name)>& valueOf);

    // Advances to the next row; false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows to its end.
    void Run() { while (Step()) {} }
    // The rows the statement's last run inserted, changed or deleted itself
    // (not those of triggers it set off).
    std::int64_t Changes() const;

    int ColumnCount() const;
    Value ColumnValue(int column) const;
    // Every result column's name, kind and size; read once per prepared
    // statement, so asked for after the first step.
    const ColumnInfos& Columns();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string_view rest_;
    std::size_t length_ = 0;  // of the text that the statement was prepared from
    StatementCache* cache_;
    std::shared_ptr<const ColumnInfos> columns_;
    int prepared_ = 0;
    StatementCache::Slot slot_;  // with a cache
};

// Runs every statement of the text, each after `bind` has bound its parameters.
// Returns the number of rows the statements changed.
std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::function<void(Statement&)>& bind,
                        StatementCache* cache = nullptr);
// The same with the values bound to the parameters in order.
std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::vector<Value>& values,
                        StatementCache* cache = nullptr);

}  // namespace vt::data
