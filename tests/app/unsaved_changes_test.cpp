// The main window's records while another program holds the project
// database's write lock or renumbers its rows: a typed value is either stored
// in the record it was typed into or kept pending and named, when the record
// is left and when the program closes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/project_form.h"
#include "support/app_fixture.h"
#include "support/query_column.h"
#include "support/storage_messages.h"

namespace vt::test {
namespace {

// A second sqlite connection to the same database file acts as the other program.
class UnsavedChangesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // An ASSERT in SetUp stops the test before its body runs if the file cannot be opened.
        ASSERT_EQ(sqlite3_open((layout.projectDir + "/" + data::kDatabaseFileName).c_str(), &other_), SQLITE_OK);
    }
    void TearDown() override {
        // sqlite3_close on a null handle is a no-op, so this also holds when SetUp failed before
        // opening.
        sqlite3_close(other_);
        AppFixture::TearDown();
    }

    TProjectForm& form() { return *ProjectForm; }
    void Choose(int entry) { form().SelectListBox.UserClickItem(entry); }

    // Another program's statements on the project database.
    void Other(const std::string& sql) {
        // No callback is passed, so only the result code is checked, and the failing statement is
        // reported.
        EXPECT_EQ(sqlite3_exec(other_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // The other program takes the write lock and keeps it longer than a post waits.
    void HoldTheWriteLock() {
        // "begin immediate" takes the write lock at once and keeps it until "rollback". A 50 ms
        // busy timeout on the form's connection makes its post give up after about that long.
        Other("begin immediate");
        sqlite3_busy_timeout(form().ProjectDatabase.Handle(), 50);
    }
    // Reads through the form's own connection, so it shows only what was committed there.
    std::vector<std::string> Stored(const std::string& sql) { return QueryColumn(form().ProjectDatabase, sql); }

    sqlite3* other_ = nullptr;
};

// Answering No to the first question keeps both the typed value and the project view. Answering No
// to the close question keeps the program running. Once the lock is released, the next choice
// posts "7.7.7" and switches.
TEST_F(UnsavedChangesTest, AProjectValueThatCouldNotBeSavedIsKeptAndNamedUntilItIsStored) {
    form().VersionEdit.UserType("7.7.7");
    HoldTheWriteLock();
    front.AnswerNextQuestion(false);
    Act([&] { Choose(0); });
    EXPECT_EQ(front.Questions(), std::vector<std::string>{"The changes to 'ZLibVCL' were not saved: " +
                                                          BusyDatabase(layout.projectDir) +
                                                          "\nDrop the typed changes and go on?"});
    EXPECT_TRUE(Messages().empty()) << "the error is named once, in the question";
    EXPECT_TRUE(form().ProjectMode) << "kept, the change keeps the project view";
    EXPECT_EQ(form().SelectListBox.ItemIndex(), -1);
    // Returning to the project view keeps the pending record in edit with its typed text.
    Act([&] { form().ProjectsButton.UserClick(); });
    EXPECT_EQ(form().VersionEdit.Text(), "7.7.7");
    EXPECT_EQ(form().ProjectsTable.State(), data::DataSetState::Edit);

    // Closing names the change; answered No, the program stays with it.
    front.AnswerNextQuestion(false);
    Act([&] { form().ExitButton.UserClick(); });
    EXPECT_EQ(front.Questions().back(), "The changes to 'ZLibVCL' were not saved: " +
                                            BusyDatabase(layout.projectDir) +
                                            "\nExit Veltrane and lose these changes?");
    EXPECT_TRUE(form().Showing());
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(Stored("select Project_Version from Projects"), std::vector<std::string>{"1.0"});

    Other("rollback");
    Choose(0);
    EXPECT_FALSE(form().ProjectMode);
    EXPECT_EQ(Stored("select Project_Version from Projects"), std::vector<std::string>{"7.7.7"});
}

// Yes ends the program without the change. After the lock is released, rowid order shows both
// stored versions unchanged.
TEST_F(UnsavedChangesTest, ClosingWithAChangeThatCannotBeSavedDropsItOnlyWhenThePersonSaysSo) {
    Choose(1);
    form().VersionEdit.UserType("0.2");
    HoldTheWriteLock();
    front.AnswerNextQuestion(true);
    Act([&] { form().ExitButton.UserClick(); });
    EXPECT_EQ(front.Questions(),
              std::vector<std::string>{"The changes to 'ZLibExtras' were not saved: " +
                                       BusyDatabase(layout.projectDir) + "\nExit Veltrane and lose these changes?"});
    EXPECT_TRUE(app->Terminated());
    Other("rollback");
    EXPECT_EQ(Stored("select SubProject_Version from SubProjects order by rowid"),
              (std::vector<std::string>{"1.3.1", "0.1"}));
}

// ZLib and ZLibExtras on row numbers 2 and 3, as after a deleted first
// sub-project; another program's VACUUM renumbers them 1 and 2.
class RenumberedSubProjectsTest : public UnsavedChangesTest {
protected:
    // The rows are moved 2 to 3 first, then 1 to 2, so the second update finds row 2 free. Refresh
    // makes the form read the new row numbers before ZLib is chosen at row 2, and the vacuum then
    // moves its row under the form.
    void SetUp() override {
        UnsavedChangesTest::SetUp();
        Other("update SubProjects set rowid = 3 where rowid = 2; update SubProjects set rowid = 2 where rowid = 1");
        form().SubProjectsTable.Refresh();
        Choose(0);
        ASSERT_EQ(form().ProjectNameEdit.Text(), "ZLib");
        Other("vacuum");
    }
    // Returns one "name version" string per row, in row-number order.
    std::vector<std::string> Versions() {
        return Stored("select SubProject_Name || ' ' || SubProject_Version from SubProjects order by rowid");
    }
    // The stored values; they must stay the same after any edit that is refused.
    const std::vector<std::string> stored_ = {"ZLib 1.3.1", "ZLibExtras 0.1"};
};

// No keeps the edit and the selection, and ZLibExtras' row is not overwritten. Yes reads the
// records again, keeps ZLib selected with "1.3.1", and does not switch. After that re-read, a new
// edit is stored into ZLib.
TEST_F(RenumberedSubProjectsTest, AnEditIsKeptUntilTheListIsReadAgainOnRequest) {
    form().VersionEdit.UserType("1.1");
    front.AnswerNextQuestion(false);
    Act([&] { Choose(1); });
    const std::string question =
        "The record 'ZLib' was changed or removed by another program: the changes were not saved\n"
        "Read the records again and drop the typed changes?";
    EXPECT_EQ(front.Questions(), std::vector<std::string>{question});
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(form().VersionEdit.Text(), "1.1");
    EXPECT_EQ(Versions(), stored_);

    front.AnswerNextQuestion(true);
    Act([&] { Choose(1); });
    EXPECT_EQ(form().SelectListBox.ItemIndex(), 0);
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLib");
    EXPECT_EQ(form().VersionEdit.Text(), "1.3.1");
    EXPECT_EQ(Versions(), stored_);

    form().VersionEdit.UserType("1.1");
    Choose(1);
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLibExtras");
    EXPECT_EQ(Versions(), (std::vector<std::string>{"ZLib 1.1", "ZLibExtras 0.1"}));
    EXPECT_TRUE(Messages().empty());
}

// Leaving the sub-project view with such an edit asks once; Yes reads the
// records again, dropping the edit, and the view switches.
TEST_F(RenumberedSubProjectsTest, LeavingTheViewDropsTheEditAndSwitchesOnlyWhenThePersonSaysSo) {
    // No keeps the sub-project view and the typed value. Yes asks a second time, then drops the
    // edit and switches, showing the project's "1.0" with nothing stored.
    form().VersionEdit.UserType("1.1");
    const std::string question =
        "The record 'ZLib' was changed or removed by another program: the changes were not saved\n"
        "Read the records again and drop the typed changes?";
    front.AnswerNextQuestion(false);
    Act([&] { form().ProjectsButton.UserClick(); });
    EXPECT_EQ(front.Questions(), std::vector<std::string>{question});
    EXPECT_FALSE(form().ProjectMode);
    EXPECT_EQ(form().VersionEdit.Text(), "1.1");

    front.AnswerNextQuestion(true);
    Act([&] { form().ProjectsButton.UserClick(); });
    EXPECT_EQ(front.Questions(), (std::vector<std::string>{question, question}));
    EXPECT_TRUE(form().ProjectMode);
    EXPECT_EQ(form().VersionEdit.Text(), "1.0");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Versions(), stored_);
    Choose(0);
    EXPECT_EQ(form().ProjectNameEdit.Text(), "ZLib");
    EXPECT_EQ(form().VersionEdit.Text(), "1.3.1");
}

// AnswerYes confirms the delete. The record under the stale row number is refused with a note, and
// no row is removed.
TEST_F(RenumberedSubProjectsTest, ADeleteRemovesNothing) {
    AnswerYes();
    Act([&] { form().DeleteButton.UserClick(); });
    EXPECT_EQ(Messages().back(), "The record 'ZLib' was changed or removed by another program: it was not deleted");
    EXPECT_EQ(Versions(), stored_);
}

}  // namespace
}  // namespace vt::test
