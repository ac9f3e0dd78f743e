// Datasets: a table opened by name or the result of a query, held in memory
// with a cursor, in the class library's style (First/Next/Eof/FieldByName/
// Edit/Post). Posting, deleting and appending write through to the database.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/field.h"
#include "platform/data/sql_text.h"
#include "platform/data/value.h"

namespace vt::data {

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What data-aware controls hear from their dataset.
class DataLink {
public:
    virtual ~DataLink() = default;
    // The record moved, the dataset opened, closed or was refreshed.
    virtual void DataSetChanged() {}
    // Browse / edit / insert / inactive changed.
    virtual void StateChanged() {}
    // Before a post: put pending typed text into the record.
    virtual void UpdateData() {}
    // A field of the current record was set, by code or by a control.
    virtual void RecordChanged(Field& /*field*/) {}
};

class Statement;
class StatementCache;
struct LiftedText;

// A post or delete that found its record no longer as it was read: another
// program changed its fields, removed it, or renumbered the table's rows.
class RecordChangedError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class DataSet {
public:
    explicit DataSet(Database* database = nullptr);
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    Database* GetDatabase() const { return database_; }
    void SetDatabase(Database* database);

    void Open();
    void Close();  // a pending edit is cancelled; windows post before they close
    // Closes the dataset and hands its rows (values in field order) to a
    // reader that keeps them, without copying them.
    std::vector<std::vector<Value>> TakeRowsAndClose();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    // Re-reads the rows, keeping the cursor on the same record when it still exists.
    void Refresh();
    // Re-reads one field of the current record, as another program may have
    // stored it since; nothing is read while the dataset is closed or in edit,
    // and a record no longer stored keeps what was read of it. The controls
    // hear only of a change.
    void RefreshField(std::string_view name);

    // Cursor. Bof is true after First and after a Prior on the first row; Eof
    // after a Next on the last row. A move posts a pending edit first.
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);  // returns the distance actually moved
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    int RecNo() const { return rows_.empty() ? 0 : current_ + 1; }  // 1-based, 0 when empty
    // A field of record `record` (0-based) as stored, the cursor left where it
    // is; a pending edit of that record is not in it.
    const Value& RecordValue(int record, int field) const { return rows_.at(record).at(field); }

    DataSetState State() const { return state_; }
    bool Editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();  // the cursor then stands on the next record, or the previous at the end
    void PostIfEditing() { if (Editing()) Post(); }

    // Fields in stored order. FieldByName throws DatabaseError naming a
    // missing field, with its table and file when the dataset reads one table.
    Field& FieldByName(std::string_view name);
    Field* FindField(std::string_view name);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& FieldAt(int i) { return *fields_.at(i); }
    // Moves whenever the fields are made anew (a re-open with other columns),
    // so that a Field* found earlier is known to be still valid while it stays.
    std::uint64_t FieldLayout() const { return fieldLayout_; }

    // What tells the table's records apart besides their row numbers, where
    // the row number is not the table's key (a table without an INTEGER
    // PRIMARY KEY, whose rows VACUUM or a rebuild may renumber). With none
    // given such a record is told apart by every field as read.
    std::vector<std::string> KeyFields;
    // The name of the current record as read (its first text field), for messages.
    std::string RecordName() const;

    // Handlers, each given the dataset.
    std::function<void(DataSet&)> BeforeOpen;
    std::function<void(DataSet&)> OnNewRecord;
    std::function<void(DataSet&)> BeforePost;
    std::function<void(DataSet&)> AfterPost;
    std::function<void(DataSet&)> AfterScroll;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    void AttachLink(DataLink* link);
    void DetachLink(DataLink* link);

    // Used by Field.
    const Value& CurrentValue(int index) const;
    void SetCurrentValue(int index, Value value);

protected:
    struct Result {
        std::vector<FieldInfo> fields;
        std::vector<std::vector<Value>> rows;
        std::vector<std::int64_t> rowIds;  // empty for read-only results
    };
    // Reads the rows; called by Open and Refresh after BeforeOpen.
    virtual Result Load() = 0;
    // The table that posts and deletes write to; "" makes the dataset read-only.
    virtual std::string WriteTable() const = 0;
    // The one table the dataset's fields come from, for messages; "" when
    // they come from several or from none.
    virtual std::string ReadTable() const { return WriteTable(); }
    // Whether a posted new record moves to the end (key order) or stays where it was put.
    virtual bool AppendedRowsGoLast() const { return true; }

