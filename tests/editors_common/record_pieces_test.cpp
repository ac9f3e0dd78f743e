// The record-editor pieces over a small in-memory database: the list kept
// aligned with a filtered table, create and delete with counters and child
// rows (all or nothing), and the rename carried into texts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "editors/common/counts.h"
#include "editors/common/record_commands.h"
#include "editors/common/record_editor_form.h"
#include "editors/common/record_list.h"
#include "editors/common/rename.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "support/scratch_dir.h"
#include "support/storage_messages.h"

namespace vt::editors {
namespace {

// Owners with a counter, their members, and the members' parameters.
class RecordPiecesTest : public ::testing::Test {
protected:
    // Two owners: Gears (counter 3) owns Alpha (key 1), Beta (key 3) and a second Alpha (key 4);
    // Other (counter 1) owns key 2. Params holds two rows for Beta, one for the first Alpha and
    // one for Other's member.
    void SetUp() override {
        data::Aliases::Set("PiecesAlias", scratch.Path(""));
        // The alias points at the scratch folder, and db opens the database file created here.
        std::ofstream(scratch.Path(data::kDatabaseFileName));  // an empty database file
        db.Open();
        db.ExecSQL(
            "create table Owners (Owner_Index INTEGER PRIMARY KEY AUTOINCREMENT,"
            " Owner_Name VARCHAR(255) NOT NULL DEFAULT '', Num_Members INTEGER);"
            "create table Members (Member_Index INTEGER PRIMARY KEY AUTOINCREMENT, Owner_Index INTEGER,"
            " Member_Name VARCHAR(255) NOT NULL DEFAULT '', Member_Desc TEXT NOT NULL DEFAULT '');"
            "create table Params (Param_Index INTEGER PRIMARY KEY AUTOINCREMENT, Owner_Index INTEGER,"
            " Member_Index INTEGER);"
            "insert into Owners (Owner_Name, Num_Members) values ('Gears', 3), ('Other', 1);"
            "insert into Members (Owner_Index, Member_Name) values (1, 'Alpha'), (2, 'Other'), (1, 'Beta'),"
            " (1, 'Alpha');"
            "insert into Params (Owner_Index, Member_Index) values (1, 3), (1, 3), (1, 1), (2, 2);");
        owners.Open();
        // With this filter, members shows only Gears' three members; the tests expect them in key
        // order, so RecNo 1, 2 and 3 are keys 1, 3 and 4.
        members.Filter = "Owner_Index=1";
        members.Filtered = true;
        // New rows belong to Gears and are named NewMember, which AppendRecord's test reads back.
        members.OnNewRecord = [](data::DataSet& t) {
            t.FieldByName("Owner_Index").SetAsInteger(1);
            t.FieldByName("Member_Name").SetAsString("NewMember");
        };
        members.Open();
        // A click on the list moves members to the selected entry, as an editor's list box does.
        list.OnClick = [this] { list_.MoveToSelection(); };
    }
    void TearDown() override { data::Aliases::Clear(); }

    std::string CurrentName() { return members.FieldByName("Member_Name").AsString(); }
    // Returns the first column of the query's first row, such as a count(*).
    std::int64_t Count(const std::string& sql) {
        data::Query query(&db);
        query.AddSQL(sql);
        query.Open();
        return query.FieldAt(0).AsInteger();
    }
    // Reads the counter of owners' current row, which is Gears, the first row.
    std::int64_t Counter() { return owners.FieldByName("Num_Members").AsInteger(); }

