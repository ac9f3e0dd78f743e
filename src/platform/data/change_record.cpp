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

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

void Bind(Statement& statement, const std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) statement.BindAsStored(static_cast<int>(i) + 1, values[i]);
}

}  // namespace

// The columns of a table, in order, which of them make its primary key and
// which count other rows; the counters that count the table's rows and those
// its rows keep, each with the column of the owner's key.
struct ChangeRecord::TableShape {
    struct Counting {
        std::size_t counter;    // into counters_
        std::size_t keyColumn;  // the owner's key
        std::size_t counterColumn;  // of the owner's, in its own table
    };
    std::vector<std::string> columns;
    std::vector<bool> inKey;
    std::vector<bool> counts;
    std::vector<Counting> countedBy, owns;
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

// The counters a connection's changes touched: those it wrote itself, and
// those of the rows it inserted, deleted or moved to another owner. A
// put-back, which notes the changes latest first, sets each to the rows it
// counts then, whatever other programs did in between; a counter the
// connection never moved keeps its value. Also what the connection last left
// in each row that keeps counters, which tells whether another program moved
// them since.
class ChangeRecord::TouchedCounters {
public:
    void Note(const TableShape& shape, const RowChange& change) {
        for (const TableShape::Counting& counted : shape.countedBy) {
            const Value* was = change.before ? &(*change.before)[counted.keyColumn] : nullptr;
            const Value* is = change.after ? &(*change.after)[counted.keyColumn] : nullptr;
            if (was && is && *was == *is) continue;
            if (was) Touch(counted.counter, *was);
            if (is) Touch(counted.counter, *is);
        }
        if (shape.owns.empty()) return;
        // The latest change of a row tells what the connection left in it.
        lastWritten_.try_emplace({change.table, change.rowid}, change.after ? &*change.after : &*change.before);
        if (!change.before || !change.after) return;
        for (const TableShape::Counting& owned : shape.owns) {
            const std::size_t column = owned.counterColumn;
            if ((*change.before)[column] != (*change.after)[column]) {
                Touch(owned.counter, (*change.after)[owned.keyColumn]);
            }
        }
    }

    // The row `change` is about as the connection last left it, where its
    // table keeps counters (noted before); else as `change` left it.
    const std::vector<Value>& LastWritten(const RowChange& change) const {
        const auto last = lastWritten_.find({change.table, change.rowid});
        return last != lastWritten_.end() ? *last->second : *change.after;
    }

    // The counters a row keeps, counted anew.
    void NoteKept(const TableShape& shape, const std::vector<Value>& row) {
        for (const TableShape::Counting& owned : shape.owns) Touch(owned.counter, row[owned.keyColumn]);
    }

    // Sets each counter whose owner is there and holds a count to its rows.
    void Recount(Database& db, const std::vector<RowCounter>& counters) const {
        for (const auto& [at, key] : touched_) {
            const RowCounter& counter = counters[at.first];
            const std::string column = QuoteIdentifier(counter.counter), owner = QuoteIdentifier(counter.owner);
            const std::string where = " where " + QuoteIdentifier(counter.key) + " = ?";
            Statement current(db.Handle(),
                              "select " + column + ", (select count(*) from " + QuoteIdentifier(counter.table) +
                                  where + ") from " + owner + where,
                              &db.Statements());
            current.BindAsStored(1, key);
            current.BindAsStored(2, key);
            const bool counts = current.Step() && CountIn(current.ColumnValue(0));
            const Value rows = counts ? current.ColumnValue(1) : Value();
            current.Run();
            if (!counts) continue;
            Statement update(db.Handle(), "update " + owner + " set " + column + " = ?" + where, &db.Statements());
            update.Bind(1, rows);
            update.BindAsStored(2, key);
            update.Run();
        }
    }

private:
    void Touch(std::size_t counter, const Value& key) { touched_.try_emplace({counter, key.AsString()}, key); }

    std::map<std::pair<std::size_t, std::string>, Value> touched_;  // by counter and owner's key
    std::map<std::pair<std::string, std::int64_t>, const std::vector<Value>*> lastWritten_;  // by table and rowid
};

// The SQL of one put-back: writing, and finding the row by its key.
class ChangeRecord::RowWriter {
public:
    RowWriter(Database& db, const std::vector<RowCounter>& counters, const RowChange& change, const TableShape& shape)
        : db_(db), counters_(counters), change_(change), shape_(shape) {}

    // What became of a row the connection inserted.
    enum class Inserted { Deleted, Theirs, BuiltOn };

