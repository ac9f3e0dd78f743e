// An error inside an object stops the pre-generation run: the object is put
// back as it was before the run reached it, also what was committed before
// each message on the way, and the status list says the run stopped and why.
// The write error is injected by a trigger on the sub-project database.
#include "support/sub_project_checks.h"
#include "window_fixture.h"

namespace vt::test {
namespace {

using PreGenerationStopTest = GenerationWindowTest;

// Every object gets ErrorValue, announced (and committed) before its OnError
// event is inserted; that insertion fails for the first object the run takes.
TEST_F(PreGenerationStopTest, AWriteErrorInsideAnObjectPutsItBackAndStopsTheRun) {
    Exec("create trigger FailingDisk before insert on Events "
         "begin select raise(abort, 'disk I/O error (injected)'); end");
    const std::vector<std::string> before = RecordsOf(ProjectForm->SubProjectDatabase);
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });

    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("ErrorValue"), std::string::npos) << messages.front();
    EXPECT_NE(messages.back().find("disk I/O error (injected)"), std::string::npos) << messages.back();
    const std::vector<std::string> status = form().PreGenStatusListBox.Items.Items();
    ASSERT_FALSE(status.empty());
    // The failed post names the record whose changes were not saved.
    EXPECT_EQ(status.back(), "... Pre-Generation stopped: The changes to 'OnError' were not saved: disk I/O error (injected)");
    EXPECT_EQ(RecordsOf(ProjectForm->SubProjectDatabase), before);
    EXPECT_TRUE(form().PreGenerateButton.Enabled());
}

// When the object cannot be put back either, what the run committed for it
// stays: each member it inserted is counted by the object's counter.
TEST_F(PreGenerationStopTest, AnObjectThatCannotBePutBackKeepsItsMembersCounted) {
    Exec("create trigger FailingDisk before insert on Events "
         "begin select raise(abort, 'disk I/O error (injected)'); end");
    // Not a constraint (whose rows a put-back leaves out): an error that stops it whole.
    Exec("create trigger StuckProperties before delete on Properties begin select no_such_function(); end");
    sqlite3* db = ProjectForm->SubProjectDatabase.Handle();
    ASSERT_EQ(CountersOff(db), std::set<std::string>{});
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    form().SelectObjectsListBox.SelectAll();
    Act([&] { form().PreGenerateButtonClick(); });

    const std::vector<std::string> status = form().PreGenStatusListBox.Items.Items();
    ASSERT_FALSE(status.empty());
    EXPECT_NE(status.back().find("(the object could not be put back: "), std::string::npos) << status.back();
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
}

}  // namespace
}  // namespace vt::test