    test::ScratchDir scratch;
    data::Database db{"PiecesDatabase", "PiecesAlias"};
    data::Table owners{&db, "Owners"};
    data::Table members{&db, "Members"};
    data::Query temp{&db};
    ui::Form form{"PiecesForm"};
    ui::ListBox list{&form, "SelectListBox"};
    // Ties the list box to members: each entry is a Member_Name, and the record is found again by
    // Member_Index.
    RecordList list_{members, list, temp, "Member_Index", "Member_Name"};
    // The counter is Num_Members of owners' current row, raised or lowered by the record commands.
    ParentCounter counter{&owners, "Num_Members"};
};

TEST_F(RecordPiecesTest, ListFollowsTheFilteredTableAndKeepsTheCurrentRecord) {
    list_.Refill();
    EXPECT_EQ(list.Items.Items(), (std::vector<std::string>{"Alpha", "Beta", "Alpha"}));
    EXPECT_EQ(list.ItemIndex(), 0);
    for (int i : {2, 1, 0}) {
        list.SetItemIndex(i);
        list.Click();
        // Entry i is record i + 1, since RecNo counts from 1.
        EXPECT_EQ(members.RecNo(), i + 1);
    }
    // Moves to the second Alpha (key 4); since both Alphas share a name, only the key can pick
    // entry 2 over entry 0.
    members.MoveBy(2);
    list_.Refill();
    EXPECT_EQ(list.ItemIndex(), 2);  // reselected by key, not by name
    EXPECT_EQ(members.FieldByName("Member_Index").AsInteger(), 4);
}

// Another program holds the write lock longer than a post waits: the person
// clicked "Beta" with "Alpha" edited, and must stay on "Alpha" to retry or cancel.
TEST_F(RecordPiecesTest, AFailedPostKeepsTheListOnTheRecordWithItsChangesPending) {
    list_.Refill();
    members.Edit();
    members.FieldByName("Member_Name").SetAsString("Alpha, typed");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(scratch.Path(data::kDatabaseFileName).c_str(), &other), SQLITE_OK);
    // The other connection takes the write lock, and the 50 ms busy timeout makes the post that
    // each click tries fail quickly.
    ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db.Handle(), 50);
    // Each click first posts the pending edit; when that fails, the list, the record, its edit
    // state and its typed name all stay as they were, whichever entry was clicked.
    for (const int clicked : {1, 2}) {
        list.SetItemIndex(clicked);
        std::string error;
        try {
            list.Click();
        } catch (const data::DatabaseError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, "The changes to 'Alpha' were not saved: " + test::BusyDatabase(scratch.Path()));
        EXPECT_EQ(list.ItemIndex(), 0);
        EXPECT_EQ(members.RecNo(), 1);
        EXPECT_EQ(members.State(), data::DataSetState::Edit);
        EXPECT_EQ(CurrentName(), "Alpha, typed");
    }
    // Once the lock is freed, the same click posts the typed name under key 1 and then moves to
    // Beta.
    sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    list.SetItemIndex(1);
    list.Click();
    EXPECT_EQ(CurrentName(), "Beta");
    EXPECT_EQ(Count("select count(*) from Members where Member_Name = 'Alpha, typed' and Member_Index = 1"), 1);
}

TEST_F(RecordPiecesTest, SelectNamePicksTheFirstEqualEntryAndIsEmptied) {
    // Starts on the last record, the second Alpha, so the name "Alpha" must choose the first equal
    // entry (0) and not the current one (2).
    members.Last();
    for (const auto& [name, expected] : std::vector<std::pair<std::string, int>>{{"Alpha", 0}, {"Beta", 1},
                                                                                   {"Other", 1}, {"", 1}}) {
        std::string selectName = name;
        // "Other" is not in the filtered list, and "" names nothing: both keep entry 1, the Beta
        // the round before selected. Every round empties the name.
        list_.Refill(selectName);
        EXPECT_EQ(list.ItemIndex(), expected) << name;
        EXPECT_EQ(selectName, "");
    }
}

TEST_F(RecordPiecesTest, PreviousAndNextStopAtTheEnds) {
    list_.Refill();
    list_.SelectPrevious();
    EXPECT_EQ(list.ItemIndex(), 0);
    // From entry 0, four steps forward stop at entry 2, the last of three, and the table follows
    // to record 3.
    for (int i = 0; i < 4; ++i) list_.SelectNext();
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(members.RecNo(), 3);
}

TEST_F(RecordPiecesTest, ClosedTableGivesAnEmptyListAndNoMove) {
    members.Close();
    list_.Refill();
    EXPECT_TRUE(list.Items.Empty());
    EXPECT_FALSE(list_.MoveToSelection());
}

TEST_F(RecordPiecesTest, AppendRaisesTheCounter) {
    AppendRecord(members, counter);
    EXPECT_EQ(CurrentName(), "NewMember");
    // The counter goes from 3 to 4 in the dataset and in the stored row.
    EXPECT_EQ(Counter(), 4);
    EXPECT_EQ(Count("select Num_Members from Owners where Owner_Index=1"), 4);
}

