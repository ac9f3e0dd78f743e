// Datasets: opening and closing, the cursor over the rows held in memory,
// fields by name, and the notices sent to data links.
#include "platform/data/dataset.h"

#include <algorithm>

#include "platform/data/sql_text.h"
#include "platform/data/statement.h"

namespace vt::data {

DataSet::DataSet(Database* database) : database_(database) {}

DataSet::~DataSet() = default;

void DataSet::SetDatabase(Database* database) {
    Close();
    database_ = database;
}

sqlite3* DataSet::Connection() {
    if (!database_) throw DatabaseError("The dataset has no database");
    database_->Open();
    return database_->Handle();
}

void DataSet::CheckActive() const {
    if (!Active()) throw DatabaseError("Cannot perform this operation on a closed dataset");
}

void DataSet::CheckWritable() const {
    if (!writable_) throw DatabaseError("Cannot modify a read-only dataset");
}

void DataSet::CheckSavable() const {
    if (database_ && database_->ReadOnly()) throw DatabaseError(database_->ReadOnlyMessage());
}

// Open and close.

DataSet::Result DataSet::RunSelect(Statement& statement, bool withRowId) {
    Result result;
    const int first = withRowId ? 1 : 0;
    // The first step comes before the columns are read: a kept statement whose
    // table changed since (a field added or dropped) is prepared again by it.
    bool more = statement.Step();
    const ColumnInfos& columns = statement.Columns();
    const int count = static_cast<int>(columns.size());
    result.fields.reserve(count - first);
    for (int c = first; c < count; ++c) result.fields.push_back(columns[c].field);
    for (; more; more = statement.Step()) {
        if (withRowId) result.rowIds.push_back(statement.ColumnValue(0).AsInteger());
        auto& row = result.rows.emplace_back();
        row.reserve(count - first);
        for (int c = first; c < count; ++c) row.push_back(statement.ColumnValue(c));
    }
    // An expression column ("count(*)") has no declared type: it is an integer
    // when its values are.
    for (int c = first; c < count; ++c) {
        if (columns[c].declared || result.rows.empty()) continue;
        if (result.rows.front()[c - first].IsInteger()) result.fields[c - first].kind = FieldKind::Integer;
    }
    return result;
}

void DataSet::TakeResult(Result result) {
    // Fields keep their identity while the layout stays the same, so that
    // controls holding a field survive a re-open.
    const bool sameLayout = std::equal(fields_.begin(), fields_.end(), result.fields.begin(), result.fields.end(),
                                       [](const auto& field, const FieldInfo& info) {
                                           return field->FieldName() == info.name && field->Kind() == info.kind &&
                                              field->Size() == info.size;
                                       });
    if (!sameLayout) {
        fields_.clear();
        fieldsByName_.clear();
        ++fieldLayout_;
        for (std::size_t i = 0; i < result.fields.size(); ++i) {
            fields_.push_back(std::make_unique<Field>(this, static_cast<int>(i), result.fields[i]));
            fieldsByName_.emplace(fields_.back()->FieldName(), fields_.back().get());
        }
    }
    rows_ = std::move(result.rows);
    rowIds_ = std::move(result.rowIds);
}

void DataSet::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    TakeResult(Load());
    writable_ = !WriteTable().empty();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    SetState(DataSetState::Browse);
    NotifyDataChanged();
    if (!rows_.empty() && AfterScroll) AfterScroll(*this);
}

void DataSet::Close() {
    if (!Active()) return;
    buffer_.clear();
    changed_.clear();
    rows_.clear();
    rowIds_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    SetState(DataSetState::Inactive);
    NotifyDataChanged();
}

std::vector<std::vector<Value>> DataSet::TakeRowsAndClose() {
    std::vector<std::vector<Value>> rows = std::move(rows_);
    rows_.clear();
    Close();
    return rows;
}

