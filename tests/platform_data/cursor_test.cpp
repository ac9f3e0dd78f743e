// Cursor and editing semantics of datasets: Bof/Eof, the position after a
// delete, moves that post or drop a pending record, and what data links hear.
#include <gtest/gtest.h>

#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// Every test here starts on row A of three rows A, B, C added in that order, so positions and
// names can be checked outright.
class CursorTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        objects_.Open();
        for (const char* name : {"A", "B", "C"}) AddObject(objects_, name);
        objects_.First();
    }
    std::string Name() { return objects_.FieldByName("Object_Name").AsString(); }

    // Declared in the derived class, this member is built after the base's db_, so the pointer it
    // takes is to a constructed object.
    Table objects_{&db_, "Objects.DB"};
};

TEST_F(CursorTest, BofAndEofFollowTheMoves) {
    EXPECT_TRUE(objects_.Bof());
    EXPECT_FALSE(objects_.Eof());

    objects_.Next();
    EXPECT_FALSE(objects_.Bof());
    objects_.Prior();
    // A Prior on the first row stays there and sets Bof again.
    objects_.Prior();  // on the first row already
    EXPECT_TRUE(objects_.Bof());
    EXPECT_EQ(Name(), "A");

    // From row 1, MoveBy(5) can go only two rows to C; it returns the rows actually moved, sets
    // Eof and stays on C, whose RecNo counts from 1.
    EXPECT_EQ(objects_.MoveBy(5), 2);
    EXPECT_TRUE(objects_.Eof());
    EXPECT_EQ(Name(), "C");
    EXPECT_EQ(objects_.RecNo(), 3);

    int visited = 0;
    // Eof turns true only on a Next past the last row, so the loop visits all three rows.
    for (objects_.First(); !objects_.Eof(); objects_.Next()) ++visited;
    EXPECT_EQ(visited, 3);
}

TEST_F(CursorTest, AfterDeleteTheCursorStandsOnTheNextOrAtTheEndThePrevious) {
    objects_.Next();
    // Deleting B moves to C, the next row; deleting C, the last, moves back to A; deleting A
    // empties the set and the file.
    objects_.Delete();
    EXPECT_EQ(Name(), "C");
    objects_.Delete();
    EXPECT_EQ(Name(), "A");
    objects_.Delete();
    EXPECT_TRUE(objects_.IsEmpty());
    EXPECT_TRUE(objects_.Eof());
    EXPECT_TRUE(Column("select Object_Name from Objects").empty());
}

TEST_F(CursorTest, AMovePostsAChangedRecordAndDropsAnUntouchedNewOne) {
    objects_.Edit();
    objects_.FieldByName("Object_Name").SetAsString("A2");
    // Moving while in Edit posts the change and returns to Browse.
    objects_.Next();
    EXPECT_EQ(objects_.State(), DataSetState::Browse);
    EXPECT_EQ(Column("select Object_Name from Objects"), (std::vector<std::string>{"A2", "B", "C"}));

    // Values given by the new-record handler alone are no change of the user's.
    objects_.OnNewRecord = [](DataSet& d) { d.FieldByName("Object_Name").SetAsString("New"); };
    // The new record holds only the handler's value, so First drops it and the count stays 3.
    objects_.Append();
    EXPECT_EQ(Name(), "New");
    objects_.First();
    EXPECT_EQ(objects_.RecordCount(), 3);

    objects_.Edit();
    objects_.FieldByName("Object_Name").SetAsString("Lost");
    objects_.Cancel();
    EXPECT_EQ(Name(), "A2");
    objects_.Edit();
    objects_.FieldByName("Object_Name").SetAsString("Lost");
    // Close while editing, like Cancel, stores nothing.
    objects_.Close();
    EXPECT_EQ(Column("select Object_Name from Objects"), (std::vector<std::string>{"A2", "B", "C"}));
}

