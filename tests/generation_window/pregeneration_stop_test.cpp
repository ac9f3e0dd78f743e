// An error inside an object stops the pre-generation run: the object is put
// back as it was before the run reached it, also what was committed before
// each message on the way, and the status list says the run stopped and why.
// The write error is injected by a trigger on the sub-project database.
#include <sqlite3.h>

#include <ostream>

#include "support/each_line.h"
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

// Another program adds a property to the object the run works on and raises
// its counter while the run tells of the object's first insertion, which it
// committed before telling. The run's next raise of that counter is refused
// and stops it: the put-back removes what the run inserted and moves the
// counter back by the run's own amount, so the other program's property
// stays, counted.
TEST_F(PreGenerationStopTest, APutBackKeepsWhatAnotherProgramWroteBetweenTheRunsCommits) {
    sqlite3* db = ProjectForm->SubProjectDatabase.Handle();
    const std::string object = QueryColumn(ProjectForm->SubProjectDatabase,
                                           "select Object_Index from Objects where Object_Name='TZStream'")
                                   .at(0);
    const auto field = [&](const std::string& sql) { return ColumnOf(db, sql + object).at(0); };
    const std::string counted = "select ifnull(Num_Properties, 0) from Objects where Object_Index=";
    const std::string rows = "select count(*) from Properties where Object_Index=";
    const std::string before = field(counted);
    ASSERT_EQ(field(rows), before);

    sqlite3* other = nullptr;
    const std::string file = ProjectForm->SubProjectDatabase.Path() + "/" + data::kDatabaseFileName;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 5000);
    int written = 0;
    EachLine notices([&](const std::string& line) {
        if (written > 0 || line.rfind("message: Adding ", 0) != 0) return;
        written = 1;
        const std::string sql = "begin immediate; insert into Properties (Object_Index, Property_Name) values (" +
                                object + ", 'TheirProperty'); update Objects set Num_Properties = Num_Properties + 1"
                                         " where Object_Index=" + object + "; commit";
        if (sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) written = 2;
    });
    std::ostream echo(&notices);
    front.SetEcho(&echo);
    AnswerAsCarefulAuthor();
    form().PreGenAllButtonClick();
    Select({"TZStream"});
    Act([&] { form().PreGenerateButtonClick(); });
    front.SetEcho(nullptr);
    sqlite3_close(other);

    ASSERT_EQ(written, 2) << sqlite3_errmsg(db);
    const std::vector<std::string> status = form().PreGenStatusListBox.Items.Items();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(),
              "... Pre-Generation stopped: The record 'TZStream' was changed or removed by another program: "
              "the changes were not saved");
    EXPECT_EQ(CountersOff(db), std::set<std::string>{});
    EXPECT_EQ(field(counted), std::to_string(std::stoi(before) + 1));
    EXPECT_EQ(ColumnOf(db, "select Property_Name from Properties where Property_Name in ('TheirProperty', "
                           "'ErrorValue', 'Size') and Object_Index=" + object),
              std::vector<std::string>{"TheirProperty"});
    EXPECT_EQ(ColumnOf(db, "select count(*) from Events where Event_Name='OnError' and Object_Index=" + object),
              std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace vt::test
