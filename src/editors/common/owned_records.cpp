// Filter, new-record keys, open/close and create/delete of the editors whose
// records belong to other editors' current records.
#include "editors/common/owned_records.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"

namespace vt::editors {

OwnedRecords::OwnedRecords(ui::Form& form, data::Table& table, ui::ListBox& list, data::Query& query,
                           OwnedShape shape, std::function<OwnerKeys()> owners)
    : List(table, list, query, shape.keyField, shape.nameField),
      form_(form),
      table_(table),
      list_(list),
      shape_(std::move(shape)),
      owners_(std::move(owners)) {}

// Each owner key is recorded as it is written, so that OnCurrentOwners can later compare against
// it; Object_Index 3 and Method_Index 7 with view term Mode='X' give "Object_Index=3 and
// Method_Index=7 and Mode='X'".
void OwnedRecords::SetFilter(const std::string& viewTerm) {
    std::string filter;
    filteredKeys_.clear();
    for (const OwnerKey& key : owners_()) {
        filteredKeys_.push_back(key.owner->FieldByName(key.field).AsInteger());
        if (!filter.empty()) filter += " and ";
        filter += key.field + "=" + std::to_string(filteredKeys_.back());
    }
    if (!viewTerm.empty()) filter += " and " + viewTerm;
    table_.Filter = filter;
    table_.Filtered = true;
}

// Each key is copied from its owner's current record, the same values the filter uses, so the new
// record falls inside the view.
void OwnedRecords::FillOwnerKeys() {
    for (const OwnerKey& key : owners_()) {
        table_.FieldByName(key.field).SetAsInteger(key.owner->FieldByName(key.field).AsInteger());
    }
}

void OwnedRecords::Open(std::string& selectName) {
    table_.Open();
    List.RefillFromOpenedTable(selectName);
}

// Posting before closing writes a pending edit to the table.
void OwnedRecords::Close() {
    table_.PostIfEditing();
    table_.Close();
}

// Close then Open runs BeforeOpen again, so a changed view term takes effect in the new filter.
void OwnedRecords::Reopen() {
    table_.Close();
    table_.Open();
    List.Refill();
    form_.Repaint();
}

bool OwnedRecords::Create(const std::string& caption, const std::function<void()>& showEvery) {
    table_.PostIfEditing();
    form_.SetCaption(caption);
    // The counter passed here is the direct owner's record and counter field.
    AppendRecord(table_, Counter());
    // The new key is read straight after the append, before Refresh can move the cursor.
    const std::int64_t created = List.CurrentKey();
    // Read the view again: a new record that the view does not show (a mode
    // view) must not stay in the table, or list and table would disagree.
    table_.Refresh();
    List.Refill();
    form_.Repaint();
    return EditCreated(created, showEvery);
}

bool OwnedRecords::EditCreated(std::int64_t created, const std::function<void()>& showEvery) {
    // For example, a view showing only the first mode hides a new record created in the second
    // mode; showEvery switches to the view that shows every record, and the created key is then
    // selected.
    if (List.CurrentKey() != created && showEvery) {
        showEvery();
        List.SelectKey(created);
    }
    // With no showEvery, or a record still not listed, no record is put in edit.
    if (List.CurrentKey() != created) return false;
    table_.Edit();
    return true;
}

bool OwnedRecords::Delete(const std::string& question) {
    table_.PostIfEditing();
    if (!HasRecords() || !AskYesNo(question)) return false;
    // Child rows are matched on every owner key plus the record's own key, e.g. Object_Index,
    // Method_Index and MethodParam_Index.
    ChildRows children{shape_.childTables, {}};
    for (const OwnerKey& key : owners_()) children.keyFields.push_back(key.field);
    children.keyFields.push_back(shape_.keyField);
    DeleteRecord(table_, children, Counter());
    List.Refill();
    form_.Repaint();
    return true;
}

bool OwnedRecords::HasRecords() const { return table_.Active() && !table_.IsEmpty(); }

bool OwnedRecords::OnCurrentOwners() const {
    if (!table_.Active()) return false;
    const OwnerKeys owners = owners_();
    // A filter never set leaves filteredKeys_ empty, so the sizes differ and the answer is false.
    if (owners.size() != filteredKeys_.size()) return false;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        const OwnerKey& key = owners[i];
        if (!key.owner->Active() || key.owner->FieldByName(key.field).AsInteger() != filteredKeys_[i]) return false;
    }
    return true;
}

// With no selection, ItemIndex is -1 and the text reads "Param #0 of N".
std::string OwnedRecords::NumberText(const std::string& prefix) const {
    return prefix + std::to_string(list_.ItemIndex() + 1) + " of " + std::to_string(table_.RecordCount());
}

// The last owner is the direct one; Owners() must return at least one key.
data::DataSet& OwnedRecords::Owner() const { return *owners_().back().owner; }

ParentCounter OwnedRecords::Counter() const { return {&Owner(), shape_.counterField}; }

std::string ModeView(const std::string& modeField, int listFilter, const std::string& firstMode,
                     const std::string& secondMode) {
    // Any listFilter other than 1 or 2 gives "", which shows every record.
    if (listFilter == 1) return modeField + "='" + firstMode + "'";
    if (listFilter == 2) return modeField + "='" + secondMode + "'";
    return "";
}

void PlaceOver(ui::Form& form, const ui::Form& base, int indent) {
    // With base left 100, indent 200 and base width 800, the window gets left 300 and width 600,
    // so its right edge stays at 900.
    form.SetBounds(base.Left() + indent, ProjectForm->Top(), base.Width() - indent, ProjectForm->Height());
}

}  // namespace vt::editors
