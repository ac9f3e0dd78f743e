// Datasets: editing, inserting, posting, cancelling and deleting records.
// Every post and delete writes straight through to the dataset's table,
// addressing the record by its row id together with what was read of it, and
// changes exactly that row or nothing.
#include <algorithm>

#include "platform/data/dataset.h"
#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

// Controls are told to UpdateData first so that text still pending in them reaches the record and
// sets modified_; only then is it decided whether to post or to drop the record.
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
    // Editing an empty dataset starts a new record instead, as there is no current row to copy.
    if (rows_.empty()) {
        Insert();
        return;
    }
    // The row is copied, so rows_ keeps the record as read; WriteCurrentRecord later compares the
    // stored row against that copy.
    buffer_ = rows_[current_];
    changed_.assign(fields_.size(), false);
    modified_ = false;
    SetState(DataSetState::Edit);
}

void DataSet::Append() {
    CheckActive();
    // A pending edit is posted or dropped before the writable check, so a new record never
    // replaces an unsaved one.
    CheckBrowseMode();
    CheckWritable();
    StartNewRecord(RecordCount());
}

void DataSet::Insert() {
    CheckActive();
    CheckBrowseMode();
    CheckWritable();
    // The new record goes before the current row, or at 0 when there are no rows; Append uses
    // RecordCount() to place it after the last.
    StartNewRecord(rows_.empty() ? 0 : current_);
}

void DataSet::StartNewRecord(int position) {
    insertPos_ = position;
    buffer_.assign(fields_.size(), Value::Null());
    changed_.assign(fields_.size(), false);
    // The cursor now stands on the new record, so it is neither before the first nor after the
    // last.
    bof_ = eof_ = false;
    SetState(DataSetState::Insert);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        // A throwing handler leaves no half-made record: Cancel returns to Browse before the error
        // goes on.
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
    if (BeforePost) BeforePost(*this);
    // If the write fails, the state stays Edit or Insert with the buffer intact, so the user can
    // retry or cancel.
    try {
        CheckSavable();
        WriteRecord();
    } catch (const RecordChangedError&) {
        throw;
    } catch (const DatabaseError& e) {
        throw DatabaseError("The changes to '" + RecordName() + "' were not saved: " + e.what());
    }
    bof_ = eof_ = false;
    SetState(DataSetState::Browse);
    NotifyDataChanged();
    if (AfterPost) AfterPost(*this);
}

std::string DataSet::RecordName() const {
    if (!Active()) return "";
    const auto named = std::find_if(fields_.begin(), fields_.end(),
                                    [](const auto& field) { return field->Kind() == FieldKind::Text; });
    if (named == fields_.end()) return "";
    // While inserting, or with no rows, the name comes from the record being edited. Otherwise it
    // comes from the row as read, so a message names the record as it is stored.
    const Value& name = state_ == DataSetState::Insert || rows_.empty() ? CurrentValue((*named)->Index())
                                                                       : rows_[current_].at((*named)->Index());
    return name.AsString();
}

const DataSet::Identity& DataSet::RecordIdentity() {
    const std::string table = WriteTable();
    // The result is cached and is made again only when the field layout, the write table or
    // KeyFields differ from what it was made for.
    if (identity_.fieldLayout == fieldLayout_ && identity_.table == table && identity_.keyFields == KeyFields) {
        return identity_;
    }
    identity_ = {fieldLayout_, table, KeyFields, {}};
    const auto key = std::find_if(fields_.begin(), fields_.end(),
                                  [](const auto& field) { return field->Kind() == FieldKind::Key; });
    // A key that is the row number never changes; it is compared all the
    // same, in case another program rebuilt the table without it.
    if (key != fields_.end()) {
        identity_.compared.push_back(static_cast<std::size_t>((*key)->Index()));
        return identity_;
    }
    for (const std::string& name : KeyFields) {
        const Field* field = FindField(name);
        // One KeyFields name that is not a field drops them all. For example, {"Name","Kind"} with
        // no Kind field falls back to comparing every field.
        if (!field) {
            identity_.compared.clear();
            break;
        }
        identity_.compared.push_back(static_cast<std::size_t>(field->Index()));
    }
    if (identity_.compared.empty()) {
        for (std::size_t i = 0; i < fields_.size(); ++i) identity_.compared.push_back(i);
    }
    return identity_;
}

DataSet::ReadRecord DataSet::CurrentRecordAsRead() {
    // rowIds_.at throws for a result read without row ids, such as a read-only query.
    ReadRecord record{rowIds_.at(current_), {}};
    for (const std::size_t i : RecordIdentity().compared) {
        record.fields.emplace_back(fields_[i]->FieldName(), rows_[current_][i]);
    }
    return record;
}

