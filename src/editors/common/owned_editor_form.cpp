// The parameter and flag editors' shared window: bindings, list, create,
// delete, rename into the description, zoom and the record check.
#include "editors/common/owned_editor_form.h"

#include "editors/common/editor_layout.h"
#include "editors/common/editor_wiring.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/rename.h"

namespace vt::editors {

// The lambda puts off calling Owners(), pure virtual here, until the records ask for it, instead
// of calling it while the base is built.
OwnedEditorForm::OwnedEditorForm(OwnedEditorShape shape)
    : RecordEditorForm(shape.formName, shape.tableName, shape.numberLabelName, shape.records,
                       [this] { return Owners(); }),
      shape_(std::move(shape)) {
    SetCaption(shape_.designCaption);
    NumberLabel.SetCaption(shape_.noRecordsNumber);
    CreateButton.SetCaption(shape_.createCaption);
    DeleteButton.SetCaption(shape_.deleteCaption);
    DescriptionLabel.SetCaption("Description:");
    DoNotGenerateCheckBox.SetCaption(shape_.doNotGenerateCaption);
    PreGenerateButton.SetCaption("Pre-&Generate");
    CloseButton.SetCaption("E&xit");
    CloseButton.SetModalResult(ui::ModalResult::OK);

    LayOutEditor(*this, shape_.width, {NumberLabel, SelectListBox, PrevButton, NextButton, CreateButton, DeleteButton},
                 {DoNotGenerateCheckBox, PreGenerateButton, CloseButton});
    NameEdit.SetBounds(kEditorContentLeft + 56, 6, 400, 24);
    DescriptionLabel.SetBounds(kEditorContentLeft, 72, 200, 16);
    DescriptionMemo.SetBounds(kEditorContentLeft, 92, shape_.width - kEditorContentLeft - 16, kEditorHeight - 148);
    DescriptionMemo.SetAnchors(ui::anchors::All);
    DescriptionMemo.SetScrollBars(ui::ScrollBars::Vertical);

    NameEdit.Bind(&Table, shape_.records.nameField);
    DescriptionMemo.Bind(&Table, shape_.descriptionField);
    DoNotGenerateCheckBox.Bind(&Table, "Do_Not_Generate");

    WireRecordEditor(*this);
    // The filter is set again before every open, so each open shows the records of the owners'
    // current records at that moment.
    Table.BeforeOpen = [this](data::DataSet&) { TableBeforeOpen(); };
    Table.OnNewRecord = [this](data::DataSet&) { TableNewRecord(); };
}

void OwnedEditorForm::FormShow() {
    // Place is asked at every show, so the bounds follow the windows this one is placed over.
    Place();
    CloseButton.SetFocus();
    // Opening runs BeforeOpen and so SetFilter before the list is refilled and SelectName is
    // picked.
    Records.Open(SelectName);
}

void OwnedEditorForm::FormHide() {
    // Moving the focus first finishes a name being typed, with its rename.
    FocusControl(&CreateButton);
    Records.Close();
}

void OwnedEditorForm::FormPaint() {
    // A closed table and an empty one both count as having no records, and either disables every
    // editing control.
    const bool hasRecords = Records.HasRecords();
    SetCaption(hasRecords ? RecordCaption() : shape_.noRecordsCaption);
    // For example, the second of five records with prefix "Param #" reads "Param #2 of 5".
    NumberLabel.SetCaption(hasRecords ? Records.NumberText(shape_.numberPrefix) : shape_.noRecordsNumber);
    vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton, &SelectListBox, &NameLabel, &NameEdit, &DescriptionLabel,
                &DescriptionMemo, &DoNotGenerateCheckBox},
               hasRecords);
    PaintOwnControls(hasRecords);
}

void OwnedEditorForm::TableBeforeOpen() { Records.SetFilter(); }

// The owner keys go first so the new record matches the filter; the concrete editor's fields come
// between the name and the description, which is built from newName, e.g. "The NewParameter"
// followed by newDescriptionEnd.
void OwnedEditorForm::TableNewRecord() {
    Records.FillOwnerKeys();
    Table.FieldByName(shape_.records.nameField).SetAsString(shape_.newName);
    FillNewRecord();
    Table.FieldByName(shape_.descriptionField).SetAsString("The " + shape_.newName + shape_.newDescriptionEnd);
    Table.FieldByName("Do_Not_Generate").SetAsBoolean(false);
    // A record now exists, so Delete is usable before the next repaint runs.
    DeleteButton.SetEnabled(true);
}

// The new record stands in edit with the name edit focused, its placeholder
// selected, so that the name typed next replaces it.
void OwnedEditorForm::CreateButtonClick() {
    // Create returns false when the new record is not listed, and the focus then stays where it
    // was.
    if (Records.Create(CreatingCaption())) NameEdit.SetFocus();
}

void OwnedEditorForm::DeleteButtonClick() { Records.Delete(DeleteQuestion()); }

// The name at entry is kept so that the exit can carry a change from OldName into the description.
void OwnedEditorForm::NameEditEnter() { OldName = Field(shape_.records.nameField); }

void OwnedEditorForm::NameEditExit() {
    BeforeRename();
    // The list and window are refreshed only when CarryRename returns true.
    if (CarryRename(Table, shape_.records.nameField, OldName, {shape_.descriptionField})) {
        UpdateList();
        Repaint();
    }
}

void OwnedEditorForm::DescriptionMemoDblClick() {
    if (Records.HasRecords()) ZoomMemo(Table, DescriptionMemo, ZoomCaption());
}

void OwnedEditorForm::PreGenerateButtonClick() {
    if (!Records.HasRecords()) return;
    // The step given to RewriteRecord turns each null field of logicalFields into false; for the
    // flag editors that list is just Do_Not_Generate.
    RewriteRecord(Table, [this] { FalseWhenNull(Table, shape_.logicalFields); });
    // The direct owner's counter field is compared with the listed records, using the shape's
    // count texts.
    CheckCount(Records.Owner(), shape_.records.counterField, Records.List, shape_.count);
    FinishCheck();
}

}  // namespace vt::editors
