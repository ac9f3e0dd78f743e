// Refill, selection and previous/next of an editor's record list.
// The list query repeats the table's filter and key order, which is what keeps
// entry i and record i of the table together.
#include "editors/common/record_list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/yes_no_form.h"
#include "editors/common/record_commands.h"
#include "platform/ui/application.h"

namespace vt::editors {

namespace {

// Asked after a record another program changed or removed was not saved.
const char* const kReadAgain = "Read the records again and drop the typed changes?";
// Asked when a view is left and its record could not be saved otherwise.
const char* const kDropAndGoOn = "Drop the typed changes and go on?";

// Bound controls follow the table once, after the walk, even when it throws.
class FrozenControls {
public:
    // The constructor disables the bound controls and the destructor enables them again, so a
    // throw from First or MoveBy still re-enables them. Copying is deleted so that one guard
    // cannot enable the controls twice.
    explicit FrozenControls(data::DataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~FrozenControls() { dataSet_.EnableControls(); }
    FrozenControls(const FrozenControls&) = delete;
    FrozenControls& operator=(const FrozenControls&) = delete;

private:
    // A reference only, so the dataset must outlive the guard; MoveToSelection keeps the guard on
    // its own stack frame.
    data::DataSet& dataSet_;
};

}  // namespace

RecordList::RecordList(data::Table& table, ui::ListBox& list, data::Query& query, std::string keyField,
                       std::string nameField)
    : table_(table), list_(list), query_(query), keyField_(std::move(keyField)), nameField_(std::move(nameField)) {}

// A closed or empty table gives 0. Fill then selects no entry, unless some record's key is itself
// 0.
std::int64_t RecordList::CurrentKey() const {
    if (!table_.Active() || table_.IsEmpty()) return 0;
    return table_.FieldByName(keyField_).AsInteger();
}

// Clearing and deselecting come first, so a closed table leaves an empty, unselected list.
// CurrentKey is read before the list is filled so that the table's current record is selected
// again.
void RecordList::Refill() {
    list_.Items.Clear();
    list_.SetItemIndex(-1);
    if (table_.Active()) Fill(CurrentKey(), false);
}

void RecordList::Refill(std::string& selectName) {
    Refill();
    SelectNamed(selectName);
}

void RecordList::RefillFromOpenedTable(std::string& selectName) {
    list_.Items.Clear();
    list_.SetItemIndex(-1);
    if (!table_.Active()) return;
    // Row ids order the table; a key that is the row id orders the list alike.
    const data::Field* key = table_.FindField(keyField_);
    // FindField is used, not FieldByName, so a missing field picks the query path instead of
    // throwing. Table rows are used only for a Key-kind key with a name field that is not Logical.
    const data::Field* name = table_.FindField(nameField_);
    Fill(CurrentKey(), key && key->Kind() == data::FieldKind::Key && name && name->Kind() != data::FieldKind::Logical);
    SelectNamed(selectName);
}

// position stays -1 when no key equals `current`, and SetItemIndex(-1) then leaves nothing
// selected. For example, keys 3, 5, 9 with current 5 give position 1. The final Click runs the
// editor's handler in either case.
void RecordList::Fill(std::int64_t current, bool fromTable) {
    int position = -1;
    const auto add = [&](std::int64_t key, const std::string& name) {
        if (key == current) position = list_.Items.Count();
        list_.Items.Add(name);
    };
    if (fromTable) {
        const int keyField = table_.FieldByName(keyField_).Index();
        const int nameField = table_.FieldByName(nameField_).Index();
        for (int record = 0; record < table_.RecordCount(); ++record) {
            add(table_.RecordValue(record, keyField).AsInteger(), table_.RecordValue(record, nameField).AsString());
        }
    } else {
        // The scratch query is rebuilt on every fill and closed again afterwards, so no cursor
        // stays open on it. It runs "select key, name" over FromTableRows, ordered by key like the
        // table.
        query_.Close();
        query_.ClearSQL();
        query_.AddSQL("select " + keyField_ + ", " + nameField_ + FromTableRows());
        query_.AddSQL(" order by " + keyField_);
        query_.Open();
        for (query_.First(); !query_.Eof(); query_.Next()) {
            add(query_.FieldByName(keyField_).AsInteger(), query_.FieldByName(nameField_).AsString());
        }
        query_.Close();
    }
    list_.SetItemIndex(position);
    list_.Click();
}

// selectName is emptied even when no entry matches, so an opener's name applies to one refill
// only. A match clicks a second time, after Fill's click.
void RecordList::SelectNamed(std::string& selectName) {
    if (!selectName.empty()) {
        const int index = list_.Items.IndexOf(selectName);
        if (index >= 0) Select(index);
    }
    selectName.clear();
}

// The filter is added only when Filtered is set and the filter is not empty. For example, filter
// "Callback_Index = 4" gives " from <resolved name> where (Callback_Index = 4)".
std::string RecordList::FromTableRows() const {
    std::string from = " from " + table_.GetDatabase()->ResolveTableName(table_.TableName());
    if (table_.Filtered && !table_.Filter.empty()) from += " where (" + table_.Filter + ")";
    return from;
}

// Under a walk, only a count(*) over the same rows is run; a query that returns no row counts 0.
// Otherwise the table is refreshed and the list refilled before counting.
int RecordList::Recount() {
    if (ListWalk::Over(list_)) {
        const std::optional<data::Value> rows = table_.GetDatabase()->FirstValue("select count(*)" + FromTableRows());
        return rows ? static_cast<int>(rows->AsInteger()) : 0;
    }
    table_.Refresh();
    Refill();
    return Count();
}

namespace {

// The lists that walks are visiting.
std::vector<const ui::ListBox*>& WalkedLists() {
    // A function-local static holds one registry for all walks. Two walks over the same list push
    // its pointer twice, and each destructor removes one copy.
    static std::vector<const ui::ListBox*> lists;
    return lists;
}

}  // namespace

ListWalk::ListWalk(const ui::ListBox& list) : list_(list) { WalkedLists().push_back(&list_); }

ListWalk::~ListWalk() {
    auto& lists = WalkedLists();
    // The constructor pushed this pointer, so find locates it; with duplicates, the first copy is
    // erased.
    lists.erase(std::find(lists.begin(), lists.end(), &list_));
}

bool ListWalk::Over(const ui::ListBox& list) {
    const auto& lists = WalkedLists();
    return std::find(lists.begin(), lists.end(), &list) != lists.end();
}

namespace {

// Shows a failed post's error with a question under it.
bool AskAfter(const data::DatabaseError& error, const char* question) {
    // The error text comes first, then the question on a line of its own.
    return ui::Application::Instance().AskYesNo(std::string(error.what()) + "\n" + question);
}

// After a record another program changed or removed was not saved: asks
// whether to read the records again, dropping the typed changes; true when
// they were dropped.
bool ReadAgainDroppingChanges(data::DataSet& table, const data::RecordChangedError& error,
                              const std::function<void()>& reread) {
    // On No nothing is touched and the typed changes stay pending. On Yes they are cancelled, the
    // table is read again, and `reread` then lets the caller refill its list.
    if (!AskAfter(error, kReadAgain)) return false;
    table.Cancel();
    table.Refresh();
    reread();
    return true;
}

}  // namespace

// Only RecordChangedError is caught here, so any other post error propagates with the changes
// pending. After a changed record the result is false whatever the answer.
bool PostBeforeLeaving(data::DataSet& table, const std::function<void()>& reread) {
    try {
        table.PostIfEditing();
        return true;
    } catch (const data::RecordChangedError& e) {
        ReadAgainDroppingChanges(table, e, reread);
        return false;
    }
}

bool PostOrDropBeforeLeaving(data::DataSet& table, const std::function<void()>& reread) {
    try {
        table.PostIfEditing();
        return true;
    } catch (const data::RecordChangedError& e) {
        // This handler is listed before the DatabaseError one, so a changed or removed record gets
        // the read-again question rather than the drop question.
        return ReadAgainDroppingChanges(table, e, reread);
    } catch (const data::DatabaseError& e) {
        if (!AskAfter(e, kDropAndGoOn)) return false;
        table.Cancel();
        return true;
    }
}

bool PostBeforeListMoves(data::DataSet& table, ui::ListBox& list, const std::function<void()>& reread) {
    // RecNo is one-based, so RecNo 3 is list index 2. It is taken before the post so that a throw
    // can restore the selection.
    const int current = table.RecNo() - 1;
    bool left = false;
    try {
        left = PostBeforeLeaving(table, reread);
    } catch (...) {
        list.SetItemIndex(current);
        throw;
    }
    // On false, the index is read again from RecNo, because `reread` may have moved the table.
    if (!left) list.SetItemIndex(table.RecNo() - 1);
    return left;
}

bool RecordList::MoveToSelection() {
    if (!table_.Active() || !PostBeforeListMoves(table_, list_, [this] { Refill(); })) return false;
    FrozenControls frozen(table_);
    table_.First();
    // Entry i is record i in the same order, so MoveBy(i) from the first record lands on it. For
    // example, index 4 lands on the fifth record; index 0 or -1 stays on the first.
    if (list_.ItemIndex() > 0) table_.MoveBy(list_.ItemIndex());
    return true;
}

void RecordList::SelectPrevious() {
    if (list_.ItemIndex() > 0) Select(list_.ItemIndex() - 1);
}

void RecordList::SelectNext() {
    // From no selection on a non-empty list, -1 is below Count()-1, so entry 0 is selected. On an
    // empty list, -1 < -1 fails and nothing happens.
    if (list_.ItemIndex() < list_.Items.Count() - 1) Select(list_.ItemIndex() + 1);
}

// This is a linear scan of the buffered records. The first record with the key is selected by its
// position, which relies on entry i matching record i.
void RecordList::SelectKey(std::int64_t key) {
    if (!table_.Active()) return;
    const int keyField = table_.FieldByName(keyField_).Index();
    for (int record = 0; record < table_.RecordCount(); ++record) {
        if (table_.RecordValue(record, keyField).AsInteger() == key) return Select(record);
    }
}

void RecordList::Select(int index) {
    list_.SetItemIndex(index);
    // Click runs the editor's OnClick, which is what moves the table.
    list_.Click();
}

void CreateListedRecord(ui::Form& form, data::Table& table, RecordList& list, const std::string& caption) {
    // A failing post throws before anything is appended.
    table.PostIfEditing();
    form.SetCaption(caption);
    AppendRecord(table);
    list.Refill();
    form.Repaint();
    // The list is refilled and repainted first; Edit then leaves the appended record open for
    // typing.
    table.Edit();
}

bool DeleteListedRecord(ui::Form& form, data::Table& table, RecordList& list, const std::string& question) {
    // The post comes before the question, so a failing post throws without asking. On No the
    // function returns false and nothing is deleted.
    table.PostIfEditing();
    if (!AskYesNo(question)) return false;
    DeleteRecord(table);
    list.Refill();
    form.Repaint();
    return true;
}

}  // namespace vt::editors
