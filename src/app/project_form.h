// The main window: owns both database connections and the Projects and
// SubProjects tables, edits the project record (project view) and the
// sub-project records (sub-project view), lists and chooses sub-projects and
// opens every other window. Closing it ends the program.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_control.h"

class TProjectForm : public vt::ui::Form {
public:
    // Opens both connections; a connection that cannot be opened throws,
    // which ends start-up.
    TProjectForm();

    // The two connections and the tables every other window reads the
    // current project and sub-project from.
    vt::data::Database ProjectDatabase{"ProjectDatabase", "Veltrane_Project"};
    vt::data::Database SubProjectDatabase{"SubProjectDatabase", "Veltrane_SubProject"};
    vt::data::Table ProjectsTable{&ProjectDatabase, "Projects"};
    vt::data::Table SubProjectsTable{&ProjectDatabase, "SubProjects.DB"};

    // The name edit's text when the focus entered it; the rename compares against it.
    std::string OldName;
    // True while the project view is shown.
    bool ProjectMode = true;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormHide();
    bool FormCloseQuery();
    void UpdateSubProjectsList();
    void SelectListBoxClick();
    void SelectListBoxDblClick();
    void ProjectsButtonClick();
    void SubProjectsButtonClick();
    void PrevButtonClick();
    void NextButtonClick();
    void CreateButtonClick();
    void DeleteButtonClick();
    void ProjectNameEditEnter();
    void ProjectNameEditExit();
    void ObjectsButtonClick();
    void GenerateButtonClick();
    void GlobalSearchReplaceButtonClick();
    void GlossaryButtonClick();
    void ExamplesButtonClick();
    void DatabaseOptionsClick();
    void BitBtn16Click();
    void AdvancedOptionsButtonClick();
    void ExitButtonClick();
    void DatabaseDirectoryComboDblClick();
    void SourceDirectoryComboDblClick();
    void HTMLDirectoryComboDblClick();
    void HelpDirectoryComboDblClick();
    void OverviewMemoDblClick();
    void MainFeaturesMemoDblClick();
    void CoreFunctionalityMemoDblClick();
    void ComponentsMemoDblClick();
    void RegistrationMemoDblClick();
    void MapMemoDblClick();
    void HDefnsMemoDblClick();
    void CPPDefnsMemoDblClick();
    void HFunctionsMemoDblClick();
    void CPPFunctionsMemoDblClick();
    void LibFilesMemoDblClick();
    void OkMemoDblClick();

    // The sub-project list and its buttons.
    vt::ui::Label SubProjectsCountLabel{this, "SubProjectsCountLabel"};
    vt::ui::ListBox SelectListBox{this, "SelectListBox"};
    vt::ui::Button PrevButton{this, "PrevButton"};
    vt::ui::Button NextButton{this, "NextButton"};
    vt::ui::Button CreateButton{this, "CreateButton"};
    vt::ui::Button DeleteButton{this, "DeleteButton"};
    vt::ui::Button ObjectsButton{this, "ObjectsButton"};
    vt::ui::Button GlossaryButton{this, "GlossaryButton"};
    // Created here so that Escape finds the cancel buttons in their order:
    // Edit Objects, Edit Glossary, Exit, Edit Examples.
    vt::ui::Button ExitButton{this, "ExitButton"};
    vt::ui::Button ExamplesButton{this, "ExamplesButton"};
    vt::ui::Button GlobalSearchReplaceButton{this, "GlobalSearchReplaceButton"};
    vt::ui::Button ProjectsButton{this, "ProjectsButton"};
    vt::ui::Button SubProjectsButton{this, "SubProjectsButton"};

    // Name and version, in both views.
    vt::ui::Label ProjectNameLabel{this, "ProjectNameLabel"};
    vt::ui::DBEdit ProjectNameEdit{this, "ProjectNameEdit"};
    vt::ui::Label VersionLabel{this, "VersionLabel"};
    vt::ui::DBEdit VersionEdit{this, "VersionEdit"};

    vt::ui::Button GenerateButton{this, "GenerateButton"};

    vt::ui::PageControl PageControl1{this, "PageControl1"};

    vt::ui::TabSheet MiscSheet{&PageControl1, "MiscSheet"};
    vt::ui::Label LibFilesLabel{&MiscSheet, "LibFilesLabel"};
    vt::ui::DBMemo LibFilesMemo{&MiscSheet, "LibFilesMemo"};
    vt::ui::Label OkLabel{&MiscSheet, "OkLabel"};
    vt::ui::DBMemo OkMemo{&MiscSheet, "OkMemo"};
    vt::ui::Label DatabaseDirectoryLabel{&MiscSheet, "DatabaseDirectoryLabel"};
    vt::ui::DBComboBox DatabaseDirectoryCombo{&MiscSheet, "DatabaseDirectoryCombo"};
    vt::ui::Label SourceDirectoryLabel{&MiscSheet, "SourceDirectoryLabel"};
    vt::ui::DBComboBox SourceDirectoryCombo{&MiscSheet, "SourceDirectoryCombo"};
    vt::ui::Label HTMLDirectoryLabel{&MiscSheet, "HTMLDirectoryLabel"};
    vt::ui::DBComboBox HTMLDirectoryCombo{&MiscSheet, "HTMLDirectoryCombo"};
    vt::ui::Label HelpDirectoryLabel{&MiscSheet, "HelpDirectoryLabel"};
    vt::ui::DBComboBox HelpDirectoryCombo{&MiscSheet, "HelpDirectoryCombo"};