int DataSet::FindRecord(const ReadRecord& record) {
    std::vector<std::pair<int, const Value*>> compared;
    for (const auto& [name, value] : record.fields) {
        // Names are looked up again because a refresh may have remade the fields at other indices.
        // A field that is gone means the record cannot be found.
        const Field* field = FindField(name);
        if (!field) return -1;
        compared.emplace_back(field->Index(), &value);
    }
    const auto same = [&](int row) {
        return std::all_of(compared.begin(), compared.end(),
                           [&](const auto& field) { return rows_[row].at(field.first) == *field.second; });
    };
    // The row at the old row id wins if its fields still match. Otherwise the first row with the
    // same fields is taken, covering a table whose rows were renumbered.
    const auto atRowId = std::find(rowIds_.begin(), rowIds_.end(), record.rowId);
    if (atRowId != rowIds_.end() && same(static_cast<int>(atRowId - rowIds_.begin()))) {
        return static_cast<int>(atRowId - rowIds_.begin());
    }
    for (int row = 0; row < RecordCount(); ++row) {
        if (same(row)) return row;
    }
    return -1;
}

void DataSet::WriteRecord() {
    std::vector<std::size_t> written;  // the changed fields, bound in this order
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (changed_[i]) written.push_back(i);
    }
    if (state_ == DataSetState::Insert) {
        InsertRecord(written);
    } else {
        if (!written.empty()) UpdateRecord(written);
        // Even an edit with no changed field replaces the row with the buffer; only the database
        // write is skipped.
        rows_[current_] = std::move(buffer_);
    }
}

void DataSet::InsertRecord(const std::vector<std::size_t>& written) {
    std::vector<std::string> columns;
    for (const std::size_t i : written) columns.push_back(fields_[i]->FieldName());
    std::string sql = "insert into " + QuoteIdentifier(WriteTable());
    // With no changed field, the insert uses the table's defaults. With written {0,2} the
    // statement is "insert into t (a, c) values (?, ?)".
    if (columns.empty()) {
        sql += " default values";
    } else {
        sql += " (" + QuotedList(columns) + ") values (?";
        for (std::size_t i = 1; i < columns.size(); ++i) sql += ", ?";
        sql += ")";
    }
    const std::int64_t changesBefore = database_->TotalChanges();
    // The edit buffer's values are bound where they are, memos and all.
    ExecuteAll(Connection(), sql,
               [&](Statement& statement) {
                   int parameter = 1;
                   for (const std::size_t i : written) statement.BindInPlace(parameter++, buffer_[i]);
               },
               Statements());
    // changesBefore lets NoteRowWrite see how many rows the insert changed.
    database_->NoteRowWrite(WriteTable(), {}, changesBefore);
    const std::int64_t rowId = database_->LastInsertKey();
    // Tables show the new row in key order, that is last; a live query
    // keeps it where it was put.
    const int position = AppendedRowsGoLast() ? RecordCount() : insertPos_;
    // The row is read back by its new row id, so defaults filled in by the database show. rows_
    // and rowIds_ are inserted at the same position to stay parallel.
    rows_.insert(rows_.begin() + position, ReadRow(rowId));
    rowIds_.insert(rowIds_.begin() + position, rowId);
    current_ = position;
}

// The changed fields are compared with their values as read as well: a
// change another program made to them since is not overwritten unseen.
void DataSet::UpdateRecord(const std::vector<std::size_t>& written) {
    std::vector<std::string> columns;
    std::string sql = "update " + QuoteIdentifier(WriteTable()) + " set ";
    for (const std::size_t i : written) {
        columns.push_back(fields_[i]->FieldName());
        // This builds only "update t set a = ?, b = ?". WriteCurrentRecord appends the where
        // clause.
        sql += (columns.size() == 1 ? "" : ", ") + QuoteIdentifier(columns.back()) + " = ?";
    }
    const std::int64_t changesBefore = database_->TotalChanges();
    // written is passed as compared, so each changed field must still hold its value as read.
    WriteCurrentRecord(std::move(sql), written,
                       [&](Statement& statement) {
                           int parameter = 1;
                           for (const std::size_t i : written) statement.BindInPlace(parameter++, buffer_[i]);
                       },
                       "the changes were not saved");
    database_->NoteRowWrite(WriteTable(), columns, changesBefore);
}

