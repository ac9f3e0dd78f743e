// The main window: layout, the two views with their bindings and enabled
// states, the sub-project list and the choice of a sub-project, and the
// openers of the other windows. The record commands are in
// project_form_commands.cpp.
#include "app/project_form.h"

#include <stdexcept>
#include <string>

#include "app/db_form.h"
#include "app/forms.h"
#include "app/global_search_replace_form.h"
#include "app/glossary_form.h"
#include "app/goto_form.h"
#include "app/settings.h"
#include "editors/common/enabled.h"
#include "editors/common/record_list.h"
#include "editors/objects/objects_form.h"
#include "examples/example_form.h"
#include "generation/code_generation_form.h"
#include "model/schema.h"
#include "platform/ui/application.h"
#include "text/file_helpers.h"

using vt::ui::PlaceControl;

namespace {

// Why a sub-project's name cannot name its database folder.
const std::string kNoPlainFolderName =
    "\nIts name is not a plain folder name: it may not hold \"/\", \"\\\" or a control character, "
    "nor be \"..\".";

}  // namespace

// Builds the controls and handlers first, then the field tables and bindings. The two databases
// are opened last, after their field demands are set.
TProjectForm::TProjectForm() : vt::ui::Form("ProjectForm") {
    BuildLayout();
    WireHandlers();

    // Each entry pairs a control with its project field and sub-project field. An empty project
    // field leaves the control unbound in the project view.
    viewFields_ = {
        ViewFieldOf(ProjectNameEdit, "Project_Name", "SubProject_Name"),
        ViewFieldOf(VersionEdit, "Project_Version", "SubProject_Version"),
        ViewFieldOf(ProjectETAEdit, "Project_ETA", "SubProject_ETA"),
        ViewFieldOf(InfoMemo, "Project_Info", "SubProject_Info"),
        ViewFieldOf(DescriptionMemo, "Project_Description", "SubProject_Description"),
        ViewFieldOf(MapMemo, "Project_MAP", "SubProject_MAP"),
        ViewFieldOf(OverviewMemo, "Project_Overview", "SubProject_Overview"),
        ViewFieldOf(MainFeaturesMemo, "Project_MainFeatures", "SubProject_MainFeatures"),
        ViewFieldOf(CoreFunctionalityMemo, "Project_CoreFunctionality", "SubProject_CoreFunct"),
        ViewFieldOf(ComponentsMemo, "Project_Libraries", "SubProject_Components"),
        ViewFieldOf(RegistrationMemo, "Project_Registration", "SubProject_Registration"),
        ViewFieldOf(DoNotGenerateCheckBox, "Do_Not_Generate", "Do_Not_Generate"),
        ViewFieldOf(ReadyForSaleCheckBox, "Ready_For_Sale", "Ready_For_Sale"),
        ViewFieldOf(LibFilesMemo, "", "SubProject_Library_Name"),
        ViewFieldOf(OkMemo, "", "SubProject_Ok_Value"),
    };
    // These four are rebound on every paint to whichever table the current view shows.
    paintFields_ = {
        ViewFieldOf(HDefnsMemo, "Project_Defns_H", "SubProject_Defns_H"),
        ViewFieldOf(CPPDefnsMemo, "Project_Defns_CPP", "SubProject_Defns_CPP"),
        ViewFieldOf(HFunctionsMemo, "Project_Functions_H", "SubProject_Functions_H"),
        ViewFieldOf(CPPFunctionsMemo, "Project_Functions_CPP", "SubProject_Functions_CPP"),
    };

    // The bindings the window is built with: the project view's, except that
    // the two Miscellaneous memos edit the current sub-project and the hidden
    // check boxes edit nothing.
    BindProjectView();
    LibFilesMemo.Bind(&SubProjectsTable, "SubProject_Library_Name");
    OkMemo.Bind(&SubProjectsTable, "SubProject_Ok_Value");
    DoNotGenerateCheckBox.Unbind();
    ReadyForSaleCheckBox.Unbind();
    // The record commands stay off until a sub-project view is chosen.
    vt::editors::SetEnabled({&PrevButton, &NextButton, &CreateButton, &DeleteButton, &DatabaseOptions}, false);

    // A table lacking a field the tool reads or writes says so when it
    // opens, not when a control bound to that field is typed into; fields
    // nothing uses may be missing.
    ProjectDatabase.DemandFields(vt::model::FieldsInUse);
    SubProjectDatabase.DemandFields(vt::model::FieldsInUse);

    // Their rows have no key: VACUUM or a rebuild by another program may renumber them.
    ProjectsTable.KeyFields = vt::model::FindTable("Projects")->recordKey;
    SubProjectsTable.KeyFields = vt::model::FindTable("SubProjects")->recordKey;

    // Opening comes after DemandFields, so the field check applies when the databases open.
    ProjectDatabase.Open();
    SubProjectDatabase.Open();
}