TEST_F(RecordPiecesTest, DeleteTakesChildRowsAndLowersTheCounter) {
    members.MoveBy(1);  // Beta, Member_Index 3
    // Params rows are deleted where both Owner_Index and Member_Index equal Beta's (1 and 3): two
    // of the four rows go, and the counter drops from 3 to 2.
    DeleteRecord(members, {{"Params"}, {"Owner_Index", "Member_Index"}}, counter);
    EXPECT_EQ(Count("select count(*) from Members where Member_Index=3"), 0);
    EXPECT_EQ(Count("select count(*) from Params where Member_Index=3"), 0);
    EXPECT_EQ(Count("select count(*) from Params"), 2);
    EXPECT_EQ(Counter(), 2);
}

TEST_F(RecordPiecesTest, AFailingDeleteChangesNothing) {
    members.MoveBy(1);
    // The missing table makes the delete fail after Params was named first; every count, the
    // dataset's rows and the counter stay as they were, and no transaction stays open.
    EXPECT_THROW(DeleteRecord(members, {{"Params", "NoSuchTable"}, {"Owner_Index", "Member_Index"}}, counter),
                 data::DatabaseError);
    EXPECT_EQ(Count("select count(*) from Params"), 4);
    EXPECT_EQ(Count("select count(*) from Members"), 4);
    EXPECT_EQ(members.RecordCount(), 3);
    EXPECT_EQ(Counter(), 3);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(RecordPiecesTest, AFailingCounterUndoesTheDelete) {
    // A counter on a column Owners lacks: the delete of the current Alpha fails and is undone, in
    // the file and in the dataset.
    const ParentCounter broken{&owners, "No_Such_Counter"};
    EXPECT_THROW(DeleteRecord(members, {}, broken), data::DatabaseError);
    EXPECT_EQ(Count("select count(*) from Members"), 4);
    EXPECT_EQ(members.RecordCount(), 3);
    EXPECT_EQ(CurrentName(), "Alpha");
}

// Counters another program stored out of range or as no number: a create
// (+1) or delete (-1) that would move one is refused with a sentence naming
// the field and the owner, and changes nothing; a whole number in range,
// null among them, moves as before. The label shows the counter as stored.
TEST_F(RecordPiecesTest, ACounterThatIsNoCountOrCannotMoveRefusesTheCommandByName) {
    const std::string field = "The field Num_Members of 'Gears' holds ";
    const std::string noCount = ", which is not a count: correct it before adding or deleting what it counts.";
    // Each case stores a counter as an SQL literal, then appends (+1) or deletes (-1). For
    // example, null counts as 0, is stored as 1 after an append, and shows "0 Members"; 1 shows
    // the singular "1 Member" and becomes 0 after a delete. The largest 64-bit value cannot be
    // raised, but one less can be.
    const struct {
        const char* stored;  // as SQL
        int delta;
        std::string refusal;  // "" when the command goes through
        const char* storedAfter;
        const char* label;
    } cases[] = {
        {"9223372036854775807", +1, field + "9223372036854775807, which cannot be raised: correct it before adding "
                                            "what it counts.", "9223372036854775807", "9223372036854775807 Members"},
        {"-9223372036854775807 - 1", -1, field + "-9223372036854775808, which cannot be lowered: correct it before "
                                                 "deleting what it counts.", "-9223372036854775808",
         "-9223372036854775808 Members"},
        {"1e20", +1, field + "'1.0e+20'" + noCount, "1.0e+20", "1.0e+20 Members"},
        {"'lots'", +1, field + "'lots'" + noCount, "'lots'", "lots Members"},
        {"'3 or so'", -1, field + "'3 or so'" + noCount, "'3 or so'", "3 or so Members"},
        {"2.5", -1, field + "'2.5'" + noCount, "2.5", "2.5 Members"},
        {"x'31'", +1, field + "'1'" + noCount, "X'31'", "1 Members"},
        {"9223372036854775806", +1, "", "9223372036854775807", "9223372036854775806 Members"},
        {"null", +1, "", "1", "0 Members"},
        {"1", -1, "", "0", "1 Member"},
        {"-1", -1, "", "-2", "-1 Members"},
    };
    auto stored = [this] {
        data::Query query(&db);
        // quote() tells text, real, integer and blob apart, so 'lots', 1.0e+20 and X'31' show how
        // the counter is stored.
        query.AddSQL("select quote(Num_Members) from Owners where Owner_Index=1");
        query.Open();
        return query.FieldAt(0).AsString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The counter is set straight in the file; both tables are refreshed and the first member
        // made current, so a delete removes Alpha.
        db.ExecSQL(std::string("update Owners set Num_Members=") + c.stored + " where Owner_Index=1");
        owners.Refresh();
        members.Refresh();
        members.First();
        const std::int64_t rows = Count("select count(*) from Members");
        // The label is built from the counter as stored, before the command: the singular text for
        // exactly 1, otherwise the value followed by " Members".
        EXPECT_EQ(CounterText(owners.FieldByName("Num_Members"), "1 Member", " Members"), c.label);
        try {
            // A command that goes through moves the member rows by delta; a refused one throws the
            // expected sentence, keeps the rows and does not leave owners in edit.
            c.delta > 0 ? AppendRecord(members, counter) : DeleteRecord(members, {}, counter);
            EXPECT_EQ(c.refusal, "");
            EXPECT_EQ(Count("select count(*) from Members"), rows + c.delta);
        } catch (const data::DatabaseError& e) {
            EXPECT_EQ(e.what(), c.refusal);
            EXPECT_EQ(Count("select count(*) from Members"), rows);
            EXPECT_FALSE(owners.Editing());
        }
        EXPECT_EQ(stored(), c.storedAfter);
        EXPECT_FALSE(db.InTransaction());
    }
}

// A walk's editor whose showing fails, or whose hide cannot store what the
// walk left in its table, is hidden all the same, the change dropped, and
// the error goes on.
TEST_F(RecordPiecesTest, AWalksEditorHidesWhateverFails) {
    ui::Form editor("WalkedForm");
    // Hiding posts what the walk left pending, so a failing post makes the hide fail.
    editor.OnHide = [this] { members.PostIfEditing(); };
    editor.OnShow = [] { throw data::DatabaseError("not shown"); };
    // The show throws, yet WhileShown still hides the editor and passes the error on.
    EXPECT_THROW(WhileShown(editor, members, [] {}), data::DatabaseError);
    EXPECT_FALSE(editor.Showing());

    editor.OnShow = nullptr;
    // Leaves an edit pending, then adds a trigger that aborts any update of Members, so the post
    // made on hide fails.
    const auto leaveUnstorable = [this] {
        members.Edit();
        members.FieldByName("Member_Desc").SetAsString("Unstored");
        db.ExecSQL("create trigger Refuse before update on Members begin select raise(abort, 'refused'); end");
    };
    EXPECT_THROW(WhileShown(editor, members, leaveUnstorable), data::DatabaseError);
    EXPECT_FALSE(editor.Showing());
    // The failed edit is dropped: members is not in edit, and the description was never stored.
    EXPECT_FALSE(members.Editing());
    EXPECT_EQ(Count("select count(*) from Members where Member_Desc='Unstored'"), 0);
}

TEST_F(RecordPiecesTest, RenameIsCarriedOnlyWhenEditedAndChanged) {
    struct Case {
        bool edit;
        std::string newName;
        bool carried;
        std::string description;
    };
    // "Gamma" is carried into the description, every "Alpha" there replaced, even inside a word
    // ("gammaAlpha" becomes "gammaGamma") and before an "s". Renaming to the same name, or not
    // editing at all, carries nothing.
    const std::vector<Case> cases = {
        {true, "Gamma", true, "Gamma, gammaGamma: Gammas"},
        {true, "Alpha", false, "Alpha, gammaAlpha: Alphas"},
        {false, "", false, "Alpha, gammaAlpha: Alphas"},
    };
    for (const Case& c : cases) {
        // Each case first restores the name Alpha and the description, and posts them.
        members.First();
        members.Edit();
        members.FieldByName("Member_Name").SetAsString("Alpha");
        members.FieldByName("Member_Desc").SetAsString("Alpha, gammaAlpha: Alphas");
        members.Post();
        if (c.edit) {
            members.Edit();
            members.FieldByName("Member_Name").SetAsString(c.newName);
        }
        EXPECT_EQ(CarryRename(members, "Member_Name", "Alpha", {"Member_Desc"}), c.carried) << c.newName;
        // After Cancel, the description is checked: it holds the carried text only when the rename
        // was carried.
        members.Cancel();
        EXPECT_EQ(members.FieldByName("Member_Desc").AsString(), c.description) << c.newName;
    }
}

}  // namespace
}  // namespace vt::editors
