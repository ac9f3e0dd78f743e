// The main window's two views: bindings, captions, enabled states, choosing
// a sub-project, previous/next, the window openers and the Escape key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/project_form.h"
#include "support/app_fixture.h"
#include "support/storage_messages.h"

namespace vt::test {
namespace {

// Choose clicks a list entry as a person would, so it runs the same switch as a real click.
class ViewsTest : public AppFixture {
protected:
    TProjectForm& form() { return *ProjectForm; }
    void Choose(int entry) { form().SelectListBox.UserClickItem(entry); }
};

TEST_F(ViewsTest, AClickInTheProjectViewShowsThatSubProject) {
    Choose(1);
    EXPECT_FALSE(form().ProjectMode);
    EXPECT_EQ(form().Caption(), "Veltrane v1.5   [Editting Sub-Project: 'ZLibExtras']");
    EXPECT_EQ(form().SubProjectsCountLabel.Caption(),
              std::to_string(form().SubProjectsTable.FieldByName("Num_Objects").AsInteger()) + " Objects");
    EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLibExtras"));
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLibExtras");
    EXPECT_EQ(form().VersionEdit.Text(), "0.1");
    EXPECT_EQ(form().OverviewMemo.Text(), "Components for archive formats built on zlib.");
    EXPECT_EQ(form().HDefnsMemo.DataField(), "SubProject_Defns_H");
    EXPECT_EQ(form().DoNotGenerateCheckBox.BoundDataSet(), &form().SubProjectsTable);
    EXPECT_EQ(form().CopyrightMemo.DataField(), "Project_Copyright");
    // The directory combos keep their project fields, disabled.
    EXPECT_EQ(form().DatabaseDirectoryCombo.DataField(), "Database_Directory");
    EXPECT_TRUE(Messages().empty());
}

// Another program holds the project database's write lock longer than a post
// waits: the list stays on the sub-project whose typed changes are pending.
TEST_F(ViewsTest, AFailedPostKeepsTheListOnTheSubProjectWithItsChangesPending) {
    // A post that fails here is reported as a message, not a question. The selection, the Edit
    // state and the typed value all stay on ZLibExtras.
    Choose(1);
    form().VersionEdit.UserType("0.2");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((layout.projectDir + "/" + data::kDatabaseFileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
    // The form's connection gives up after about 50 ms while the other connection holds the lock.
    sqlite3_busy_timeout(form().ProjectDatabase.Handle(), 50);
    Act([&] { Choose(0); });
    EXPECT_EQ(Messages(), std::vector<std::string>{"The changes to 'ZLibExtras' were not saved: " +
                                                   BusyDatabase(layout.projectDir)});
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 1);
    EXPECT_EQ(form().SubProjectsTable.State(), data::DataSetState::Edit);
    EXPECT_EQ(form().SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLibExtras");
    EXPECT_EQ(form().VersionEdit.Text(), "0.2");
    // The lock is released before the retry, so the later Choose(0) posts the pending version.
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Choose(0);
    Choose(1);
    EXPECT_EQ(form().VersionEdit.Text(), "0.2") << "the retry stored the typed version";
}

// The check runs on the initial project view, after switching to the sub-project view and after
// switching back.
TEST_F(ViewsTest, EnabledStatesFollowTheView) {
    std::vector<ui::Control*> subProjectOnly = {
        &form().PrevButton, &form().NextButton, &form().CreateButton, &form().DeleteButton,
        &form().ObjectsButton, &form().GlossaryButton, &form().ExamplesButton, &form().GenerateButton,
        &form().GlobalSearchReplaceButton, &form().DatabaseOptions};
    std::vector<ui::Control*> projectOnly = {
        &form().DatabaseDirectoryCombo, &form().SourceDirectoryCombo, &form().HTMLDirectoryCombo,
        &form().HelpDirectoryCombo, &form().DatabaseDirectoryLabel, &form().HelpDirectoryLabel,
        &form().CopyrightMemo, &form().CopyrightLabel};
    std::vector<ui::Control*> always = {&form().ProjectsButton, &form().SubProjectsButton, &form().ExitButton,
                                        &form().SelectListBox};
    const auto check = [&](bool projectView) {
        for (ui::Control* c : subProjectOnly) EXPECT_EQ(c->Enabled(), !projectView) << c->Name();
        for (ui::Control* c : projectOnly) EXPECT_EQ(c->Enabled(), projectView) << c->Name();
        for (ui::Control* c : always) EXPECT_TRUE(c->Enabled()) << c->Name();
    };
    check(true);
    form().SubProjectsButton.UserClick();
    check(false);
    form().ProjectsButton.UserClick();
    check(true);
}

// The selection is cleared and the controls are rebound to the project. LibFilesMemo loses its
// dataset, so OkMemo shows "".
TEST_F(ViewsTest, TheProjectViewClearsTheSelectionAndBindsTheProject) {
    Choose(1);
    form().ProjectsButton.UserClick();
    EXPECT_TRUE(form().ProjectMode);
    EXPECT_EQ(form().SelectListBox.ItemIndex(), -1);
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLibVCL");
    EXPECT_EQ(form().HDefnsMemo.DataField(), "Project_Defns_H");
    EXPECT_EQ(form().LibFilesMemo.BoundDataSet(), nullptr);
    EXPECT_EQ(form().OkMemo.Text(), "");
    EXPECT_EQ(form().DoNotGenerateCheckBox.DataField(), "Do_Not_Generate");
    // The table stays where it was.
    EXPECT_EQ(form().SubProjectsTable.FieldByName("SubProject_Name").AsString(), "ZLibExtras");
}

// With no entry selected, the sub-project view selects entry 0 and opens it.
TEST_F(ViewsTest, SubProjectViewWithNothingSelectedChoosesTheFirst) {
    form().SubProjectsButton.UserClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(form().Caption(), "Veltrane v1.5   [Editting Sub-Project: 'ZLib']");
}

// Prev at entry 0 and Next at the last entry both leave the selection unchanged. A move that
// succeeds also switches the database.
TEST_F(ViewsTest, PreviousAndNextStopAtTheEnds) {
    Choose(0);
    form().PrevButton.UserClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    form().NextButton.UserClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 1);
    EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLibExtras"));
    form().NextButton.UserClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 1);
    form().PrevButton.UserClick();
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLib");
}

// The double-click first chooses the entry and then opens the generation window.
TEST_F(ViewsTest, ADoubleClickChoosesAndOpensTheGenerationWindow) {
    form().SelectListBox.UserDblClickItem(1);
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLibExtras");
    EXPECT_EQ(ModalForms(), std::vector<std::string>{"CodeGenerationForm"});
}

// The log is cleared before each Click, so ModalForms lists only the window that button opened.
// Click runs the handler even on the hidden buttons, whose UserClick returns false.
TEST_F(ViewsTest, EachButtonOpensItsWindow) {
    Choose(0);
    const std::vector<std::pair<ui::Button*, std::string>> openers = {
        {&form().ObjectsButton, "ObjectsForm"},
        {&form().GenerateButton, "CodeGenerationForm"},
        {&form().GlobalSearchReplaceButton, "GlobalSearchReplaceForm"},
        {&form().GlossaryButton, "GlossaryForm"},
        {&form().ExamplesButton, "ExampleForm"},
        {&form().DatabaseOptions, "DBForm"},
        {&form().BitBtn16, "GotoForm"},
    };
    for (const auto& [button, window] : openers) {
        front.ClearLog();
        button->Click();
        EXPECT_EQ(ModalForms(), std::vector<std::string>{window}) << button->Name();
    }
    // The hidden buttons cannot be pressed by a person.
    EXPECT_FALSE(form().BitBtn16.UserClick());
    EXPECT_FALSE(form().DatabaseOptions.UserClick());
}

// Opening ObjectsForm posts the pending project edit first.
TEST_F(ViewsTest, OpeningAnEditorPostsTheProjectFirst) {
    Choose(0);
    form().ProjectsTable.Edit();
    form().ProjectsTable.FieldByName("Project_Version").SetAsString("2.0");
    form().ObjectsButton.Click();
    EXPECT_FALSE(form().ProjectsTable.Editing());
}

// Switching views leaves the focus on a button, not an edit. Escape then ends the program, closing
// the project table and both connections.
TEST_F(ViewsTest, EscapeInTheProjectViewEndsTheProgram) {
    form().SubProjectsButton.UserClick();
    form().ProjectsButton.UserClick();  // the focus is on a button
    EXPECT_TRUE(form().UserKey(ui::Key::Escape));
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(form().ProjectsTable.Active());
    EXPECT_FALSE(form().SubProjectDatabase.Connected());
    EXPECT_FALSE(form().ProjectDatabase.Connected());
}

// In the sub-project view, Escape opens ObjectsForm instead of ending the program.
TEST_F(ViewsTest, EscapeInTheSubProjectViewEditsObjects) {
    form().SubProjectsButton.UserClick();
    EXPECT_TRUE(form().UserKey(ui::Key::Escape));
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(ModalForms(), std::vector<std::string>{"ObjectsForm"});
}

// The typed version is checked through a separate connection opened by alias, so only a value
// committed by Exit can be read there.
TEST_F(ViewsTest, ExitPostsAndClosesEverything) {
    Choose(0);
    form().VersionEdit.UserType("9.9");
    form().ExitButton.UserClick();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(form().Showing());
    data::Database check("check", "Veltrane_Project");
    check.Open();
    data::Query query(&check);
    query.AddSQL("select SubProject_Version from SubProjects where SubProject_Name='ZLib'");
    query.Open();
    EXPECT_EQ(query.FieldAt(0).AsString(), "9.9");
}

}  // namespace
}  // namespace vt::test
