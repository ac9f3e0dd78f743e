// Change stamps of a few columns: a reader that depends on some columns of a
// table learns whether anything it read may have changed, and is not told so
// for writes to other columns or tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform/data/work_unit.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

struct StampCase {
    const char* what;
    std::function<void(Database& db, Table& objects, Table& properties, const std::string& dir)> change;
    bool moves;
};

const std::vector<std::string> kRead = {"Object_Name", "Do_Not_Generate"};

void SetName(Table& objects, const char* name) {
    objects.Edit();
    objects.FieldByName("Object_Name").SetAsString(name);
    objects.Post();
}

TEST_F(StorageTest, AStampMovesExactlyWhenWhatItCoversMayHaveChanged) {
    const std::vector<StampCase> cases = {
        {"nothing written", [](Database&, Table&, Table&, const std::string&) {}, false},
        {"another column of the table",
         [](Database&, Table& objects, Table&, const std::string&) {
             objects.Edit();
             objects.FieldByName("Num_Properties").SetAsInteger(7);
             objects.Post();
         },
         false},
        {"another table",
         [](Database&, Table&, Table& properties, const std::string&) {
             properties.Append();
             properties.FieldByName("Property_Name").SetAsString("Size");
             properties.Post();
         },
         false},
        {"a covered column", [](Database&, Table& objects, Table&, const std::string&) { SetName(objects, "B"); }, true},
        {"a covered column in other letter case",
         [](Database&, Table& objects, Table&, const std::string&) {
             objects.Edit();
             objects.FieldByName("do_not_generate").SetAsBoolean(true);
             objects.Post();
         },
         true},
        {"a row inserted",
         [](Database&, Table& objects, Table&, const std::string&) {
             objects.Append();
             objects.Post();
         },
         true},
        {"a row deleted", [](Database&, Table& objects, Table&, const std::string&) { objects.Delete(); }, true},
        {"a statement of the connection's own",
         [](Database& db, Table&, Table&, const std::string&) { db.ExecSQL("update Properties set Property_Name='X'"); },
         true},
        {"another connection's commit",
         [](Database&, Table&, Table&, const std::string& dir) {
             sqlite3* other = nullptr;
             sqlite3_open((dir + "/" + kDatabaseFileName).c_str(), &other);
             sqlite3_exec(other, "update Properties set Property_Name='Y'", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         },
         true},
        {"the connection opened anew",
         [](Database& db, Table&, Table&, const std::string&) {
             db.Close();
             db.Open();
         },
         true},
    };
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "A");
    Table properties(&db_, "Properties");
    properties.Open();
    for (const StampCase& c : cases) {
        const Database::Stamp before = db_.ChangeStamp("Objects", kRead);
        c.change(db_, objects, properties, dir_);
        if (!objects.Active()) objects.Open();
        EXPECT_EQ(db_.ChangeStamp("OBJECTS", kRead) != before, c.moves) << c.what;
        if (objects.IsEmpty()) AddObject(objects, "A");
    }
}

// A write that changes more than its own row (a trigger's work) is taken to
// change everything.
TEST_F(StorageTest, AStampMovesForWhatARowWriteSetOffElsewhere) {
    db_.ExecSQL(
        "create trigger Renamed after update of Num_Properties on Objects begin "
        "update Objects set Object_Name = 'Renamed' where rowid = new.rowid; end");
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "A");
    const Database::Stamp before = db_.ChangeStamp("Objects", kRead);
    objects.Edit();
    objects.FieldByName("Num_Properties").SetAsInteger(3);
    objects.Post();
    EXPECT_NE(db_.ChangeStamp("Objects", kRead), before);
}

// What a reader took in between a write and its rollback was never stored.
TEST_F(StorageTest, AStampTakenBeforeARollbackDiffersFromEveryStampAfterIt) {
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "A");
    db_.StartTransaction();
    SetName(objects, "B");
    const Database::Stamp during = db_.ChangeStamp("Objects", kRead);
    db_.Rollback();
    EXPECT_NE(db_.ChangeStamp("Objects", kRead), during);
}

// Inside a unit of work the connection reads one snapshot; another program's
// commit shows once the unit has committed and reads again. (A writing unit
// would keep the other program waiting until its commit.)
TEST_F(StorageTest, AnotherProgramsCommitMovesTheStampOnceTheUnitReadsAgain) {
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "A");
    WorkUnit unit(db_, WorkAccess::Reads);
    Column("select Object_Name from Objects");
    const Database::Stamp before = db_.ChangeStamp("Objects", kRead);
    sqlite3* other = nullptr;
    sqlite3_open((dir_ + "/" + kDatabaseFileName).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "update Objects set Object_Name='Theirs'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    CommitPendingWork();
    EXPECT_EQ(Column("select Object_Name from Objects"), std::vector<std::string>{"Theirs"});
    EXPECT_NE(db_.ChangeStamp("Objects", kRead), before);
}

}  // namespace
}  // namespace vt::data::testing
