// Field links and the data-aware controls built on them.
#include "platform/ui/data_controls.h"

namespace vt::ui {

namespace {

// Clears a flag when a scope ends, also by an exception.
class Busy {
public:
    // Sets the flag for the scope's lifetime.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

FieldLink::FieldLink(std::function<void(const std::string&)> show, std::function<std::string()> text)
    : show_(std::move(show)), text_(std::move(text)) {}

FieldLink::~FieldLink() {
    if (dataSet_) dataSet_->DetachLink(this);
}

void FieldLink::Bind(data::DataSet* dataSet, const std::string& fieldName) {
    // Binding the same dataset again only changes the field name, with no detach or attach.
    if (dataSet != dataSet_) {
        if (dataSet_) dataSet_->DetachLink(this);
        dataSet_ = dataSet;
        if (dataSet_) dataSet_->AttachLink(this);
    }
    // A null dataset also drops the field name, so Field and CanModify then give nothing.
    fieldName_ = dataSet ? fieldName : std::string();
    // Forgetting the cached layout makes Field look the new name up again for any nonzero dataset
    // layout.
    fieldLayout_ = 0;
    Reload();
}

data::Field* FieldLink::Field() const {
    if (!dataSet_ || !dataSet_->Active() || fieldName_.empty()) return nullptr;
    // Controls read their field at every move of the cursor; the look-up by
    // name is done again only when the dataset's fields were made anew.
    if (fieldLayout_ != dataSet_->FieldLayout()) {
        field_ = dataSet_->FindField(fieldName_);
        fieldLayout_ = dataSet_->FieldLayout();
    }
    return field_;
}

bool FieldLink::CanModify() const {
    if (!dataSet_ || !dataSet_->Active() || fieldName_.empty()) return false;
    // Called only for the error it raises: a missing field throws here instead of CanModify
    // returning false.
    dataSet_->FieldByName(fieldName_);
    return true;
}

void FieldLink::Modified() {
    if (!Field()) return;
    // While busy, the Reload that Edit may cause is ignored, so the typed text is not replaced by
    // the stored value. modified_ is set only after Edit.
    Busy busy(busy_);
    dataSet_->Edit();
    modified_ = true;
}

void FieldLink::UpdateRecord() {
    if (!modified_) return;
    data::Field* field = Field();
    // Cleared before anything else, so a field that has gone away does not leave the link marked
    // modified.
    modified_ = false;
    if (!field) return;
    Busy busy(busy_);
    // Edit runs only when the dataset is not already in edit state.
    if (!dataSet_->Editing()) dataSet_->Edit();
    field->SetAsString(text_());
}

void FieldLink::RecordChanged(data::Field& field) {
    // Reloads only for this link's own field, and never for the echo of its own write.
    if (!busy_ && field.FieldName() == fieldName_) Reload();
}

void FieldLink::Reload() {
    if (busy_) return;
    modified_ = false;
    data::Field* field = Field();
    // Controls show their field again at every move: a text is handed over
    // where it is stored, and copied only where the control keeps it.
    if (const std::string* text = field ? field->Text() : nullptr) {
        show_(*text);
    } else {
        // A field without stored text is shown through its string value; with no field the control
        // shows an empty text.
        show_(field ? field->AsString() : std::string());
    }
}

DBCheckBox::DBCheckBox(Control* parent, std::string name)
    : DataAware<CheckBox>(
          parent, std::move(name),
          [this](const std::string&) {
              data::Field* field = link_.Field();
              // With no field, the box shows unchecked.
              SetChecked(field && field->AsBoolean());
          },
          [this] { return std::string(Checked() ? "True" : "False"); }) {}

void DBCheckBox::Pressed() {
    // On a closed dataset the click does nothing: there is no toggle and no OnClick.
    if (link_.CanModify()) CheckBox::Pressed();
}

DBText::DBText(Control* parent, std::string name)
    : DataAware<Label>(parent, std::move(name), [this](const std::string& text) { SetCaption(text); },
                       [this] { return Caption(); }) {}

DBGrid::DBGrid(Control* parent, std::string name) : Control(parent, std::move(name)) {}

DBGrid::~DBGrid() {
    if (dataSet_) dataSet_->DetachLink(this);
}

void DBGrid::Bind(data::DataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->DetachLink(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AttachLink(this);
    Announce();
}

void DBGrid::Announce() {
    // While ReadRows walks the records, its own moves are not announced.
    if (!reading_) Changed(Change::Content);
}

std::vector<std::string> DBGrid::ColumnNames() const {
    std::vector<std::string> names;
    if (!dataSet_ || !dataSet_->Active()) return names;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) names.push_back(dataSet_->FieldAt(i).FieldName());
    return names;
}

std::vector<std::vector<std::string>> DBGrid::ReadRows() {
    std::vector<std::vector<std::string>> rows;
    // Nothing is read while the dataset is in edit state, which leaves the cursor and the pending
    // edit untouched.
    if (!dataSet_ || !dataSet_->Active() || dataSet_->Editing()) return rows;
    Busy busy(reading_);
    const int recNo = dataSet_->RecNo();
    dataSet_->DisableControls();
    try {
        for (dataSet_->First(); !dataSet_->Eof(); dataSet_->Next()) {
            std::vector<std::string> row;
            for (int i = 0; i < dataSet_->FieldCount(); ++i) row.push_back(dataSet_->FieldAt(i).AsString());
            rows.push_back(std::move(row));
        }
        dataSet_->First();
        // RecNo is 1-based. Example: from record 4, First and then MoveBy(3). Record 1 or below
        // stays on the first record.
        if (recNo > 1) dataSet_->MoveBy(recNo - 1);
    } catch (...) {
        // Controls are enabled again on the error path too, and then the error is passed on.
        dataSet_->EnableControls();
        throw;
    }
    dataSet_->EnableControls();
    return rows;
}

int DBGrid::Row() const {
    // RecNo counts from 1 and rows count from 0, so record 1 is row 0.
    return dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty() ? dataSet_->RecNo() - 1 : -1;
}

bool DBGrid::UserSelectRow(int row) {
    if (!Reachable() || !dataSet_ || !dataSet_->Active() || row < 0 || row >= dataSet_->RecordCount()) return false;
    SetFocus();
    // The move is relative: from row 2 to row 5 is MoveBy(3).
    dataSet_->MoveBy(row - Row());
    Click();
    return true;
}

bool DBGrid::UserSetCell(int row, int column, const std::string& text) {
    // The row is selected first, so focus moves and OnClick runs even when a bad column then
    // returns false.
    if (!UserSelectRow(row) || column < 0 || column >= dataSet_->FieldCount()) return false;
    dataSet_->Edit();
    dataSet_->FieldAt(column).SetAsString(text);
    // Each cell change is posted at once; the record is not left in edit state.
    dataSet_->Post();
    return true;
}

}  // namespace vt::ui