TEST_F(CursorTest, RefreshRereadsTheRowsAndKeepsTheCurrentRecord) {
    objects_.Last();
    db_.ExecSQL("delete from Objects where Object_Name='A'");
    db_.ExecSQL("update Objects set Object_Name='C2' where Object_Name='C'");
    // Refresh rereads the two rows left and stays on the same row, now RecNo 2 with its new name.
    objects_.Refresh();
    EXPECT_EQ(objects_.RecordCount(), 2);
    EXPECT_EQ(objects_.RecNo(), 2);
    EXPECT_EQ(Name(), "C2");

    db_.ExecSQL("delete from Objects where Object_Name='C2'");
    // With the current row deleted, Refresh stands on B, the row before it.
    objects_.Refresh();
    EXPECT_EQ(Name(), "B");
}

TEST_F(CursorTest, HandlersRunAroundNewRecordsAndPosts) {
    std::vector<std::string> calls;
    objects_.OnNewRecord = [&](DataSet& d) {
        calls.push_back("new");
        d.FieldByName("Num_Properties").SetAsInteger(0);
    };
    objects_.BeforePost = [&](DataSet& d) { calls.push_back("before post " + d.FieldByName("Object_Name").AsString()); };
    objects_.AfterScroll = [&](DataSet&) { calls.push_back("scroll"); };

    objects_.Append();
    objects_.FieldByName("Object_Name").SetAsString("D");
    objects_.Post();
    objects_.Prior();
    // Append runs OnNewRecord and then a scroll, Post runs BeforePost with the typed name and no
    // scroll, and Prior scrolls again.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "scroll", "before post D", "scroll"}));
    EXPECT_EQ(Column("select Num_Properties from Objects where Object_Name='D'"), (std::vector<std::string>{"0"}));
}

// A control that holds typed text until its dataset asks for it.
struct TypingLink : DataLink {
    Field* field = nullptr;
    std::string typed;
    int changes = 0;
    int states = 0;
    // The dataset calls this before a post to take pending text; empty text leaves the field as it
    // is, and clearing keeps the text from being written twice.
    void UpdateData() override {
        if (!typed.empty()) field->SetAsString(typed);
        typed.clear();
    }
    void DataSetChanged() override { ++changes; }
    void StateChanged() override { ++states; }
};

TEST_F(CursorTest, LinksHandTypedTextToThePostAndHearOneChangeAfterEnableControls) {
    TypingLink link;
    link.field = &objects_.FieldByName("Object_Name");
    objects_.AttachLink(&link);

    objects_.Edit();
    link.typed = "Typed";
    objects_.Post();
    EXPECT_EQ(Column("select Object_Name from Objects where Object_Index=1"), (std::vector<std::string>{"Typed"}));
    EXPECT_EQ(link.states, 2);  // to edit and back

    link.changes = link.states = 0;
    // While controls are disabled, every edit, post and move is held back from the link;
    // EnableControls then sends one DataSetChanged.
    objects_.DisableControls();
    for (objects_.First(); !objects_.Eof(); objects_.Next()) {
        objects_.Edit();
        objects_.FieldByName("Num_Properties").SetAsInteger(1);
        objects_.Post();
    }
    EXPECT_EQ(link.changes, 0);
    objects_.EnableControls();
    EXPECT_EQ(link.changes, 1);
    // The link is a local that dies before the fixture's table, so it is detached first.
    objects_.DetachLink(&link);
}

// Field look-ups are remembered by where the name is stored: a name
// rewritten in place, or fields made anew, must still find the right field.
TEST_F(StorageTest, AFieldIsFoundByWhatItsNameReadsNotWhereItIsStored) {
    Query query(&db_);
    query.AddSQL("select Object_Index, Object_Name, Num_Properties from Objects");
    query.Open();
    std::string name = "Object_Name";
    EXPECT_EQ(query.FieldByName(name).FieldName(), "Object_Name");
    name.assign("Num_Properties");  // the same storage, another name
    EXPECT_EQ(query.FieldByName(name).FieldName(), "Num_Properties");
    query.Close();
    query.ClearSQL();
    query.AddSQL("select Num_Properties, Object_Name from Objects");
    query.Open();
    // After the query is made anew, the same string still finds Num_Properties, now at index 0;
    // FindField gives nullptr for a field the query lacks, where FieldByName raises.
    EXPECT_EQ(query.FieldByName(name).Index(), 0);
    EXPECT_EQ(query.FindField("Object_Index"), nullptr);
}

}  // namespace
}  // namespace vt::data::testing
