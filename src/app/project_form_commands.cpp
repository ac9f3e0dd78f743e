// The main window's record commands: creating and deleting a sub-project,
// carrying a rename into the project's or sub-project's texts, picking the
// four directories and zooming the window's memos into the large editor.
#include <string>
#include <vector>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/forms.h"
#include "app/project_form.h"
#include "app/yes_no_form.h"
#include "editors/common/memo_zoom.h"
#include "editors/common/record_list.h"
#include "platform/ui/application.h"
#include "text/text_helpers.h"

namespace {

// The texts a rename is carried into.
const std::vector<std::string> kProjectTexts = {
    "Project_ETA", "Project_Info", "Project_Description", "Project_MAP", "Project_Overview",
    "Project_MainFeatures", "Project_CoreFunctionality", "Project_Libraries", "Project_Registration",
    "Project_Copyright",
};
const std::vector<std::string> kSubProjectTexts = {
    "SubProject_ETA", "SubProject_Info", "SubProject_Description", "SubProject_MAP", "SubProject_Overview",
    "SubProject_MainFeatures", "SubProject_CoreFunct", "SubProject_Components", "SubProject_Registration",
};

// Replaces every occurrence of `oldName` in the fields of the record being edited.
void ReplaceInFields(vt::data::DataSet& table, const std::vector<std::string>& fields, const std::string& oldName,
                     const std::string& newName) {
    for (const std::string& name : fields) {
        vt::data::Field& field = table.FieldByName(name);
        field.SetAsString(vt::text::ReplaceAll(field.AsString(), oldName, newName));
    }
}

void EditIfBrowsing(vt::data::DataSet& table) {
    if (!table.Editing()) table.Edit();
}

}  // namespace

void TProjectForm::CreateButtonClick() {
    if (ProjectMode) {
        ProjectsTable.PostIfEditing();
    } else {
        SubProjectsTable.PostIfEditing();
        ProjectsButtonClick();
    }
    SetCaption("Creating a new SubProject");
    SubProjectsTable.Append();
    SubProjectsTable.FieldByName("SubProject_Name").SetAsString("New SubProject");
    SubProjectsTable.Post();
    // The record just appended, not an older one of the same name.
    const int created = SubProjectsTable.RecNo() - 1;

    UpdateSubProjectsList();
    SelectListBox.SetItemIndex(created);
    SelectListBoxClick();
    Repaint();
    SubProjectsButtonClick();
    ProjectNameEdit.SetFocus();
    DeleteButton.SetEnabled(true);
}

// The sub-project's database directory stays; the message says so.
void TProjectForm::DeleteButtonClick() {
    if (ProjectMode || SelectListBox.ItemIndex() < 0 ||
        !vt::editors::PostBeforeLeaving(SubProjectsTable, [this] { RereadSubProjects(); })) {
        return;
    }
    if (!AskYesNo("Really delete '" + SelectListBox.Items[SelectListBox.ItemIndex()] + "' SubProject?")) return;
    vt::ui::ShowMessage(
        "This will not delete or empty the relevant Database files for this SubProject.\n"
        "You must manually remove them from:\n" +
        ProjectsTable.FieldByName("Database_Directory").AsString());
    SubProjectsTable.Delete();
    subProjectOpen_ = false;
    UpdateSubProjectsList();
    if (HasSubProjects()) {
        SelectListBox.SetItemIndex(0);
        SelectListBoxClick();
        SubProjectsButtonClick();
    }
    Repaint();
}

void TProjectForm::ProjectNameEditEnter() { OldName = ProjectNameEdit.Text(); }