    // Deletes the row the connection inserted while it holds what the
    // connection wrote, its counters as the connection last left them
    // (`last`), and no row refers to it. A row another program removed, wrote
    // or put at the key stays as it is (Theirs); one whose counters it moved,
    // or that a row of a table its counters count still names (another
    // program's, or one of the connection's that stays), stays too (BuiltOn).
    Inserted DeleteInserted(const std::vector<Value>& last) {
        const std::vector<Value>& written = *change_.after;
        const std::optional<std::vector<Value>> now = CurrentRow(KeyOf(written));
        if (!now) return Inserted::Theirs;
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (!shape_.counts[c] && (*now)[c] != written[c]) return Inserted::Theirs;
        }
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (shape_.counts[c] && (*now)[c] != last[c]) return Inserted::BuiltOn;
        }
        if (ReferredTo(written)) return Inserted::BuiltOn;
        Run("delete from " + Table() + KeyClause(), KeyOf(written));
        return Inserted::Deleted;
    }

    // Inserts the row the connection deleted again, unless its key (or
    // another unique value) has been taken meanwhile.
    void InsertDeleted() {
        std::string marks = "?";
        for (std::size_t i = 1; i < shape_.columns.size(); ++i) marks += ", ?";
        Run("insert or ignore into " + Table() + " (" + QuotedList(shape_.columns) + ") values (" + marks + ")",
            *change_.before);
    }

    // Gives each field the connection changed its old value back while it
    // holds what the connection wrote; a counter is counted anew, a field
    // another program wrote keeps that program's value, and a row removed
    // meanwhile stays removed.
    void UpdateChanged() {
        const std::vector<Value>& before = *change_.before;
        const std::vector<Value>& after = *change_.after;
        const std::vector<Value> key = KeyOf(before);
        const std::optional<std::vector<Value>> now = CurrentRow(key);
        if (!now) return;
        std::string assignments;
        std::vector<Value> values;
        for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
            if (before[c] == after[c] || shape_.counts[c] || (*now)[c] != after[c]) continue;
            assignments += (assignments.empty() ? "" : ", ") + QuoteIdentifier(shape_.columns[c]) + " = ?";
            values.push_back(before[c]);
        }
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

    // Whether a row of a table the row's counters count holds its key.
    bool ReferredTo(const std::vector<Value>& row) {
        for (const TableShape::Counting& owned : shape_.owns) {
            const RowCounter& counter = counters_[owned.counter];
            Statement child(db_.Handle(),
                            "select 1 from " + QuoteIdentifier(counter.table) + " where " +
                                QuoteIdentifier(counter.key) + " = ? limit 1",
                            &db_.Statements());
            child.BindAsStored(1, row[owned.keyColumn]);
            const bool found = child.Step();
            child.Run();
            if (found) return true;
        }
        return false;
    }

    // The row at `key` as it stands, none when it is gone.
    std::optional<std::vector<Value>> CurrentRow(const std::vector<Value>& key) {
        Statement row(db_.Handle(), "select " + QuotedList(shape_.columns) + " from " + Table() + KeyClause(),
                      &db_.Statements());
        Bind(row, key);
        std::optional<std::vector<Value>> values;
        if (row.Step()) {
            values.emplace();
            for (std::size_t c = 0; c < shape_.columns.size(); ++c) {
                values->push_back(row.ColumnValue(static_cast<int>(c)));
            }
        }
        row.Run();
        return values;
    }

    void Run(const std::string& sql, const std::vector<Value>& values) {
        Statement statement(db_.Handle(), sql, &db_.Statements());
        Bind(statement, values);
        statement.Run();
    }

    Database& db_;
    const std::vector<RowCounter>& counters_;
    const RowChange& change_;
    const TableShape& shape_;
};

ChangeRecord::ChangeRecord(Database& db, std::vector<RowCounter> counters) : db_(db), counters_(std::move(counters)) {}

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
    shape.counts.assign(shape.columns.size(), false);
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(shape.columns.begin(), shape.columns.end(), name) -
                                        shape.columns.begin());
    };
    const std::size_t none = shape.columns.size();
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        const RowCounter& counter = counters_[i];
        const std::size_t keyAt = column(counter.key), counterAt = column(counter.counter);
        if (keyAt == none) continue;
        if (counter.table == table) shape.countedBy.push_back({i, keyAt, 0});
        if (counter.owner == table && counterAt != none) {
            shape.counts[counterAt] = true;
            shape.owns.push_back({i, keyAt, counterAt});
        }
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
        TouchedCounters counters;
        for (auto changes = committed.rbegin(); changes != committed.rend(); ++changes) PutBack(*changes, counters);
        counters.Recount(db_, counters_);
        db_.ExecRaw("release vt_put_back");
    } catch (...) {
        // The engine may have rolled the whole transaction back already.
        if (!sqlite3_get_autocommit(db_.db_)) db_.ExecRaw("rollback to vt_put_back; release vt_put_back");
        throw;
    }
    db_.CommitWork();
}

void ChangeRecord::PutBack(const std::vector<RowChange>& changes, TouchedCounters& counters) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const TableShape& shape = ShapeOf(change->table);
        counters.Note(shape, *change);
        RowWriter row(db_, counters_, *change, shape);
        if (!change->before) {
            if (row.DeleteInserted(counters.LastWritten(*change)) == RowWriter::Inserted::BuiltOn) {
                counters.NoteKept(shape, *change->after);
            }
        } else if (!change->after) {
            row.InsertDeleted();
        } else {
            row.UpdateChanged();
        }
    }
}

}  // namespace vt::data
