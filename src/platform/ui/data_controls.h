// Data-aware controls: an edit, memo, check box, combo box and label bound to
// one field of a dataset, and a grid showing a dataset's records. Bindings
// can change at run time. Typing puts the dataset into edit state; the typed
// text reaches the record before the control's OnExit runs, and at the
// latest when the dataset posts or moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"

namespace vt::ui {

// The tie of one control to one field. The control shows the field's text
// whenever the record changes and hands back its own text when asked.
class FieldLink : public data::DataLink {
public:
    FieldLink(std::function<void(const std::string&)> show, std::function<std::string()> text);
    ~FieldLink() override;
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    // A null dataset or an empty field name unbinds.
    void Bind(data::DataSet* dataSet, const std::string& fieldName);
    data::DataSet* DataSet() const { return dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    // The bound field of the open dataset, or null.
    data::Field* Field() const;
    // Whether a person may change the field: the dataset is open. A field
    // missing from the open dataset is an error (DatabaseError naming it),
    // not a silent refusal.
    bool CanModify() const;

    // A person changed the control: the dataset goes into edit state.
    void Modified();
    bool IsModified() const { return modified_; }
    // Writes the control's text into the field when a person changed it.
    void UpdateRecord();

    void DataSetChanged() override { Reload(); }
    void UpdateData() override { UpdateRecord(); }
    void RecordChanged(data::Field& field) override;

private:
    void Reload();
    std::function<void(const std::string&)> show_;
    std::function<std::string()> text_;
    data::DataSet* dataSet_ = nullptr;
    std::string fieldName_;
    // The field found for fieldName_ and the dataset's field layout it was found in.
    mutable data::Field* field_ = nullptr;
    mutable std::uint64_t fieldLayout_ = 0;
    bool modified_ = false;
    bool busy_ = false;  // our own edit or write is under way: ignore its echoes
};

// The binding part every data-aware control shares.
template <class Base>
class DataAware : public Base {
public:
    void Bind(data::DataSet* dataSet, const std::string& fieldName) { link_.Bind(dataSet, fieldName); }
    void Unbind() { link_.Bind(nullptr, ""); }
    data::DataSet* BoundDataSet() const { return link_.DataSet(); }
    const std::string& DataField() const { return link_.FieldName(); }
    data::Field* BoundField() const { return link_.Field(); }
    bool IsModified() const { return link_.IsModified(); }

    // The typed text goes to the record before OnExit runs.
    void DoExit() override {
        link_.UpdateRecord();
        Base::DoExit();
    }

protected:
    DataAware(Control* parent, std::string name, std::function<void(const std::string&)> show,
              std::function<std::string()> text)
        : Base(parent, std::move(name)), link_(std::move(show), std::move(text)) {}
    FieldLink link_;
};

// The text controls refuse typing while they have no field to write to.
template <class Base>
class DataText : public DataAware<Base> {
public:
    DataText(Control* parent, std::string name)
        : DataAware<Base>(parent, std::move(name), [this](const std::string& text) { this->SetText(text); },
                          [this] { return this->Text(); }) {}
    // A field of a given size takes at most that many characters.
    int MaxLength() const override {
        const data::Field* field = this->link_.Field();
        return field ? field->Size() : Base::MaxLength();
    }

protected:
    bool AcceptsInput() const override { return Base::AcceptsInput() && this->link_.CanModify(); }
    void Typed() override { this->link_.Modified(); }
};

using DBEdit = DataText<Edit>;
using DBMemo = DataText<Memo>;
using DBComboBox = DataText<ComboBox>;

// Stores "True" when ticked and "False" when not.
class DBCheckBox : public DataAware<CheckBox> {
public:
    DBCheckBox(Control* parent, std::string name);

protected:
    void Pressed() override;
    void Toggled() override { link_.Modified(); }
};

// A label showing a field's text.
class DBText : public DataAware<Label> {
public:
    DBText(Control* parent, std::string name);
};

// A grid of a dataset's records: a column per field, a row per record, the
// current record as the current row.
class DBGrid : public Control, private data::DataLink {
public:
    DBGrid(Control* parent, std::string name);
    ~DBGrid() override;
    bool TakesFocus() const override { return true; }

    void Bind(data::DataSet* dataSet);
    data::DataSet* BoundDataSet() const { return dataSet_; }
    std::vector<std::string> ColumnNames() const;
    // Every record's fields as texts; the cursor comes back to where it was.
    std::vector<std::vector<std::string>> ReadRows();
    int Row() const;  // 0-based current row, -1 when there is none

    // A person selects a row, or changes a cell (posted at once).
    bool UserSelectRow(int row);
    bool UserSetCell(int row, int column, const std::string& text);

private:
    void DataSetChanged() override { Announce(); }
    void StateChanged() override { Announce(); }
    void RecordChanged(data::Field&) override { Announce(); }
    void Announce();
    data::DataSet* dataSet_ = nullptr;
    bool reading_ = false;
};

}  // namespace vt::ui
