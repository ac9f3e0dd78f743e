// Change records over SQLite's session extension. A session attached to every
// table keeps each changed row's values from before its first change and
// reads the row as it is when its change set is taken. Taken just before each
// commit of a transaction that holds the write lock, the change set holds the
// connection's own changes alone: their values before and after. A new session
// records the next transaction, so what other programs commit between two of
// them is never taken for the connection's own.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/data/change_record.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

struct Freed {
    void operator()(void* memory) const { sqlite3_free(memory); }
};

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

// One change of a change set, read through its iterator.
class Change {
public:
    explicit Change(sqlite3_changeset_iter* at) : at_(at) {
        const char* table = nullptr;
        int indirect = 0;
        sqlite3changeset_op(at, &table, &columns_, &op_, &indirect);
        table_ = table;
        sqlite3changeset_pk(at, &primaryKey_, &columns_);
    }
    const std::string& Table() const { return table_; }
    int Op() const { return op_; }
    int Columns() const { return columns_; }
    bool InKey(int column) const { return primaryKey_[column] != 0; }
    // A column's value before the change; nothing for a column an update left alone.
    std::optional<Value> Old(int column) const { return Read(sqlite3changeset_old, column); }
    // A column's value after the change; nothing for a column an update left alone.
    std::optional<Value> New(int column) const { return Read(sqlite3changeset_new, column); }

private:
    std::optional<Value> Read(int (*read)(sqlite3_changeset_iter*, int, sqlite3_value**), int column) const {
        sqlite3_value* value = nullptr;
        if (read(at_, column, &value) != SQLITE_OK || !value) return std::nullopt;
        return ValueOf(value);
    }

    sqlite3_changeset_iter* at_;
    std::string table_;
    int columns_ = 0;
    int op_ = 0;
    unsigned char* primaryKey_ = nullptr;
};

// The SQL of one put-back: writing, and finding the row by its key.
class RowWriter {
public:
    RowWriter(Database& db, const Change& change, const std::vector<FieldInfo>& fields)
        : db_(db), change_(change), fields_(fields) {}

    // Deletes the row the connection inserted, if it is still there.
    void DeleteInserted() { Run("delete from " + Table() + KeyClause(), KeyOf(&Change::New)); }

    // Inserts the row the connection deleted again, unless its key (or
    // another unique value) has been taken meanwhile.
    void InsertDeleted() {
        std::vector<std::string> names;
        std::vector<Value> values;
        for (int c = 0; c < change_.Columns(); ++c) {
            names.push_back(Name(c));
            values.push_back(change_.Old(c).value_or(Value()));
        }
        std::string marks = "?";
        for (std::size_t i = 1; i < names.size(); ++i) marks += ", ?";
        Run("insert or ignore into " + Table() + " (" + QuotedList(names) + ") values (" + marks + ")", values);
    }

    // Gives the fields the connection changed what PutBackValue says; a row
    // removed meanwhile stays removed.
    void UpdateChanged(const ChangeRecord::CounterTest& isCounter) {
        std::vector<int> changed;
        for (int c = 0; c < change_.Columns(); ++c) {
            if (change_.New(c)) changed.push_back(c);
        }
        std::vector<std::string> names;
        for (const int c : changed) names.push_back(Name(c));
        const std::vector<Value> key = KeyOf(&Change::Old);
        Statement current(db_.Handle(), "select " + QuotedList(names) + " from " + Table() + KeyClause(),
                          &db_.Statements());
        Bind(current, key);
        if (!current.Step()) return;
        std::string assignments;
        std::vector<Value> values;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            const int c = changed[i];
            const std::optional<Value> value = PutBackValue(current.ColumnValue(static_cast<int>(i)), *change_.New(c),
                                                            change_.Old(c).value_or(Value()),
                                                            isCounter && isCounter(names[i]));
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
    std::string Table() const { return QuoteIdentifier(change_.Table()); }
    const std::string& Name(int column) const { return fields_.at(static_cast<std::size_t>(column)).name; }

    std::string KeyClause() const {
        std::string clause;
        for (int c = 0; c < change_.Columns(); ++c) {
            if (change_.InKey(c)) clause += (clause.empty() ? " where " : " and ") + QuoteIdentifier(Name(c)) + " = ?";
        }
        return clause;
    }
    std::vector<Value> KeyOf(std::optional<Value> (Change::*side)(int) const) const {
        std::vector<Value> key;
        for (int c = 0; c < change_.Columns(); ++c) {
            if (change_.InKey(c)) key.push_back((change_.*side)(c).value_or(Value()));
        }
        return key;
    }

    static void Bind(Statement& statement, const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) statement.BindAsStored(static_cast<int>(i) + 1, values[i]);
    }
    void Run(const std::string& sql, const std::vector<Value>& values) {
        Statement statement(db_.Handle(), sql, &db_.Statements());
        Bind(statement, values);
        statement.Run();
    }

