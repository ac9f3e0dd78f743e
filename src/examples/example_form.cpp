// The example editor's handlers, built on the record-editor pieces of
// editors/common; the design lives in example_form_layout.cpp.
#include "examples/example_form.h"

#include "app/choose_location_form.h"
#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/enabled.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/rename.h"

// Both the table and the query use ProjectForm's sub-project database; BuildLayout creates the
// controls the handlers use.
TExampleForm::TExampleForm()
    : vt::ui::Form("ExampleForm"),
      ExampleTable(&ProjectForm->SubProjectDatabase, "Examples.DB"),
      TempQuery(&ProjectForm->SubProjectDatabase) {
    BuildLayout();
}

void TExampleForm::FormShow() {
    SetBounds(ProjectForm->Left(), ProjectForm->Top(), ProjectForm->Width(), ProjectForm->Height());
    // The table is opened on each show and closed on hide, so the refilled list reflects the
    // current records.
    ExampleTable.Open();
    UpdateExampleList();
}

void TExampleForm::FormHide() {
    // Moving the focus first writes a name still in the name edit and runs its rename.
    FocusControl(&CreateButton);
    // Any edit still pending after the focus move is posted before Close so it is kept.
    ExampleTable.PostIfEditing();
    ExampleTable.Close();
}

void TExampleForm::FormPaint() {
    // With records present, the 3rd of 7 shows "Example Ref: 3 of 7"; with none, the caption is
    // generic and every editing control is disabled.
    const bool hasRecords = ExampleTable.Active() && !ExampleTable.IsEmpty();
    if (hasRecords) {
        SetCaption("Editting the '" + ExampleTable.FieldByName("Example_Name").AsString() + "' Example Reference");
        ExampleNumberLabel.SetCaption("Example Ref: " + std::to_string(SelectListBox.ItemIndex() + 1) + " of " +
                                      std::to_string(ExampleTable.RecordCount()));
    } else {
        SetCaption("Editting Example");
        ExampleNumberLabel.SetCaption("No Example");
    }
    vt::editors::SetEnabled({&DeleteButton, &PrevButton, &NextButton, &SelectListBox, &NameLabel, &NameEdit,
                             &DescriptionLabel, &DescriptionMemo, &FilesLabel, &FilesMemo, &DirLabel, &DirEdit,
                             &DoNotGenerateCheckBox},
                            hasRecords);
}

void TExampleForm::UpdateExampleList() { list_.Refill(); }

void TExampleForm::SelectListBoxClick() {
    // The form is repainted only when the table actually moved to the selection.
    if (list_.MoveToSelection()) Repaint();
}

void TExampleForm::PrevButtonClick() { list_.SelectPrevious(); }

void TExampleForm::NextButtonClick() { list_.SelectNext(); }

void TExampleForm::CreateButtonClick() {
    vt::editors::CreateListedRecord(*this, ExampleTable, list_, "Creating a new Example Reference");
    // Focus goes to the name so its Enter handler records the new record's name before it is
    // changed.
    NameEdit.SetFocus();
}

void TExampleForm::DeleteButtonClick() {
    vt::editors::DeleteListedRecord(*this, ExampleTable, list_,
                                    "Really delete '" + ExampleTable.FieldByName("Example_Name").AsString() + "'?");
}

void TExampleForm::NameEditEnter() {
    // OldName is recorded on entry so that the Exit handler can compare it with the edited name.
    if (ExampleTable.Active()) OldName = ExampleTable.FieldByName("Example_Name").AsString();
}

void TExampleForm::NameEditExit() {
    // The list and captions are rebuilt only when CarryRename reports that it renamed.
    if (vt::editors::CarryRename(ExampleTable, "Example_Name", OldName, {"Example_Description"})) {
        UpdateExampleList();
        Repaint();
    }
}

void TExampleForm::ExampleTableNewRecord() {
    ExampleTable.FieldByName("Example_Name").SetAsString("New Example");
    ExampleTable.FieldByName("Example_Description").SetAsString("This example is used to ...");
    ExampleTable.FieldByName("Do_Not_Generate").SetAsBoolean(false);
    // The new record exists before the next paint, so Delete is enabled at once.
    DeleteButton.SetEnabled(true);
}

void TExampleForm::DescriptionMemoDblClick() {
    vt::editors::ZoomMemo(ExampleTable, DescriptionMemo, DescriptionLabel.Caption());
}

void TExampleForm::FilesMemoDblClick() { vt::editors::ZoomMemo(ExampleTable, FilesMemo, FilesLabel.Caption()); }

// The chooser starts in the sub-project's examples folder under the source root.
void TExampleForm::DirEditDblClick() {
    // Edits are posted before the modal chooser opens; a result other than OK leaves the record
    // unchanged.
    ExampleTable.PostIfEditing();
    ChooseLocationForm->FSetLocation(ProjectForm->ProjectsTable.FieldByName("Source_Directory").AsString() + "\\" +
                                     ProjectForm->SubProjectsTable.FieldByName("SubProject_Name").AsString() +
                                     "\\Examples");
    if (ChooseLocationForm->ShowModal() != vt::ui::ModalResult::OK) return;
    ExampleTable.Edit();
    // The chosen directory is written in its own edit-and-post, separate from the earlier post.
    ExampleTable.FieldByName("Example_Directory").SetAsString(ChooseLocationForm->DirectoryListBox1.Directory());
    ExampleTable.Post();
}