void TProjectForm::BuildLayout() {
    SetCaption(vt::app::ProgramTitle);
    SetBounds(0, 0, 1024, 768);

    PlaceControl(SubProjectsCountLabel, 8, 12, 170, 16);
    SelectListBox.SetBounds(8, 32, 170, 352);
    PlaceControl(PrevButton, 8, 392, 82, 28, "<< Pre&v");
    PlaceControl(NextButton, 96, 392, 82, 28, "&Next >>");
    PlaceControl(CreateButton, 8, 424, 170, 28, "&Create a new SubProject");
    PlaceControl(DeleteButton, 8, 456, 170, 28, "&Delete current SubProject");
    PlaceControl(ObjectsButton, 8, 496, 170, 28, "&Edit Objects");
    PlaceControl(GlossaryButton, 8, 528, 170, 28, "Edit G&lossary");
    PlaceControl(ExamplesButton, 8, 560, 170, 28, "Edit Examples");
    PlaceControl(GlobalSearchReplaceButton, 8, 592, 170, 28, "Global &Search && Replace");
    PlaceControl(ProjectsButton, 8, 632, 170, 28, "View &Project Settings");
    PlaceControl(SubProjectsButton, 8, 664, 170, 28, "View &Sub-Project Settings");
    // Exit is among the cancel buttons here, but FormPaint resets its Cancel flag on every paint.
    for (vt::ui::Button* button : {&ObjectsButton, &GlossaryButton, &ExitButton, &ExamplesButton}) {
        button->SetCancel(true);
    }

    PlaceControl(ProjectNameLabel, 184, 12, 90, 16, "Project Name:");
    ProjectNameEdit.SetBounds(276, 8, 460, 24);
    PlaceControl(VersionLabel, 752, 12, 56, 16, "Version:");
    VersionEdit.SetBounds(812, 8, 204, 24);

    PlaceControl(ExitButton, 8, 704, 170, 33, "E&xit Veltrane");
    PlaceControl(GenerateButton, 184, 704, 832, 33, "&Generate Code");

    PageControl1.SetBounds(184, 40, 832, 656);
    MiscSheet.SetCaption("Miscellaneous");
    PlaceControl(LibFilesLabel, 8, 8, 400, 16, "Included Library Files: (1 per line)");
    LibFilesMemo.SetBounds(8, 28, 400, 220);
    LibFilesMemo.SetScrollBars(vt::ui::ScrollBars::Vertical);
    PlaceControl(OkLabel, 420, 8, 396, 16, "OK value (eg DD_OK)");
    OkMemo.SetBounds(420, 28, 396, 220);
    const std::pair<vt::ui::Label*, const char*> directoryLabels[] = {
        {&DatabaseDirectoryLabel, "Project Database:"},
        {&SourceDirectoryLabel, "Source-Code:"},
        {&HTMLDirectoryLabel, "HTML:"},
        {&HelpDirectoryLabel, "Help (RTF):"},
    };
    vt::ui::DBComboBox* combos[] = {&DatabaseDirectoryCombo, &SourceDirectoryCombo, &HTMLDirectoryCombo,
                                    &HelpDirectoryCombo};
    // Labels and combos are paired by index, and each row sits 56 pixels below the last. Row 2 has
    // its label at 376 and its combo at 396.
    for (int i = 0; i < 4; ++i) {
        PlaceControl(*directoryLabels[i].first, 8, 264 + i * 56, 400, 16, directoryLabels[i].second);
        combos[i]->SetBounds(8, 284 + i * 56, 808, 24);
    }

    CPPSheet.SetCaption("CPP Settings");
    CPPPageControl.SetAlign(vt::ui::Align::Client);
    const std::pair<vt::ui::TabSheet*, const char*> cppPages[] = {
        {&HDefnsSheet, "Defns .H"},
        {&CPPDefnsSheet, "Defns .CPP"},
        {&HFunctionsSheet, "Functions .H"},
        {&CPPFunctionsSheet, "Functions .CPP"},
    };
    for (const auto& [sheet, caption] : cppPages) sheet->SetCaption(caption);

    HTMLSheet.SetCaption("HTML Settings");
    HTMLPageControl.SetAlign(vt::ui::Align::Client);
    const std::pair<vt::ui::TabSheet*, const char*> htmlPages[] = {
        {&MapSheet, "Image Map"},
        {&OverviewSheet, "Overview"},
        {&MainFeaturesSheet, "Main Features"},
        {&CoreFunctionalitySheet, "Core Functionality"},
        {&ComponentsSheet, "Components / Libraries"},
        {&RegistrationSheet, "More Information"},
    };
    for (const auto& [sheet, caption] : htmlPages) sheet->SetCaption(caption);

    // All ten memos fill their sheet and scroll vertically.
    for (vt::ui::DBMemo* memo : {&HDefnsMemo, &CPPDefnsMemo, &HFunctionsMemo, &CPPFunctionsMemo, &MapMemo,
                                 &OverviewMemo, &MainFeaturesMemo, &CoreFunctionalityMemo, &ComponentsMemo,
                                 &RegistrationMemo}) {
        memo->SetAlign(vt::ui::Align::Client);
        memo->SetScrollBars(vt::ui::ScrollBars::Vertical);
    }

    // Never shown. The parameter editors place themselves by the left edge
    // of DescriptionMemo.
    ProjectETAEdit.SetBounds(184, 8, 100, 24);
    InfoMemo.SetBounds(184, 40, 400, 100);
    DescriptionMemo.SetBounds(184, 40, 400, 100);
    PlaceControl(CopyrightLabel, 184, 40, 400, 16,
                 "Edit the Copyright &Notice to be inserted into all generated files:");
    CopyrightMemo.SetBounds(184, 60, 400, 100);
    PlaceControl(ReadyForSaleCheckBox, 184, 8, 120, 20, "Ready For Sale");
    PlaceControl(DoNotGenerateCheckBox, 184, 8, 120, 20, "Do Not Generate");
    PlaceControl(AdvancedOptionsButton, 184, 8, 150, 28, "Edit &Advanced Options");
    PlaceControl(DatabaseOptions, 184, 8, 150, 28, "Database Options");
    PlaceControl(BitBtn16, 184, 8, 80, 28, "GOTO");
    for (vt::ui::Control* hidden :
         std::initializer_list<vt::ui::Control*>{&ProjectETAEdit, &InfoMemo, &DescriptionMemo, &CopyrightLabel,
                                                 &CopyrightMemo, &ReadyForSaleCheckBox, &DoNotGenerateCheckBox,
                                                 &AdvancedOptionsButton, &DatabaseOptions, &BitBtn16}) {
        hidden->SetVisible(false);
    }
}