// The list keeps the old name until it is next refilled; the caption shows
// the new one at the next paint. A sub-project's record is posted with its
// next move, post or close.
void TProjectForm::ProjectNameEditExit() {
    const std::string newName = ProjectNameEdit.Text();
    if (newName == OldName) return;
    EditIfBrowsing(ProjectsTable);
    if (ProjectMode) {
        ReplaceInFields(ProjectsTable, kProjectTexts, OldName, newName);
    } else {
        EditIfBrowsing(SubProjectsTable);
        ReplaceInFields(SubProjectsTable, kSubProjectTexts, OldName, newName);
        ReplaceInFields(ProjectsTable, {"Project_Copyright"}, OldName, newName);
    }
    ProjectsTable.Post();
}

// Project view only: the combos are disabled in the sub-project view.
void TProjectForm::PickDirectory(const std::string& field) {
    if (!ProjectMode) return;
    ChooseLocationForm->FSetLocation(ProjectsTable.FieldByName(field).AsString());
    if (ChooseLocationForm->ShowModal() != vt::ui::ModalResult::OK) return;
    EditIfBrowsing(ProjectsTable);
    ProjectsTable.FieldByName(field).SetAsString(ChooseLocationForm->DirectoryListBox1.Directory());
    ProjectsTable.Post();
}

void TProjectForm::DatabaseDirectoryComboDblClick() { PickDirectory("Database_Directory"); }
void TProjectForm::SourceDirectoryComboDblClick() { PickDirectory("Source_Directory"); }
void TProjectForm::HTMLDirectoryComboDblClick() { PickDirectory("HTML_Directory"); }
void TProjectForm::HelpDirectoryComboDblClick() { PickDirectory("Help_Directory"); }

// The large editor edits the memo's own field; a memo without a field (the
// Miscellaneous memos in the project view) gives an empty editor.
void TProjectForm::ZoomIntoBigMemo(vt::ui::DBMemo& memo, const std::string& caption) {
    if (vt::data::DataSet* table = memo.BoundDataSet()) {
        vt::editors::ZoomMemo(*table, memo, caption);
        return;
    }
    BigMemoForm->SetCaption(caption);
    BigMemoForm->Memo.Unbind();
    BigMemoForm->Memo.SetReadOnly(memo.ReadOnly());
    BigMemoForm->ShowModal();
}

// The code and Miscellaneous memos first post the record of the view.
void TProjectForm::ZoomCodeMemo(vt::ui::DBMemo& memo, const std::string& caption) {
    (ProjectMode ? ProjectsTable : SubProjectsTable).PostIfEditing();
    ZoomIntoBigMemo(memo, caption);
}

void TProjectForm::OverviewMemoDblClick() { ZoomIntoBigMemo(OverviewMemo, Caption()); }
void TProjectForm::MainFeaturesMemoDblClick() { ZoomIntoBigMemo(MainFeaturesMemo, Caption()); }
void TProjectForm::CoreFunctionalityMemoDblClick() { ZoomIntoBigMemo(CoreFunctionalityMemo, Caption()); }
void TProjectForm::ComponentsMemoDblClick() { ZoomIntoBigMemo(ComponentsMemo, Caption()); }
void TProjectForm::RegistrationMemoDblClick() { ZoomIntoBigMemo(RegistrationMemo, Caption()); }
void TProjectForm::MapMemoDblClick() { ZoomIntoBigMemo(MapMemo, Caption()); }
void TProjectForm::HDefnsMemoDblClick() { ZoomCodeMemo(HDefnsMemo, "Defns .H"); }
void TProjectForm::CPPDefnsMemoDblClick() { ZoomCodeMemo(CPPDefnsMemo, "Defns .CPP"); }
void TProjectForm::HFunctionsMemoDblClick() { ZoomCodeMemo(HFunctionsMemo, "Functions .H"); }
void TProjectForm::CPPFunctionsMemoDblClick() { ZoomCodeMemo(CPPFunctionsMemo, "Functions .CPP"); }
void TProjectForm::LibFilesMemoDblClick() { ZoomCodeMemo(LibFilesMemo, "Included Library Files"); }
void TProjectForm::OkMemoDblClick() { ZoomCodeMemo(OkMemo, "OK value"); }