    // Reads every row of a prepared select; with withRowId its first column is
    // the row id, kept apart from the fields.
    Result RunSelect(Statement& statement, bool withRowId);
    // The open connection, opened on demand as datasets open their database.
    sqlite3* Connection();
    // The kept statements of the dataset's connection.
    StatementCache* Statements() { return database_ ? &database_->Statements() : nullptr; }

private:
    void CheckActive() const;
    void CheckWritable() const;
    // A database opened read-only refuses every post and delete with one sentence.
    void CheckSavable() const;
    // Posts a changed record and drops an unchanged one, as a move does first.
    void CheckBrowseMode();
    void TakeResult(Result result);
    void SetState(DataSetState state);
    void Scrolled();
    void Notify(void (DataLink::*event)());
    void NotifyDataChanged();
    void NotifyStateChanged();
    void StartNewRecord(int position);
    void WriteRecord();
    void InsertRecord(const std::vector<std::size_t>& written);
    void UpdateRecord(const std::vector<std::size_t>& written);
    // Runs an update or delete of the current record: "<sql> where <the
    // record as read>", `bind` having bound the values before the record's
    // own, which are compared in the form they were stored in (a REAL with
    // the REAL read); throws RecordChangedError (`failure`) when it changed no row.
    void WriteCurrentRecord(std::string sql, const std::vector<std::size_t>& compared,
                            const std::function<void(Statement&)>& bind, const std::string& failure);
    std::vector<Value> ReadRow(std::int64_t rowId);
    // The fields a record is compared by besides its row number, for the
    // current field layout and write table: the key when the table has one,
    // else KeyFields, else every field.
    struct Identity {
        std::uint64_t fieldLayout = 0;
        std::string table;
        std::vector<std::string> keyFields;
        std::vector<std::size_t> compared;
    };
    const Identity& RecordIdentity();
    // A record as read: its row id and its compared fields by name.
    struct ReadRecord {
        std::int64_t rowId = 0;
        std::vector<std::pair<std::string, Value>> fields;
    };
    ReadRecord CurrentRecordAsRead();
    // The row of that record among the rows now held: its row id's while the
    // fields read the same, else the first whose fields do; -1 when none.
    int FindRecord(const ReadRecord& record);

    Database* database_;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    // The fields by name, the first of a name when names repeat.
    std::unordered_map<std::string, Field*, NoCaseHash, NoCaseEqual> fieldsByName_;
    std::uint64_t fieldLayout_ = 1;
    struct RecentField {
        Field* field = nullptr;
        std::uint64_t fieldLayout = 0;
    };
    std::array<RecentField, 16> recentFields_{};
    // ReadRow's selection, made for the field layout and write table noted.
    struct RowSelection {
        std::uint64_t fieldLayout = 0;
        std::string table;
        std::string sql;
    } rowSelection_;
    Identity identity_;
    std::vector<std::vector<Value>> rows_;
    std::vector<std::int64_t> rowIds_;
    int current_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    // The record being edited or inserted, with its position and changed columns.
    std::vector<Value> buffer_;
    std::vector<bool> changed_;
    int insertPos_ = -1;
    bool modified_ = false;
    bool writable_ = false;
    int disableCount_ = 0;
    bool stateChangedWhileDisabled_ = false;
    std::vector<DataLink*> links_;
};

// A table opened by name ("Objects.DB", "properties", "Projects"), in key order,
// restricted by Filter (an SQL condition built by the tool from keys and
// constants) when Filtered is set.
class Table : public DataSet {
public:
    explicit Table(Database* database = nullptr, std::string tableName = "");
    const std::string& TableName() const { return tableName_; }
    void SetTableName(const std::string& name);
    std::string Filter;
    bool Filtered = false;

protected:
    Result Load() override;
    std::string WriteTable() const override { return resolved_; }

private:
    std::string tableName_;
    std::string resolved_;
};

// A parameter of a query, bound by name (":Name" in the SQL).
struct Param {
    std::string name;
    Value value;
    void SetAsString(const std::string& s) { value = Value(s); }
    void SetAsInteger(std::int64_t i) { value = Value(i); }
    void SetAsBoolean(bool b) { value = Value(b); }
};

// A query built as lines of SQL with bound values. Opened for rows or executed.
// A live query ("select * from <one table> ..." with RequestLive set) can be
// appended to, edited and posted through, and counts its appended rows.
class Query : public DataSet {
public:
    explicit Query(Database* database = nullptr);

    std::vector<std::string> SQL;  // one clause per line, joined with line breaks
    bool RequestLive = false;

    void ClearSQL() { SQL.clear(); params_.clear(); }
    void AddSQL(const std::string& line) { SQL.push_back(line); }
    std::string Text() const;
    Param& ParamByName(const std::string& name);
    void ExecSQL();
    std::int64_t RowsAffected() const { return rowsAffected_; }

protected:
    Result Load() override;
    std::string WriteTable() const override;
    std::string ReadTable() const override;
    bool AppendedRowsGoLast() const override { return false; }

private:
    // The lifted integers of the text first, then the parameters set by name.
    void BindParams(Statement& statement, const LiftedText& lifted) const;
    std::deque<Param> params_;  // a deque keeps earlier ParamByName references valid
    std::int64_t rowsAffected_ = 0;
    std::string liveTable_;
};

// Runs a query afresh: closes it, sets its SQL lines, binds `params` to the
// ":Name" places in them, and opens it.
void Requery(Query& query, const std::vector<std::string>& lines,
             const std::vector<std::pair<std::string, Value>>& params = {});

}  // namespace vt::data
