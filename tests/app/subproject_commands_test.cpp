// Choosing, creating and deleting sub-projects in the main window, with the
// switch of the sub-project database and its failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/project_form.h"
#include "support/app_fixture.h"

namespace vt::test {
namespace {

// Each helper reads the window's current state, so a test compares values taken before and after a
// step.
class SubProjectCommandsTest : public AppFixture {
protected:
    TProjectForm& form() { return *ProjectForm; }
    void Choose(int entry) { form().SelectListBox.UserClickItem(entry); }
    std::string CurrentName() { return form().SubProjectsTable.FieldByName("SubProject_Name").AsString(); }
    // rfind(prefix, 0) == 0 keeps only messages that begin with the switch-failure prefix.
    std::vector<std::string> SwitchFailures() const {
        std::vector<std::string> failures;
        for (const std::string& message : Messages()) {
            if (message.rfind("Error: Could not set the database to SubProject:", 0) == 0) failures.push_back(message);
        }
        return failures;
    }
    // Counts the modal showings recorded for the window of that name.
    int ModalShowings(const std::string& name) const { return static_cast<int>(front.ModalCaptions(name).size()); }
};

// A failed switch keeps the previous sub-project's tables open; the windows
// over them stay closed until a switch succeeds, so nothing edits or
// generates those records under the chosen sub-project's name.
TEST_F(SubProjectCommandsTest, AFailedSwitchKeepsTheTablesAndClosesTheEditors) {
    // Choosing ZLib opens its database first. Removing ZLibExtras' folder then makes the next
    // choice fail.
    Choose(0);
    std::filesystem::remove_all(SubProjectDir("ZLibExtras"));
    Choose(1);
    EXPECT_EQ(SwitchFailures(), std::vector<std::string>{"Error: Could not set the database to SubProject: 'ZLibExtras'"});
    // The connection stays on ZLib, yet the caption already names ZLibExtras.
    EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLib"));
    EXPECT_EQ(form().Caption(), "Veltrane v1.5   [Editting Sub-Project: 'ZLibExtras']");
    for (ui::Button* button : {&form().ObjectsButton, &form().GenerateButton, &form().GlossaryButton,
                               &form().ExamplesButton, &form().GlobalSearchReplaceButton}) {
        EXPECT_FALSE(button->Enabled()) << button->Name();
        // Click, unlike a person's click, is not refused by the disabled state. It is called here
        // to show that the handlers themselves open nothing.
        button->Click();
    }
    // A double-click, which otherwise opens CodeGenerationForm, opens nothing either.
    form().SelectListBox.UserDblClickItem(1);
    for (const char* window : {"ObjectsForm", "CodeGenerationForm", "GlossaryForm", "ExampleForm",
                               "GlobalSearchReplaceForm"}) {
        EXPECT_EQ(ModalShowings(window), 0) << window;
    }
    // A successful switch enables the editors again.
    Choose(0);
    EXPECT_TRUE(form().ObjectsButton.Enabled());
    form().ObjectsButton.Click();
    EXPECT_EQ(ModalShowings("ObjectsForm"), 1);
}

// A name that would lead into a nested folder or out of Database_Directory
// opens no database there, even where a usable one lies, and the message
// says why.
TEST_F(SubProjectCommandsTest, ANameThatIsNoPlainFolderNameOpensNoDatabase) {
    // Each name gets a folder with a copy of ZLib's database file. "a/b" is nested, ".." lies
    // outside, and "x\x01y" holds a control character, so a usable database is found wherever the
    // name points.
    const std::string file = data::kDatabaseFileName;
    for (const std::string name : {"a/b", "..", "x\x01y"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path target = std::filesystem::path(layout.databasesDir) / name;
        std::filesystem::create_directories(target);
        std::filesystem::copy_file(SubProjectDir("ZLib") + "/" + file, target / file,
                                   std::filesystem::copy_options::overwrite_existing);
        // The record is renamed and posted from outside the list, so the list entry and the stored
        // name differ.
        Choose(1);
        form().SubProjectsTable.Edit();
        form().SubProjectsTable.FieldByName("SubProject_Name").SetAsString(name);
        form().SubProjectsTable.Post();
        Choose(0);
        // Counted after Choose(0), so only the failure from the following Choose(1) is measured.
        const std::size_t failures = SwitchFailures().size();

        Choose(1);

        ASSERT_EQ(SwitchFailures().size(), failures + 1);
        EXPECT_EQ(SwitchFailures().back(),
                  "Error: Could not set the database to SubProject: '" + name +
                      "'\nIts name is not a plain folder name: it may not hold \"/\", \"\\\" or a control "
                      "character, nor be \"..\".");
        // Choose(0) had opened ZLib, and the refused name leaves that connection in place.
        EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLib"));
        EXPECT_FALSE(form().ObjectsButton.Enabled());
    }
}

// Escape in the sub-project view would open ObjectsForm. After a failed switch it shows nothing
// and does not end the program.
TEST_F(SubProjectCommandsTest, EscapeAfterAFailedSwitchKeepsTheProgramRunning) {
    Choose(0);
    std::filesystem::remove_all(SubProjectDir("ZLibExtras"));
    Choose(1);
    form().ExitButton.SetFocus();
    form().UserKey(ui::Key::Escape);
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(form().Showing());
    EXPECT_TRUE(ModalForms().empty());
}

// Creating from ZLibExtras appends "New SubProject" as entry 2, selects it and puts the focus on
// the name edit. OldName holds the new name for a later rename.
TEST_F(SubProjectCommandsTest, CreateAppendsAndSelectsTheNewRecord) {
    Choose(1);
    form().CreateButton.UserClick();
    EXPECT_EQ(form().SelectListBox.Items.Items(), (std::vector<std::string>{"ZLib", "ZLibExtras", "New SubProject"}));
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 2);
    EXPECT_EQ(CurrentName(), "New SubProject");
    EXPECT_FALSE(form().ProjectMode);
    EXPECT_EQ(form().ActiveControl(), &form().ProjectNameEdit);
    EXPECT_EQ(form().OldName, "New SubProject");
    EXPECT_TRUE(form().DeleteButton.Enabled());
    // It has no database directory: both choices of it report the failure,
    // and the previous sub-project's tables stay open.
    EXPECT_EQ(SwitchFailures().size(), 2u);
    // The earlier successful switch to ZLibExtras is what stays open.
    EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLibExtras"));
    EXPECT_FALSE(form().ObjectsButton.Enabled());
}

// With an older record still named "New SubProject", the name typed after a
// create goes to the record just appended.
TEST_F(SubProjectCommandsTest, CreateSelectsTheRecordJustAppendedNotAnOlderNamesake) {
    // Two creates: after the second, entry 3 is the newest record and entry 2 still carries the
    // default name.
    Choose(0);
    form().CreateButton.UserClick();
    form().CreateButton.UserClick();
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 3);
    form().ProjectNameEdit.UserType("Second");
    form().ExitButton.SetFocus();  // leaves the name edit
    // Posts the typed name so the table walk below reads stored values.
    form().SubProjectsTable.PostIfEditing();
    std::vector<std::string> names;
    for (form().SubProjectsTable.First(); !form().SubProjectsTable.Eof(); form().SubProjectsTable.Next()) {
        names.push_back(CurrentName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ZLib", "ZLibExtras", "New SubProject", "Second"}));
}

// AnswerNo answers the delete question before the click, so the list keeps both entries and no
// note is shown.
TEST_F(SubProjectCommandsTest, DeleteAsksWithTheListEntryAndNoChangesNothing) {
    Choose(1);
    AnswerNo();
    form().DeleteButton.UserClick();
    EXPECT_EQ(Questions(), std::vector<std::string>{"Really delete 'ZLibExtras' SubProject?"});
    EXPECT_EQ(form().SelectListBox.Items.Count(), 2);
    EXPECT_TRUE(Messages().empty());
}

// The renamed name is not in the question or the list entry yet, since the sub-project record is
// not posted.
TEST_F(SubProjectCommandsTest, DeleteQuotesTheListEntryAfterARename) {
    Choose(1);
    form().ProjectNameEdit.UserType("Archives");
    form().ExitButton.SetFocus();
    AnswerNo();
    form().DeleteButton.UserClick();
    EXPECT_EQ(Questions(), std::vector<std::string>{"Really delete 'ZLibExtras' SubProject?"});
    EXPECT_EQ(form().SelectListBox.Items[1], "ZLibExtras");
}

// After the delete, the first entry is chosen and its database opened. The note names
// databasesDir, and the deleted sub-project's folder stays on disk.
TEST_F(SubProjectCommandsTest, DeleteRemovesTheRecordKeepsItsDirectoryAndChoosesTheFirst) {
    Choose(1);
    AnswerYes();
    form().DeleteButton.UserClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "This will not delete or empty the relevant Database files for this SubProject.\n"
                              "You must manually remove them from:\n" + layout.databasesDir});
    EXPECT_EQ(form().SelectListBox.Items.Items(), std::vector<std::string>{"ZLib"});
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(CurrentName(), "ZLib");
    EXPECT_EQ(form().SubProjectDatabase.Path(), SubProjectDir("ZLib"));
    EXPECT_TRUE(std::filesystem::exists(SubProjectDir("ZLibExtras")));
}

// The first delete chooses the first entry again, so the second click deletes the remaining one.
TEST_F(SubProjectCommandsTest, DeletingTheLastSubProjectLeavesAnEmptySubProjectView) {
    Choose(0);
    for (int i = 0; i < 2; ++i) {
        AnswerYes();
        form().DeleteButton.UserClick();
    }
    EXPECT_TRUE(form().SelectListBox.Items.Empty());
    EXPECT_FALSE(form().ProjectMode);
    EXPECT_EQ(form().Caption(), "Veltrane v1.5   [Editting Sub-Project: '']");
    EXPECT_EQ(form().SubProjectsCountLabel.Caption(), "0 Objects");
    EXPECT_FALSE(form().ObjectsButton.Enabled());

    // With no sub-project, these do nothing.
    front.ClearLog();
    // With an empty list, each of these three leaves the log empty and the selection at -1.
    form().SubProjectsButton.UserClick();
    form().SelectListBoxClick();
    form().DeleteButton.UserClick();
    EXPECT_TRUE(front.Log().empty());
    EXPECT_EQ(form().SelectListBox.ItemIndex(), -1);

    // Creating works again.
    form().CreateButton.UserClick();
    // Create still appends into the empty table and selects it as entry 0.
    EXPECT_EQ(form().SelectListBox.Items.Items(), std::vector<std::string>{"New SubProject"});
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
}

// The handler is called directly, past the button's disabled state, and still asks nothing.
TEST_F(SubProjectCommandsTest, DeleteInTheProjectViewDoesNothing) {
    form().DeleteButtonClick();
    EXPECT_TRUE(front.Log().empty());
    EXPECT_EQ(form().SelectListBox.Items.Count(), 2);
}

}  // namespace
}  // namespace vt::test