void DataSet::Refresh() {
    CheckActive();
    CheckBrowseMode();
    // The record stays current when it is still there, found by what was read
    // of it: another program may have renumbered the rows.
    const bool keyed = !rowIds_.empty() && current_ < static_cast<int>(rowIds_.size());
    const ReadRecord record = keyed ? CurrentRecordAsRead() : ReadRecord{};
    TakeResult(Load());
    if (keyed) {
        if (const int found = FindRecord(record); found >= 0) current_ = found;
    }
    current_ = std::clamp(current_, 0, std::max(0, RecordCount() - 1));
    bof_ = eof_ = rows_.empty();
    NotifyDataChanged();
}

// Cursor.

void DataSet::First() {
    CheckActive();
    CheckBrowseMode();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    Scrolled();
}

void DataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    current_ = std::max(0, RecordCount() - 1);
    bof_ = rows_.empty();
    eof_ = true;
    Scrolled();
}

void DataSet::Next() { MoveBy(1); }

void DataSet::Prior() { MoveBy(-1); }

int DataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    const int target = std::clamp(current_ + distance, 0, std::max(0, RecordCount() - 1));
    const int moved = target - current_;
    current_ = target;
    bof_ = distance < 0 && moved != distance;
    eof_ = distance > 0 && moved != distance;
    Scrolled();
    return moved;
}

void DataSet::Scrolled() {
    NotifyDataChanged();
    if (AfterScroll) AfterScroll(*this);
}

// Fields.

Field* DataSet::FindField(std::string_view name) {
    // Callers name fields mostly by literals: the last look-up through each of
    // a few slots, chosen by where the name is stored, is taken again when the
    // field's name reads exactly the same and the fields are those it was made for.
    RecentField& recent = recentFields_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % recentFields_.size()];
    if (recent.field && recent.fieldLayout == fieldLayout_ && recent.field->FieldName() == name) return recent.field;
    const auto found = fieldsByName_.find(name);
    if (found == fieldsByName_.end()) return nullptr;
    recent = {found->second, fieldLayout_};
    return found->second;
}

Field& DataSet::FieldByName(std::string_view name) {
    if (Field* field = FindField(name)) return *field;
    const std::string table = database_ && database_->Connected() ? ReadTable() : "";
    if (!table.empty()) throw database_->MissingField(table, name);
    throw DatabaseError("Field '" + std::string(name) + "' not found");
}

const Value& DataSet::CurrentValue(int index) const {
    static const Value kNull;
    if (Editing()) return buffer_.at(index);
    if (!Active() || rows_.empty()) return kNull;
    return rows_[current_].at(index);
}

void DataSet::SetCurrentValue(int index, Value value) {
    CheckActive();
    if (!Editing()) throw DatabaseError("Dataset not in edit or insert mode");
    buffer_.at(index) = std::move(value);
    changed_[index] = true;
    modified_ = true;
    if (disableCount_ > 0) return;
    for (DataLink* link : std::vector<DataLink*>(links_)) link->RecordChanged(*fields_[index]);
}

// Data links.

void DataSet::AttachLink(DataLink* link) {
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void DataSet::DetachLink(DataLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }

void DataSet::Notify(void (DataLink::*event)()) {
    // A link may detach itself while it is told.
    for (DataLink* link : std::vector<DataLink*>(links_)) (link->*event)();
}

void DataSet::NotifyDataChanged() {
    if (disableCount_ == 0) Notify(&DataLink::DataSetChanged);
}

void DataSet::NotifyStateChanged() {
    if (disableCount_ > 0) {
        stateChangedWhileDisabled_ = true;
    } else {
        Notify(&DataLink::StateChanged);
    }
}

void DataSet::SetState(DataSetState state) {
    if (state_ == state) return;
    state_ = state;
    NotifyStateChanged();
}

void DataSet::DisableControls() { ++disableCount_; }

void DataSet::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    if (stateChangedWhileDisabled_) Notify(&DataLink::StateChanged);
    stateChangedWhileDisabled_ = false;
    Notify(&DataLink::DataSetChanged);
}

}  // namespace vt::data
