// The main window's text commands: the rename carried into the project's or
// sub-project's texts, the directory pickers and the memo zooms.
#include <gtest/gtest.h>

#include "app/big_memo_form.h"
#include "app/choose_location_form.h"
#include "app/project_form.h"
#include "support/app_fixture.h"

namespace vt::test {
namespace {

class ProjectTextsTest : public AppFixture {
protected:
    // Dereferences the global ProjectForm, so it is only usable while the fixture's application
    // has that window created.
    TProjectForm& form() { return *ProjectForm; }
    // Reads whichever record the table is currently on, as a string.
    std::string Project(const std::string& field) { return form().ProjectsTable.FieldByName(field).AsString(); }
    std::string SubProject(const std::string& field) {
        return form().SubProjectsTable.FieldByName(field).AsString();
    }
    // Edit, set and Post run as one step, so these texts are stored before a rename replaces in
    // them.
    void SetTexts(data::DataSet& table, const std::vector<std::pair<std::string, std::string>>& values) {
        table.Edit();
        for (const auto& [field, value] : values) table.FieldByName(field).SetAsString(value);
        table.Post();
    }
    // A person renames through the name edit: enters it, types, leaves it.
    void Rename(const std::string& name) {
        // Focus leaves the edit for ExitButton, and the tests check the texts only after that
        // step.
        form().ProjectNameEdit.SetFocus();
        form().ProjectNameEdit.UserType(name);
        form().ExitButton.SetFocus();
    }
};

// The demo's Project_Overview begins with the old name and is not set here, so it shows that texts
// left untouched are replaced as well. "ZLibVCLx and zlibvcl" becomes "Zedx and zlibvcl": each
// exact-case occurrence is replaced, even inside a longer word, while the lower-case spelling
// stays.
TEST_F(ProjectTextsTest, RenamingTheProjectReplacesTheOldNameInItsTexts) {
    SetTexts(form().ProjectsTable, {{"Project_ETA", "ZLibVCL soon"},
                                    {"Project_Info", "ZLibVCLx and zlibvcl"},
                                    {"Project_Copyright", "(c) ZLibVCL, ZLibVCL"}});
    Rename("Zed");
    // The rename leaves the project record posted, not in edit.
    EXPECT_FALSE(form().ProjectsTable.Editing());
    EXPECT_EQ(Project("Project_Name"), "Zed");
    EXPECT_EQ(Project("Project_ETA"), "Zed soon");
    EXPECT_EQ(Project("Project_Info"), "Zedx and zlibvcl");  // inside longer words, exact case
    EXPECT_EQ(Project("Project_Overview"), "Zed brings the zlib compression library to C++Builder as components.");
    EXPECT_EQ(Project("Project_Copyright"), "(c) Zed, Zed");
    // The caption is checked after a repaint.
    form().Repaint();
    EXPECT_EQ(form().Caption(), "Veltrane v1.5   [Editting Project: 'Zed']");
}

TEST_F(ProjectTextsTest, RenamingASubProjectReplacesInItsTextsAndTheCopyright) {
    form().SelectListBox.UserClickItem(0);
    SetTexts(form().SubProjectsTable, {{"SubProject_Info", "ZLib info"}, {"SubProject_Components", "ZLib, ZLibx"}});
    SetTexts(form().ProjectsTable, {{"Project_Copyright", "ZLib (c)"}, {"Project_Info", "ZLib"}});
    Rename("Core");
    EXPECT_EQ(SubProject("SubProject_Info"), "Core info");
    EXPECT_EQ(SubProject("SubProject_Components"), "Core, Corex");
    EXPECT_EQ(Project("Project_Copyright"), "Core (c)");
    EXPECT_EQ(Project("Project_Info"), "ZLib");  // the project's own texts stay
    EXPECT_FALSE(form().ProjectsTable.Editing());
    // Only the project table is posted. The sub-project record stays in edit, and the list still
    // shows the old name.
    EXPECT_TRUE(form().SubProjectsTable.Editing());  // posted with its next move
    EXPECT_EQ(form().SelectListBox.Items[0], "ZLib");
}

// Entering and leaving the edit without typing replaces nothing. With Project_Name cleared,
// renaming to "New" sets the name but leaves "abc" as it was, so an empty old name makes no
// replacement.
TEST_F(ProjectTextsTest, AnUnchangedNameOrAnEmptyOldNameChangesNothing) {
    form().ProjectNameEdit.SetFocus();
    form().ExitButton.SetFocus();
    EXPECT_EQ(Project("Project_Overview"), "ZLibVCL brings the zlib compression library to C++Builder as components.");

    SetTexts(form().ProjectsTable, {{"Project_Name", ""}, {"Project_ETA", "abc"}});
    Rename("New");
    EXPECT_EQ(Project("Project_Name"), "New");
    EXPECT_EQ(Project("Project_ETA"), "abc");
}

// Writing a file under chosen/sub creates the folder tree. The handler points the chooser at
// "chosen" and accepts it, and the double-click stores that path and posts it.
TEST_F(ProjectTextsTest, PickingADirectoryStoresTheChosenOneOnOK) {
    dir.WriteFile("chosen/sub/keep.txt", "");
    front.WhenShown("ChooseLocationForm", [&](ui::Form&) {
        ChooseLocationForm->DirectoryListBox1.SetDirectory(dir.Path("chosen"));
        ChooseLocationForm->UseLocationButton.UserClick();
    });
    form().SourceDirectoryCombo.UserDblClick();
    EXPECT_EQ(Project("Source_Directory"), dir.Path("chosen"));
    EXPECT_FALSE(form().ProjectsTable.Editing());
}

// The label shows the field's stored directory when the chooser opens. Cancel leaves the field as
// it was.
TEST_F(ProjectTextsTest, TheChooserStartsFromTheFieldAndCancelChangesNothing) {
    std::string shown;
    front.WhenShown("ChooseLocationForm", [&](ui::Form& chooser) {
        shown = ChooseLocationForm->CurrentLocationLabel.Caption();
        chooser.SetModalResult(ui::ModalResult::Cancel);
    });
    form().DatabaseDirectoryCombo.UserDblClick();
    EXPECT_EQ(shown, layout.databasesDir);
    EXPECT_EQ(Project("Database_Directory"), layout.databasesDir);
}

// The stored path does not exist, so the chooser is accepted unchanged and "/" is stored.
TEST_F(ProjectTextsTest, ADirectoryThatDoesNotExistFallsBackToTheRoot) {
    form().ProjectsTable.Edit();
    form().ProjectsTable.FieldByName("HTML_Directory").SetAsString(dir.Path("no/such/place"));
    form().ProjectsTable.Post();
    front.WhenShown("ChooseLocationForm", ui::ModalResult::OK);
    form().HTMLDirectoryCombo.UserDblClick();
    EXPECT_EQ(Project("HTML_Directory"), "/");
}

// UserDblClick returns false on the disabled combo. Calling the handler directly also opens no
// chooser, so the handler checks the view itself.
TEST_F(ProjectTextsTest, TheDirectoryCombosDoNothingInTheSubProjectView) {
    form().SelectListBox.UserClickItem(0);
    EXPECT_FALSE(form().HelpDirectoryCombo.UserDblClick());
    form().HelpDirectoryComboDblClick();
    EXPECT_TRUE(front.ModalCaptions("ChooseLocationForm").empty());
}

// A person types into the big memo and closes it with `result`.
ui::HeadlessFrontEnd::ModalAct TypeAndClose(const std::string& text, ui::ModalResult result) {
    // Text and result are captured by value, so the handler outlives the caller's arguments.
    return [text, result](ui::Form&) {
        BigMemoForm->Memo.UserType(text);
        (result == ui::ModalResult::OK ? BigMemoForm->ExitButton : BigMemoForm->CancelButton).UserClick();
    };
}

// The zoom window takes the main window's caption. OK writes the text into Project_Overview and
// the memo, and a later Cancel leaves "Kept" in place.
TEST_F(ProjectTextsTest, AZoomedHtmlMemoKeepsItsChangeOnOKAndDropsItOnCancel) {
    form().PageControl1.UserChoosePage(form().HTMLSheet);
    form().HTMLPageControl.UserChoosePage(form().OverviewSheet);
    front.WhenShown("BigMemoForm", TypeAndClose("Kept", ui::ModalResult::OK));
    form().OverviewMemo.UserDblClick();
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"), std::vector<std::string>{form().Caption()});
    EXPECT_EQ(Project("Project_Overview"), "Kept");
    EXPECT_EQ(form().OverviewMemo.Text(), "Kept");

    front.WhenShown("BigMemoForm", TypeAndClose("Dropped", ui::ModalResult::Cancel));
    form().OverviewMemo.UserDblClick();
    EXPECT_EQ(Project("Project_Overview"), "Kept");
    EXPECT_EQ(BigMemoForm->Memo.BoundDataSet(), nullptr);  // no link kept to the caller's record
}

// The version typed before the zoom is stored together with the zoomed text, and the window is
// captioned after the memo's page.
TEST_F(ProjectTextsTest, CodeMemosZoomWithTheirPageCaption) {
    form().SelectListBox.UserClickItem(1);
    form().VersionEdit.UserType("0.2");  // typing not yet posted
    front.WhenShown("BigMemoForm", TypeAndClose("// defns", ui::ModalResult::OK));
    form().HDefnsMemo.SetFocus();
    form().HDefnsMemoDblClick();
    EXPECT_EQ(front.ModalCaptions("BigMemoForm"), std::vector<std::string>{"Defns .H"});
    EXPECT_EQ(SubProject("SubProject_Defns_H"), "// defns");
    EXPECT_EQ(SubProject("SubProject_Version"), "0.2");
}

// In the project view LibFilesMemo has no dataset, so the zoom opens unbound. Typing there is
// refused (UserType returns false) and the memo stays empty.
TEST_F(ProjectTextsTest, MiscellaneousMemosZoomEmptyInTheProjectView) {
    form().ProjectsButton.UserClick();
    bool bound = true;
    front.WhenShown("BigMemoForm", [&](ui::Form& memo) {
        bound = BigMemoForm->Memo.BoundDataSet() != nullptr;
        EXPECT_FALSE(BigMemoForm->Memo.UserType("typed"));
        memo.SetModalResult(ui::ModalResult::OK);
    });
    form().LibFilesMemoDblClick();
    EXPECT_FALSE(bound);
    EXPECT_EQ(BigMemoForm->Memo.Text(), "");
}

}  // namespace
}  // namespace vt::test
