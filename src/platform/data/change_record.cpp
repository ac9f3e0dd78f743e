// Change records over SQLite's pre-update hook. The hook notes each row the
// connection changes in a transaction, with its values from before the
// transaction's first change of it; just before the transaction commits,
// while it still holds the write lock, each such row is read as the
// connection leaves it. So a committed transaction is kept as the
// connection's own changes alone, their values before and after, and what
// other programs commit between two transactions is never taken for the
// connection's own. Reading the rows as they end also drops what a savepoint
// rolled back.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/data/change_record.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

// What a put-back writes into a field the connection changed from `before`
// to `written`, where the field now holds `now`; nothing to leave it as it is.
// A field still as written goes back; a counter another program moved since
// keeps that move and loses the connection's own; any other field another
// program wrote keeps that program's value.
std::optional<Value> PutBackValue(const Value& now, const Value& written, const Value& before, bool counter) {
    if (now == written) return before;
    if (!counter) return std::nullopt;
    const std::optional<std::int64_t> current = CountIn(now), to = CountIn(written), from = CountIn(before);
    if (!current || !to || !from) return std::nullopt;
    std::int64_t moved = 0, result = 0;
    if (__builtin_sub_overflow(*to, *from, &moved) || __builtin_sub_overflow(*current, moved, &result)) {
        return std::nullopt;
    }
    return Value(result);
}

void Bind(Statement& statement, const std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) statement.BindAsStored(static_cast<int>(i) + 1, values[i]);
}

}  // namespace

// The columns of a table, in order, and which of them make its primary key.
struct ChangeRecord::TableShape {
    std::vector<std::string> columns;
    std::vector<bool> inKey;
    std::string selectRow;  // the columns of the row with a rowid
    bool HasKey() const {
        for (const bool key : inKey) {
            if (key) return true;
        }
        return false;
    }
};

// One row a transaction changed: its values before the transaction and after
// it, none where the row was not there.
struct ChangeRecord::RowChange {
    std::string table;
    std::int64_t rowid = 0;
    std::optional<std::vector<Value>> before, after;
};

// The SQL of one put-back: writing, and finding the row by its key.
class ChangeRecord::RowWriter {
public:
    RowWriter(Database& db, const RowChange& change, const TableShape& shape)
        : db_(db), change_(change), shape_(shape) {}

    // Deletes the row the connection inserted, if it is still there.
    void DeleteInserted() { Run("delete from " + Table() + KeyClause(), KeyOf(*change_.after)); }

    // Inserts the row the connection deleted again, unless its key (or
    // another unique value) has been taken meanwhile.
    void InsertDeleted() {
        std::string marks = "?";
        for (std::size_t i = 1; i < shape_.columns.size(); ++i) marks += ", ?";
        Run("insert or ignore into " + Table() + " (" + QuotedList(shape_.columns) + ") values (" + marks + ")",
            *change_.before);
    }

    // Gives the fields the connection changed what PutBackValue says; a row
    // removed meanwhile stays removed.
    void UpdateChanged(const CounterTest& isCounter) {
        const std::vector<Value>& before = *change_.before;
        const std::vector<Value>& after = *change_.after;
        std::vector<std::size_t> changed;
        std::vector<std::string> names;
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (before[c] == after[c]) continue;
            changed.push_back(c);
            names.push_back(shape_.columns[c]);
        }
        const std::vector<Value> key = KeyOf(before);
        Statement current(db_.Handle(), "select " + QuotedList(names) + " from " + Table() + KeyClause(),
                          &db_.Statements());
        Bind(current, key);
        if (!current.Step()) return;
        std::string assignments;
        std::vector<Value> values;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            const std::size_t c = changed[i];
            const std::optional<Value> value = PutBackValue(current.ColumnValue(static_cast<int>(i)), after[c],
                                                            before[c], isCounter && isCounter(names[i]));
            if (!value) continue;
            assignments += (assignments.empty() ? "" : ", ") + QuoteIdentifier(names[i]) + " = ?";
            values.push_back(*value);
        }
        current.Run();
        if (assignments.empty()) return;
        values.insert(values.end(), key.begin(), key.end());
        Run("update " + Table() + " set " + assignments + KeyClause(), values);
    }

private:
    std::string Table() const { return QuoteIdentifier(change_.table); }

    std::string KeyClause() const {
        std::string clause;
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (shape_.inKey[c]) clause += (clause.empty() ? " where " : " and ") + QuoteIdentifier(shape_.columns[c]) + " = ?";
        }
        return clause;
    }
    std::vector<Value> KeyOf(const std::vector<Value>& row) const {
        std::vector<Value> key;
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (shape_.inKey[c]) key.push_back(row[c]);
        }
        return key;
    }

    void Run(const std::string& sql, const std::vector<Value>& values) {
        Statement statement(db_.Handle(), sql, &db_.Statements());
        Bind(statement, values);
        statement.Run();
    }

    Database& db_;
    const RowChange& change_;
    const TableShape& shape_;
};

ChangeRecord::ChangeRecord(Database& db, CounterTest isCounter) : db_(db), isCounter_(std::move(isCounter)) {}

ChangeRecord::~ChangeRecord() { Stop(); }