    vt::ui::TabSheet CPPSheet{&PageControl1, "CPPSheet"};
    vt::ui::PageControl CPPPageControl{&CPPSheet, "CPPPageControl"};
    vt::ui::TabSheet HDefnsSheet{&CPPPageControl, "HDefnsSheet"};
    vt::ui::DBMemo HDefnsMemo{&HDefnsSheet, "HDefnsMemo"};
    vt::ui::TabSheet CPPDefnsSheet{&CPPPageControl, "CPPDefnsSheet"};
    vt::ui::DBMemo CPPDefnsMemo{&CPPDefnsSheet, "CPPDefnsMemo"};
    vt::ui::TabSheet HFunctionsSheet{&CPPPageControl, "HFunctionsSheet"};
    vt::ui::DBMemo HFunctionsMemo{&HFunctionsSheet, "HFunctionsMemo"};
    vt::ui::TabSheet CPPFunctionsSheet{&CPPPageControl, "CPPFunctionsSheet"};
    vt::ui::DBMemo CPPFunctionsMemo{&CPPFunctionsSheet, "CPPFunctionsMemo"};

    vt::ui::TabSheet HTMLSheet{&PageControl1, "HTMLSheet"};
    vt::ui::PageControl HTMLPageControl{&HTMLSheet, "HTMLPageControl"};
    vt::ui::TabSheet MapSheet{&HTMLPageControl, "MapSheet"};
    vt::ui::DBMemo MapMemo{&MapSheet, "MapMemo"};
    vt::ui::TabSheet OverviewSheet{&HTMLPageControl, "OverviewSheet"};
    vt::ui::DBMemo OverviewMemo{&OverviewSheet, "OverviewMemo"};
    vt::ui::TabSheet MainFeaturesSheet{&HTMLPageControl, "MainFeaturesSheet"};
    vt::ui::DBMemo MainFeaturesMemo{&MainFeaturesSheet, "MainFeaturesMemo"};
    vt::ui::TabSheet CoreFunctionalitySheet{&HTMLPageControl, "CoreFunctionalitySheet"};
    vt::ui::DBMemo CoreFunctionalityMemo{&CoreFunctionalitySheet, "CoreFunctionalityMemo"};
    vt::ui::TabSheet ComponentsSheet{&HTMLPageControl, "ComponentsSheet"};
    vt::ui::DBMemo ComponentsMemo{&ComponentsSheet, "ComponentsMemo"};
    vt::ui::TabSheet RegistrationSheet{&HTMLPageControl, "RegistrationSheet"};
    vt::ui::DBMemo RegistrationMemo{&RegistrationSheet, "RegistrationMemo"};

    // Never shown; they still take part in the view bindings.
    vt::ui::DBEdit ProjectETAEdit{this, "ProjectETAEdit"};
    vt::ui::DBMemo InfoMemo{this, "InfoMemo"};
    vt::ui::DBMemo DescriptionMemo{this, "DescriptionMemo"};
    vt::ui::Label CopyrightLabel{this, "CopyrightLabel"};
    vt::ui::DBMemo CopyrightMemo{this, "CopyrightMemo"};
    vt::ui::DBCheckBox ReadyForSaleCheckBox{this, "ReadyForSaleCheckBox"};
    vt::ui::DBCheckBox DoNotGenerateCheckBox{this, "DoNotGenerateCheckBox"};
    vt::ui::Button AdvancedOptionsButton{this, "AdvancedOptionsButton"};
    vt::ui::Button DatabaseOptions{this, "DatabaseOptions"};
    vt::ui::Button BitBtn16{this, "BitBtn16"};

private:
    // A control whose field depends on the view: its Projects field, and its
    // SubProjects field ("" for none).
    struct ViewField {
        std::function<void(vt::data::DataSet*, const std::string&)> bind;
        std::string projectField;
        std::string subProjectField;
    };
    template <class C>
    static ViewField ViewFieldOf(C& control, std::string projectField, std::string subProjectField) {
        return {[&control](vt::data::DataSet* table, const std::string& field) { control.Bind(table, field); },
                std::move(projectField), std::move(subProjectField)};
    }

    void BuildLayout();
    void WireHandlers();
    void BindProjectView();
    void BindSubProjectView();
    bool SwitchSubProjectDatabase();
    // Posts the project record before the project view is left; when it
    // cannot be saved, asks whether to drop the typed changes: false, the
    // view staying, when the person keeps them.
    bool LeaveProjectRecord();
    // The list and view after SubProjects was read again, on its current record.
    void RereadSubProjects();
    // Says once per folder that a database opened read-only keeps no changes.
    void TellWhenReadOnly(const vt::data::Database& database);
    bool HasSubProjects() const { return !SelectListBox.Items.Empty(); }
    void ShowOver(vt::ui::Form& form);
    void ShowEditorOver(vt::ui::Form& form);
    void PickDirectory(const std::string& field);
    void ZoomIntoBigMemo(vt::ui::DBMemo& memo, const std::string& caption);
    void ZoomCodeMemo(vt::ui::DBMemo& memo, const std::string& caption);

    // Bound by the view buttons, and bound by every paint.
    std::vector<ViewField> viewFields_;
    std::vector<ViewField> paintFields_;
    // True while the sub-project database holds the tables of the chosen
    // sub-project; false after a failed switch, so that no window edits or
    // generates one sub-project's records under another's name.
    bool subProjectOpen_ = false;
    // The read-only database folders the user has been told about.
    std::set<std::string> readOnlyTold_;
};
