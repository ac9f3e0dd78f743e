// Datasets: editing, inserting, posting, cancelling and deleting records.
// Every post and delete writes straight through to the dataset's table,
// addressing the row by its rowid.
#include <algorithm>

#include "platform/data/dataset.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

void DataSet::CheckBrowseMode() {
    if (!Editing()) return;
    Notify(&DataLink::UpdateData);
    if (modified_) {
        Post();
    } else {
        Cancel();
    }
}

void DataSet::Edit() {
    CheckActive();
    if (Editing()) return;
    CheckWritable();
    if (rows_.empty()) {
        Insert();
        return;
    }
    buffer_ = rows_[current_];
    changed_.assign(fields_.size(), false);
    modified_ = false;
    SetState(DataSetState::Edit);
}

void DataSet::Append() {
    CheckActive();
    CheckBrowseMode();
    CheckWritable();
    StartNewRecord(RecordCount());
}

void DataSet::Insert() {
    CheckActive();
    CheckBrowseMode();
    CheckWritable();
    StartNewRecord(rows_.empty() ? 0 : current_);
}

void DataSet::StartNewRecord(int position) {
    insertPos_ = position;
    buffer_.assign(fields_.size(), Value::Null());
    changed_.assign(fields_.size(), false);
    bof_ = eof_ = false;
    SetState(DataSetState::Insert);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        Cancel();
        throw;
    }
    // What the new-record handler set is not a change of the user's: a move
    // away from an untouched new record drops it.
    modified_ = false;
    Scrolled();
}

void DataSet::Post() {
    CheckActive();
    if (!Editing()) return;
    Notify(&DataLink::UpdateData);
    CheckSavable();
    if (BeforePost) BeforePost(*this);
    WriteRecord();
    bof_ = eof_ = false;
    SetState(DataSetState::Browse);
    NotifyDataChanged();
    if (AfterPost) AfterPost(*this);
}

void DataSet::WriteRecord() {
    std::vector<std::size_t> written;  // the changed fields, bound in this order
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!changed_[i]) continue;
        written.push_back(i);
        columns.push_back(fields_[i]->FieldName());
    }
    // The edit buffer's values are bound where they are, memos and all.
    const auto bindWritten = [&](Statement& statement, const Value* rowId) {
        int parameter = 1;
        for (const std::size_t i : written) statement.Bind(parameter++, buffer_[i]);
        if (rowId) statement.Bind(parameter, *rowId);
    };
    const std::string table = QuoteIdentifier(WriteTable());
    sqlite3* db = Connection();
    const std::int64_t changesBefore = database_->TotalChanges();

    if (state_ == DataSetState::Insert) {
        std::string sql = "insert into " + table;
        if (columns.empty()) {
            sql += " default values";
        } else {
            sql += " (" + QuotedList(columns) + ") values (?";
            for (std::size_t i = 1; i < columns.size(); ++i) sql += ", ?";
            sql += ")";
        }
        ExecuteAll(db, sql, [&](Statement& statement) { bindWritten(statement, nullptr); }, Statements());
        database_->NoteRowWrite(WriteTable(), {}, changesBefore);
        const std::int64_t rowId = database_->LastInsertKey();
        // Tables show the new row in key order, that is last; a live query
        // keeps it where it was put.
        const int position = AppendedRowsGoLast() ? RecordCount() : insertPos_;
        rows_.insert(rows_.begin() + position, ReadRow(rowId));
        rowIds_.insert(rowIds_.begin() + position, rowId);
        current_ = position;
        return;
    }
    if (!columns.empty()) {
        std::string sql = "update " + table + " set ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) sql += ", ";
            sql += QuoteIdentifier(columns[i]);
            sql += " = ?";
        }
        sql += " where rowid = ?";
        const Value rowId(rowIds_.at(current_));
        ExecuteAll(db, sql, [&](Statement& statement) { bindWritten(statement, &rowId); }, Statements());
        database_->NoteRowWrite(WriteTable(), columns, changesBefore);
    }
    rows_[current_] = std::move(buffer_);
}

std::vector<Value> DataSet::ReadRow(std::int64_t rowId) {
    std::string table = WriteTable();
    if (rowSelection_.fieldLayout != fieldLayout_ || rowSelection_.table != table) {
        std::vector<std::string> names;
        for (const auto& field : fields_) names.push_back(field->FieldName());
        rowSelection_.sql = "select " + QuotedList(names) + " from " + QuoteIdentifier(table) + " where rowid = ?";
        rowSelection_.fieldLayout = fieldLayout_;
        rowSelection_.table = std::move(table);
    }
    Statement statement(Connection(), rowSelection_.sql, Statements());
    statement.Bind(1, Value(rowId));
    std::vector<Value> row;
    if (statement.Step()) {
        for (int c = 0; c < statement.ColumnCount(); ++c) row.push_back(statement.ColumnValue(c));
    }
    row.resize(fields_.size());
    return row;
}

void DataSet::Cancel() {
    if (!Editing()) return;
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    bof_ = eof_ = rows_.empty();
    SetState(DataSetState::Browse);
    NotifyDataChanged();
}

void DataSet::Delete() {
    CheckActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    CheckSavable();
    Cancel();
    if (rows_.empty()) throw DatabaseError("Cannot perform this operation on an empty dataset");
    CheckWritable();
    const std::int64_t changesBefore = database_->TotalChanges();
    ExecuteAll(Connection(), "delete from " + QuoteIdentifier(WriteTable()) + " where rowid = ?",
               {Value(rowIds_.at(current_))}, Statements());
    database_->NoteRowWrite(WriteTable(), {}, changesBefore);
    rows_.erase(rows_.begin() + current_);
    rowIds_.erase(rowIds_.begin() + current_);
    current_ = std::min(current_, std::max(0, RecordCount() - 1));
    bof_ = eof_ = rows_.empty();
    Scrolled();
}

}  // namespace vt::data