void ChangeRecord::Restart() {
    Stop();
    if (!db_.Connected() || db_.ReadOnly()) return;
    sqlite3_preupdate_hook(db_.db_, &ChangeRecord::BeforeChange, this);
    // Also the engine's own rollback after an error (a full disk, a trigger's
    // raise(rollback)) ends the transaction without its changes.
    sqlite3_rollback_hook(db_.db_, [](void* self) { static_cast<ChangeRecord*>(self)->RolledBack(); }, this);
    db_.recording_ = this;
}

void ChangeRecord::Stop() {
    if (db_.recording_ == this) {
        if (db_.db_) {
            sqlite3_preupdate_hook(db_.db_, nullptr, nullptr);
            sqlite3_rollback_hook(db_.db_, nullptr, nullptr);
        }
        db_.recording_ = nullptr;
    }
    open_.clear();
    openRows_.clear();
    committed_.clear();
}

void ChangeRecord::BeforeChange(void* self, sqlite3* db, int op, const char* schema, const char* table,
                                long long oldKey, long long newKey) {
    auto& record = *static_cast<ChangeRecord*>(self);
    // The engine's own tables (the key counters of sqlite_sequence) follow
    // from the rows; temporary tables are no part of the database.
    if (std::string_view(schema) != "main" || std::string_view(table).starts_with("sqlite_")) return;
    if (op == SQLITE_INSERT) return record.Noted(db, table, newKey, false);
    record.Noted(db, table, oldKey, true);
    // An update that moves a row to another key inserts it there.
    if (op == SQLITE_UPDATE && newKey != oldKey) record.Noted(db, table, newKey, false);
}

void ChangeRecord::Noted(sqlite3* db, const char* table, std::int64_t rowid, bool existed) {
    const auto [at, first] = openRows_.try_emplace({table, rowid}, open_.size());
    if (!first) return;
    RowChange change{table, rowid, std::nullopt, std::nullopt};
    if (existed) {
        std::vector<Value> values;
        const int columns = sqlite3_preupdate_count(db);
        for (int c = 0; c < columns; ++c) {
            sqlite3_value* value = nullptr;
            sqlite3_preupdate_old(db, c, &value);
            values.push_back(value ? ValueOf(value) : Value());
        }
        change.before = std::move(values);
    }
    open_.push_back(std::move(change));
}

const ChangeRecord::TableShape& ChangeRecord::ShapeOf(const std::string& table) {
    auto known = shapes_.find(table);
    if (known != shapes_.end()) return known->second;
    Statement statement(db_.Handle(), "select name, pk from pragma_table_info(?)", &db_.Statements());
    statement.Bind(1, Value(table));
    TableShape shape;
    while (statement.Step()) {
        shape.columns.push_back(statement.ColumnValue(0).AsString());
        shape.inKey.push_back(statement.ColumnValue(1).AsInteger() != 0);
    }
    shape.selectRow = "select " + QuotedList(shape.columns) + " from " + QuoteIdentifier(table) + " where rowid = ?";
    return shapes_.emplace(table, std::move(shape)).first->second;
}

void ChangeRecord::Committing() {
    // Reading the rows changes none, so the hook stays quiet meanwhile.
    std::vector<RowChange> changes;
    for (RowChange& change : open_) {
        const TableShape& shape = ShapeOf(change.table);
        // A table without a primary key has no row a put-back could find again.
        if (!shape.HasKey() || (change.before && change.before->size() != shape.columns.size())) continue;
        Statement row(db_.Handle(), shape.selectRow, &db_.Statements());
        row.Bind(1, Value(change.rowid));
        if (row.Step()) {
            std::vector<Value> values;
            for (std::size_t c = 0; c < shape.columns.size(); ++c) values.push_back(row.ColumnValue(static_cast<int>(c)));
            change.after = std::move(values);
        }
        row.Run();
        if (change.before != change.after) changes.push_back(std::move(change));
    }
    open_.clear();
    openRows_.clear();
    pending_ = std::move(changes);
}

void ChangeRecord::Committed() {
    if (!pending_.empty()) committed_.push_back(std::move(pending_));
    pending_.clear();
}

void ChangeRecord::RolledBack() {
    open_.clear();
    openRows_.clear();
    pending_.clear();
}

void ChangeRecord::Undo() {
    if (db_.recording_ != this) return;
    std::vector<std::vector<RowChange>> committed = std::move(committed_);
    Stop();
    db_.RollBackWork();
    if (committed.empty()) return;
    db_.Handle();  // a unit of work begins its transaction, with the write lock
    db_.ExecRaw("savepoint vt_put_back");
    try {
        for (auto changes = committed.rbegin(); changes != committed.rend(); ++changes) PutBack(*changes);
        db_.ExecRaw("release vt_put_back");
    } catch (...) {
        // The engine may have rolled the whole transaction back already.
        if (!sqlite3_get_autocommit(db_.db_)) db_.ExecRaw("rollback to vt_put_back; release vt_put_back");
        throw;
    }
    db_.CommitWork();
}

void ChangeRecord::PutBack(const std::vector<RowChange>& changes) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        RowWriter row(db_, *change, ShapeOf(change->table));
        if (!change->before) {
            row.DeleteInserted();
        } else if (!change->after) {
            row.InsertDeleted();
        } else {
            row.UpdateChanged(isCounter_);
        }
    }
}

}  // namespace vt::data