void DataSet::WriteCurrentRecord(std::string sql, const std::vector<std::size_t>& compared,
                                 const std::function<void(Statement&)>& bind, const std::string& failure) {
    // The identity fields are joined by the extra compared fields, each index once. For example,
    // identity {0} and compared {0,3} give {0,3}.
    std::vector<std::size_t> asRead = RecordIdentity().compared;
    for (const std::size_t i : compared) {
        if (std::find(asRead.begin(), asRead.end(), i) == asRead.end()) asRead.push_back(i);
    }
    sql += " where rowid = ?";
    // "is" matches NULL with NULL, where "=" would never match a NULL that was read.
    for (const std::size_t i : asRead) sql += " and " + QuoteIdentifier(fields_[i]->FieldName()) + " is ?";
    const std::vector<Value>& record = rows_.at(current_);
    const Value rowId(rowIds_.at(current_));
    Statement statement(Connection(), sql, Statements());
    bind(statement);
    // The rowid parameter follows those bound by bind. For example, 2 set values and 2 compared
    // fields make 5 parameters: 5 − 2 = 3 for the rowid, and 4 and 5 for the values as read.
    int parameter = statement.ParameterCount() - static_cast<int>(asRead.size());
    statement.Bind(parameter++, rowId);
    for (const std::size_t i : asRead) statement.BindAsStored(parameter++, record[i]);
    statement.Run();
    // No change means the row id is gone or a compared field differs from what was read.
    if (statement.Changes() != 1) {
        throw RecordChangedError("The record '" + RecordName() + "' was changed or removed by another program: " +
                                 failure);
    }
}

std::vector<Value> DataSet::ReadRow(std::int64_t rowId) {
    std::string table = WriteTable();
    // The select is remade only when the field layout or write table changed since it was last
    // built.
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
    // A row id that selects nothing still gives one default Value per field, so the row matches
    // the field count.
    row.resize(fields_.size());
    return row;
}

void DataSet::RefreshField(std::string_view name) {
    // This also covers results without row ids, where rowIds_ is empty.
    if (!Active() || Editing() || current_ >= static_cast<int>(rowIds_.size())) return;
    const Field* field = FindField(name);
    if (!field) return;
    // The record's identity is read beside the field: a row that another
    // program put at the row number is another record.
    const std::vector<std::size_t>& compared = RecordIdentity().compared;
    std::string sql = "select " + QuoteIdentifier(field->FieldName());
    for (const std::size_t i : compared) sql += ", " + QuoteIdentifier(fields_[i]->FieldName());
    sql += " from " + QuoteIdentifier(WriteTable()) + " where rowid = ?";
    Statement statement(Connection(), sql, Statements());
    statement.Bind(1, Value(rowIds_[current_]));
    // A record no longer stored keeps what was read of it.
    if (!statement.Step()) return;
    std::vector<Value>& record = rows_[current_];
    for (std::size_t c = 0; c < compared.size(); ++c) {
        // A differing identity field means another record now has this row number, so nothing is
        // taken from it.
        if (!(statement.ColumnValue(static_cast<int>(c) + 1) == record[compared[c]])) return;
    }
    Value stored = statement.ColumnValue(0);
    const auto index = static_cast<std::size_t>(field->Index());
    // Controls hear of the field only when its stored value differs from the one held.
    if (stored == record[index]) return;
    record[index] = std::move(stored);
    NotifyDataChanged();
}

void DataSet::Cancel() {
    if (!Editing()) return;
    buffer_.clear();
    changed_.clear();
    modified_ = false;
    // The cursor flags are true only when no rows remain, such as after cancelling an insert into
    // an empty dataset.
    bof_ = eof_ = rows_.empty();
    SetState(DataSetState::Browse);
    NotifyDataChanged();
}

void DataSet::Delete() {
    CheckActive();
    // Deleting a new record only drops it; nothing was stored.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    // The savable check runs before Cancel, so a read-only database refuses the delete with the
    // pending edit still in place.
    CheckSavable();
    // A pending edit is dropped, not posted, before the record is deleted.
    Cancel();
    if (rows_.empty()) throw DatabaseError("Cannot perform this operation on an empty dataset");
    CheckWritable();
    const std::int64_t changesBefore = database_->TotalChanges();
    // An empty compared list means only the identity fields address the row to delete.
    WriteCurrentRecord("delete from " + QuoteIdentifier(WriteTable()), {}, [](Statement&) {}, "it was not deleted");
    database_->NoteRowWrite(WriteTable(), {}, changesBefore);
    rows_.erase(rows_.begin() + current_);
    rowIds_.erase(rowIds_.begin() + current_);
    // With 3 rows, deleting index 2 leaves min(2, 1) = 1, the new last row. Deleting index 0 keeps
    // 0, now the next record. Deleting the only row gives 0.
    current_ = std::min(current_, std::max(0, RecordCount() - 1));
    bof_ = eof_ = rows_.empty();
    Scrolled();
}

}  // namespace vt::data