    Database& db_;
    const Change& change_;
    const std::vector<FieldInfo>& fields_;
};

}  // namespace

void ChangeRecord::Open() {
    sqlite3* db = db_.db_;
    if (sqlite3session_create(db, "main", &session_) != SQLITE_OK) ThrowEngineError(db);
    if (sqlite3session_attach(session_, nullptr) != SQLITE_OK) {
        Close();
        ThrowEngineError(db);
    }
}

void ChangeRecord::Close() {
    if (session_) sqlite3session_delete(session_);
    session_ = nullptr;
}

void ChangeRecord::Restart() {
    Stop();
    if (!db_.Connected() || db_.ReadOnly()) return;
    Open();
    db_.recording_ = this;
}

void ChangeRecord::Stop() {
    Close();
    committed_.clear();
    if (db_.recording_ == this) db_.recording_ = nullptr;
}

std::string ChangeRecord::Committing() {
    if (!session_) return {};
    int size = 0;
    void* changes = nullptr;
    const int taken = sqlite3session_changeset(session_, &size, &changes);
    const std::unique_ptr<void, Freed> owned(changes);
    if (taken != SQLITE_OK) ThrowEngineError(db_.db_);
    return std::string(static_cast<const char*>(changes), static_cast<std::size_t>(size));
}

void ChangeRecord::Committed(std::string changes) {
    if (!changes.empty()) committed_.push_back(std::move(changes));
    Renew();
}

void ChangeRecord::RolledBack() { Renew(); }

void ChangeRecord::Renew() {
    Close();
    Open();
}

void ChangeRecord::Undo() {
    if (db_.recording_ != this) return;
    std::vector<std::string> committed = std::move(committed_);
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

void ChangeRecord::PutBack(const std::string& changes) {
    sqlite3_changeset_iter* raw = nullptr;
    if (sqlite3changeset_start(&raw, static_cast<int>(changes.size()), const_cast<char*>(changes.data())) !=
        SQLITE_OK) {
        ThrowEngineError(db_.db_);
    }
    const std::unique_ptr<sqlite3_changeset_iter, int (*)(sqlite3_changeset_iter*)> at(raw, sqlite3changeset_finalize);
    std::map<std::string, std::vector<FieldInfo>> fieldsOf;
    while (sqlite3changeset_next(raw) == SQLITE_ROW) {
        const Change change(raw);
        auto fields = fieldsOf.find(change.Table());
        if (fields == fieldsOf.end()) fields = fieldsOf.emplace(change.Table(), db_.TableFields(change.Table())).first;
        RowWriter row(db_, change, fields->second);
        switch (change.Op()) {
            case SQLITE_INSERT: row.DeleteInserted(); break;
            case SQLITE_DELETE: row.InsertDeleted(); break;
            default: row.UpdateChanged(isCounter_); break;
        }
    }
}

}  // namespace vt::data