void TProjectForm::WireHandlers() {
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    OnHide = [this] { FormHide(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    SelectListBox.OnClick = [this] { SelectListBoxClick(); };
    SelectListBox.OnDblClick = [this] { SelectListBoxDblClick(); };
    ProjectsButton.OnClick = [this] { ProjectsButtonClick(); };
    SubProjectsButton.OnClick = [this] { SubProjectsButtonClick(); };
    PrevButton.OnClick = [this] { PrevButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    CreateButton.OnClick = [this] { CreateButtonClick(); };
    DeleteButton.OnClick = [this] { DeleteButtonClick(); };
    ProjectNameEdit.OnEnter = [this] { ProjectNameEditEnter(); };
    ProjectNameEdit.OnExit = [this] { ProjectNameEditExit(); };
    ObjectsButton.OnClick = [this] { ObjectsButtonClick(); };
    GenerateButton.OnClick = [this] { GenerateButtonClick(); };
    GlobalSearchReplaceButton.OnClick = [this] { GlobalSearchReplaceButtonClick(); };
    GlossaryButton.OnClick = [this] { GlossaryButtonClick(); };
    ExamplesButton.OnClick = [this] { ExamplesButtonClick(); };
    DatabaseOptions.OnClick = [this] { DatabaseOptionsClick(); };
    BitBtn16.OnClick = [this] { BitBtn16Click(); };
    AdvancedOptionsButton.OnClick = [this] { AdvancedOptionsButtonClick(); };
    ExitButton.OnClick = [this] { ExitButtonClick(); };
    DatabaseDirectoryCombo.OnDblClick = [this] { DatabaseDirectoryComboDblClick(); };
    SourceDirectoryCombo.OnDblClick = [this] { SourceDirectoryComboDblClick(); };
    HTMLDirectoryCombo.OnDblClick = [this] { HTMLDirectoryComboDblClick(); };
    HelpDirectoryCombo.OnDblClick = [this] { HelpDirectoryComboDblClick(); };
    OverviewMemo.OnDblClick = [this] { OverviewMemoDblClick(); };
    MainFeaturesMemo.OnDblClick = [this] { MainFeaturesMemoDblClick(); };
    CoreFunctionalityMemo.OnDblClick = [this] { CoreFunctionalityMemoDblClick(); };
    ComponentsMemo.OnDblClick = [this] { ComponentsMemoDblClick(); };
    RegistrationMemo.OnDblClick = [this] { RegistrationMemoDblClick(); };
    MapMemo.OnDblClick = [this] { MapMemoDblClick(); };
    HDefnsMemo.OnDblClick = [this] { HDefnsMemoDblClick(); };
    CPPDefnsMemo.OnDblClick = [this] { CPPDefnsMemoDblClick(); };
    HFunctionsMemo.OnDblClick = [this] { HFunctionsMemoDblClick(); };
    CPPFunctionsMemo.OnDblClick = [this] { CPPFunctionsMemoDblClick(); };
    LibFilesMemo.OnDblClick = [this] { LibFilesMemoDblClick(); };
    OkMemo.OnDblClick = [this] { OkMemoDblClick(); };
}

// A table that cannot be opened is reported once here; creation goes on with
// it closed.
void TProjectForm::FormCreate() {
    vt::ui::Application& app = vt::ui::Application::Instance();
    // Each table has its own Guard, so SubProjects is still tried when Projects fails.
    app.Guard([this] { ProjectsTable.Open(); });
    app.Guard([this] { SubProjectsTable.Open(); });
    // Only the project database is checked here; SwitchSubProjectDatabase checks the sub-project
    // one.
    TellWhenReadOnly(ProjectDatabase);
    UpdateSubProjectsList();
}

void TProjectForm::TellWhenReadOnly(const vt::data::Database& database) {
    // insert().second is true only the first time a path is added, so each read-only database is
    // reported once per run.
    if (database.ReadOnly() && readOnlyTold_.insert(database.Path()).second) {
        vt::ui::ShowMessage(database.ReadOnlyMessage());
    }
}

void TProjectForm::FormShow() {
    SetBounds(0, 0, 1024, 768);
    ExitButton.SetFocus();
}

void TProjectForm::FormPaint() {
    const bool project = ProjectMode;
    if (project) {
        SetCaption(vt::app::ProgramTitle + "   [Editting Project: '" +
                   ProjectsTable.FieldByName("Project_Name").AsString() + "']");
        SubProjectsCountLabel.SetCaption(
            std::to_string(ProjectsTable.FieldByName("Num_SubProjects").AsInteger()) + " Sub-Projects");
        // The directory combos are bound only in the project view. In the sub-project view they
        // keep their binding but are disabled below.
        DatabaseDirectoryCombo.Bind(&ProjectsTable, "Database_Directory");
        SourceDirectoryCombo.Bind(&ProjectsTable, "Source_Directory");
        HTMLDirectoryCombo.Bind(&ProjectsTable, "HTML_Directory");
        HelpDirectoryCombo.Bind(&ProjectsTable, "Help_Directory");
    } else {
        SetCaption(vt::app::ProgramTitle + "   [Editting Sub-Project: '" +
                   SubProjectsTable.FieldByName("SubProject_Name").AsString() + "']");
        SubProjectsCountLabel.SetCaption(
            std::to_string(SubProjectsTable.FieldByName("Num_Objects").AsInteger()) + " Objects");
        ProjectsButton.SetEnabled(true);
    }
    // The windows over the sub-project tables open only while the chosen
    // sub-project's tables are the ones open.
    vt::editors::SetEnabled({&ObjectsButton, &GlossaryButton, &ExamplesButton, &GenerateButton, &GlobalSearchReplaceButton},
               !project && subProjectOpen_);
    // Escape ends the program from the project view only: in the sub-project
    // view it never falls through to Exit, also while the commands above are off.
    ExitButton.SetCancel(project);
    // The view's table is chosen on each paint, and paintFields_ is rebound to the matching field
    // names.
    vt::data::Table& viewTable = project ? ProjectsTable : SubProjectsTable;
    for (const ViewField& field : paintFields_) {
        field.bind(&viewTable, project ? field.projectField : field.subProjectField);
    }
    CopyrightMemo.Bind(&ProjectsTable, "Project_Copyright");
    vt::editors::SetEnabled({&DatabaseDirectoryCombo, &SourceDirectoryCombo, &HTMLDirectoryCombo, &HelpDirectoryCombo,
                &DatabaseDirectoryLabel, &SourceDirectoryLabel, &HTMLDirectoryLabel, &HelpDirectoryLabel,
                &CopyrightMemo, &CopyrightLabel},
               project);
}

// A change that cannot be saved is named, and the program ends only when the
// person lets it go.
bool TProjectForm::FormCloseQuery() {
    // Each table is posted in turn. "No" on a failure keeps the program open; "Yes" drops that
    // table's edit and goes on to the next table.
    for (vt::data::Table* table : {&ProjectsTable, &SubProjectsTable}) {
        try {
            table->PostIfEditing();
        } catch (const vt::data::DatabaseError& e) {
            if (!vt::ui::Application::Instance().AskYesNo(std::string(e.what()) +
                                                         "\nExit Veltrane and lose these changes?")) {
                return false;
            }
            table->Cancel();
        }
    }
    return true;
}

// The program is ending: post, then close the tables and connections.
void TProjectForm::FormHide() {
    // Both tables are posted before anything closes. The sub-project connection closes first and
    // the project connection last.
    ProjectsTable.PostIfEditing();
    SubProjectsTable.PostIfEditing();
    SubProjectDatabase.Close();
    SubProjectsTable.Close();
    ProjectsTable.Close();
    ProjectDatabase.Close();
}

// Leaves SubProjects on its last record and nothing selected.
void TProjectForm::UpdateSubProjectsList() {
    // Cleared first, so a closed or empty table leaves an empty list.
    SelectListBox.Items.Clear();
    if (!SubProjectsTable.Active() || SubProjectsTable.IsEmpty()) return;
    for (SubProjectsTable.First(); !SubProjectsTable.Eof(); SubProjectsTable.Next()) {
        SelectListBox.Items.Add(SubProjectsTable.FieldByName("SubProject_Name").AsString());
    }
}

void TProjectForm::BindProjectView() {
    for (const ViewField& field : viewFields_) {
        // A nullptr table leaves the control with no binding at all.
        field.bind(field.projectField.empty() ? nullptr : &ProjectsTable, field.projectField);
    }
}

void TProjectForm::BindSubProjectView() {
    for (const ViewField& field : viewFields_) field.bind(&SubProjectsTable, field.subProjectField);
}

void TProjectForm::ProjectsButtonClick() {
    // Leaving the sub-project view first asks PostOrDropBeforeLeaving about its pending edit; a
    // false answer keeps the current view.
    if (!ProjectMode && !vt::editors::PostOrDropBeforeLeaving(SubProjectsTable, [this] { RereadSubProjects(); })) {
        return;
    }
    vt::editors::SetEnabled({&PrevButton, &NextButton, &CreateButton, &DeleteButton, &DatabaseOptions}, false);
    // The project view has no selected sub-project, so the list shows none.
    SelectListBox.ClearSelection();
    SelectListBox.SetItemIndex(-1);
    BindProjectView();
    ProjectMode = true;
    Repaint();
}

// With no sub-project there is nothing to show.
void TProjectForm::SubProjectsButtonClick() {
    if (!HasSubProjects() || !LeaveProjectRecord()) return;
    // With nothing chosen, the first sub-project is selected and loaded. SelectListBoxClick sees
    // ProjectMode still set and comes back here, so the view is switched inside that call.
    if (SelectListBox.ItemIndex() < 0) {
        SelectListBox.SetItemIndex(0);
        SelectListBoxClick();
    }
    vt::editors::SetEnabled({&PrevButton, &NextButton, &CreateButton, &DeleteButton, &DatabaseOptions}, true);
    BindSubProjectView();
    // Already in the sub-project view, the chosen record and its database are loaded again.
    if (!ProjectMode) SelectListBoxClick();
    ProjectMode = false;
    Repaint();
    vt::editors::SetEnabled({&PrevButton, &NextButton, &CreateButton, &DeleteButton, &DatabaseOptions}, true);
}

void TProjectForm::SelectListBoxClick() {
    if (!HasSubProjects()) return;
    // With nothing chosen, the first sub-project is taken.
    if (SelectListBox.ItemIndex() < 0) SelectListBox.SetItemIndex(0);
    // The move goes ahead only when both the project record and the sub-project edit have been
    // dealt with.
    if (!LeaveProjectRecord() ||
        !vt::editors::PostBeforeListMoves(SubProjectsTable, SelectListBox, [this] { RereadSubProjects(); })) {
        return;
    }
    if (ProjectMode) SubProjectsButtonClick();
    // The record is found by list position, which relies on the list being filled in table order.
    // Index 2 gives First and then MoveBy(2), the third record.
    SubProjectsTable.First();
    SubProjectsTable.MoveBy(SelectListBox.ItemIndex());
    SwitchSubProjectDatabase();
    Repaint();
}

bool TProjectForm::LeaveProjectRecord() {
    if (!ProjectMode) return true;
    bool left = false;
    // On a throw the selection is cleared before rethrowing, so the list never shows a sub-project
    // that was not moved to.
    try {
        left = vt::editors::PostOrDropBeforeLeaving(ProjectsTable, [this] { Repaint(); });
    } catch (...) {
        SelectListBox.SetItemIndex(-1);
        throw;
    }
    if (!left) SelectListBox.SetItemIndex(-1);
    return left;
}

void TProjectForm::RereadSubProjects() {
    // RecNo counts from 1, so RecNo 3 gives index 2. That index serves both MoveBy and the list.
    const int current = SubProjectsTable.RecNo() - 1;
    // Refilling the list leaves the table on its last record, so it is moved back afterwards.
    UpdateSubProjectsList();
    if (!HasSubProjects()) return;
    SubProjectsTable.First();
    SubProjectsTable.MoveBy(current);
    // Only the sub-project view shows a selection and needs its database switched.
    if (!ProjectMode) {
        SelectListBox.SetItemIndex(current);
        SwitchSubProjectDatabase();
    }
    Repaint();
}

// Points the sub-project database at the current sub-project's directory. On
// failure the connection keeps its previous directory, and the windows over
// the sub-project tables stay closed until a switch succeeds. A name that is
// not a plain folder name would lead into a nested folder or out of
// Database_Directory, so no directory is set for it and the message says why.
bool TProjectForm::SwitchSubProjectDatabase() {
    const std::string name = SubProjectsTable.FieldByName("SubProject_Name").AsString();
    const vt::text::Folder folder =
        vt::text::Folder::Named(ProjectsTable.FieldByName("Database_Directory").AsString(), name);
    try {
        // The connection is reopened on every path, the catch included, so it never stays closed
        // after a switch.
        if (!SubProjectDatabase.Connected()) SubProjectDatabase.Open();
        // A refused name jumps to the catch, which adds the reason to the message.
        if (folder.Refused()) throw std::invalid_argument("no plain folder name");
        SubProjectDatabase.SetDirectory(folder.Path());
        if (!SubProjectDatabase.Connected()) SubProjectDatabase.Open();
        // Set only after the directory change and the open have both succeeded.
        subProjectOpen_ = true;
        TellWhenReadOnly(SubProjectDatabase);
    } catch (const std::exception&) {
        if (!SubProjectDatabase.Connected()) SubProjectDatabase.Open();
        subProjectOpen_ = false;
        vt::ui::ShowMessage("Error: Could not set the database to SubProject: '" + name + "'" +
                            (folder.Refused() ? kNoPlainFolderName : ""));
    }
    return subProjectOpen_;
}

// A double-click on a sub-project opens code generation, under the same subProjectOpen_ check.
void TProjectForm::SelectListBoxDblClick() { GenerateButtonClick(); }

void TProjectForm::PrevButtonClick() {
    // Does nothing on the first item or when nothing is chosen (-1).
    if (SelectListBox.ItemIndex() <= 0) return;
    SelectListBox.SetItemIndex(SelectListBox.ItemIndex() - 1);
    SelectListBoxClick();
}

void TProjectForm::NextButtonClick() {
    const int next = SelectListBox.ItemIndex() + 1;
    // next is 0 when nothing is chosen and equals Count on the last item; both cases stop here.
    if (next <= 0 || next >= SelectListBox.Items.Count()) return;
    SelectListBox.SetItemIndex(next);
    SelectListBoxClick();
}

// Opens a window over the sub-project tables, then shows the view again.
void TProjectForm::ShowEditorOver(vt::ui::Form& form) {
    // A pending project edit is posted before the modal window opens, and the repaint afterwards
    // shows what that window changed.
    if (!subProjectOpen_) return;
    ProjectsTable.PostIfEditing();
    form.ShowModal();
    Repaint();
}

// Unlike ShowEditorOver, neither posts nor repaints.
void TProjectForm::ShowOver(vt::ui::Form& form) {
    if (!subProjectOpen_) return;
    form.ShowModal();
}

void TProjectForm::ObjectsButtonClick() { ShowEditorOver(*ObjectsForm); }
void TProjectForm::GenerateButtonClick() { ShowEditorOver(*CodeGenerationForm); }
void TProjectForm::GlobalSearchReplaceButtonClick() { ShowEditorOver(*GlobalSearchReplaceForm); }
void TProjectForm::GlossaryButtonClick() { ShowOver(*GlossaryForm); }
void TProjectForm::ExamplesButtonClick() { ShowOver(*ExampleForm); }
// These two open whether or not a sub-project database is open.
void TProjectForm::DatabaseOptionsClick() { DBForm->ShowModal(); }
void TProjectForm::BitBtn16Click() { GotoForm->ShowModal(); }
void TProjectForm::AdvancedOptionsButtonClick() {}

void TProjectForm::ExitButtonClick() { Close(); }
