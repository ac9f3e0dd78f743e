// Posts and deletes change exactly the record the dataset read, or nothing:
// rows renumbered by another program (VACUUM, a table rebuilt through
// "insert into ... select") and records another program changed since they
// were read are never written over, and the typed values stay pending.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"

namespace vt::data::testing {
namespace {

// A table without a key, whose row numbers another program may renumber, and
// one whose key is its row number.
struct Shape {
    const char* table;
    const char* name;
    std::vector<std::string> keyFields;
    bool renumbered;  // whether a renumbering moves its records
    const char* text;   // a field both connections change
    const char* other;  // a field only the other one changes
};
const Shape kShapes[] = {
    {"SubProjects", "SubProject_Name", {"SubProject_Name"}, true, "SubProject_Version", "SubProject_Overview"},
    {"Objects", "Object_Name", {}, false, "Object_Description", "Num_Properties"},
};

// How another program renumbers a table's rows: VACUUM, or a rebuild into a
// table made by the same statement.
struct Renumbering {
    const char* what;
    std::string (*sql)(const std::string& table, const std::string& createStatement);
};
const Renumbering kRenumberings[] = {
    {"VACUUM", [](const std::string&, const std::string&) { return std::string("vacuum"); }},
    {"a rebuild",
     [](const std::string& table, const std::string& createStatement) {
         const std::string create = "create table " + table;
         return "create table Rebuilt" + createStatement.substr(create.size()) + "; insert into Rebuilt select * from " +
                table + "; drop table " + table + "; alter table Rebuilt rename to " + table;
     }},
};

class RecordIdentityTest : public OtherProgramStorageTest {
protected:
    // Gone, Kept and Next, with Gone deleted: Kept and Next stand on row
    // numbers 2 and 3 until the table is renumbered.
    void FillWithAGap(const Shape& shape) {
        for (const char* name : {"Gone", "Kept", "Next"}) {
            db_.ExecSQL(std::string("insert into ") + shape.table + " (" + shape.name + ") values (?)", {Value(name)});
        }
        db_.ExecSQL(std::string("delete from ") + shape.table + " where " + shape.name + " = 'Gone'");
    }

    void OpenOnKept(Table& table, const Shape& shape) {
        table.KeyFields = shape.keyFields;
        table.Open();
        ASSERT_EQ(table.FieldByName(shape.name).AsString(), "Kept");
    }

    void Renumber(const Renumbering& renumbering, const std::string& table) {
        const std::optional<Value> create =
            db_.FirstValue("select sql from sqlite_master where type = 'table' and name = ?", {Value(table)});
        ASSERT_TRUE(create.has_value());
        Other(renumbering.sql(table, create->AsString()));
    }

    // The table read while standing on Kept, then renumbered by another program.
    void OpenOnKeptAndRenumber(Table& table, const Shape& shape, const Renumbering& renumbering) {
        db_.ExecSQL(std::string("delete from ") + shape.table);
        FillWithAGap(shape);
        OpenOnKept(table, shape);
        Renumber(renumbering, shape.table);
    }

    std::vector<std::string> Names(const Shape& shape) {
        return Column(std::string("select ") + shape.name + " from " + shape.table + " order by rowid");
    }
};

TEST_F(RecordIdentityTest, APostAfterAnotherProgramRenumberedTheRowsChangesItsRecordOrNothing) {
    for (const Shape& shape : kShapes) {
        for (const Renumbering& renumbering : kRenumberings) {
            SCOPED_TRACE(std::string(shape.table) + " after " + renumbering.what);
            Table table(&db_, shape.table);
            OpenOnKeptAndRenumber(table, shape, renumbering);
            table.Edit();
            table.FieldByName(shape.name).SetAsString("Kept, typed");
            const std::string error = ErrorOf([&] { table.Next(); });
            if (shape.renumbered) {
                EXPECT_EQ(error, "The record 'Kept' was changed or removed by another program: the changes were not saved");
                EXPECT_EQ(table.State(), DataSetState::Edit);
                EXPECT_EQ(table.FieldByName(shape.name).AsString(), "Kept, typed");
                EXPECT_EQ(Names(shape), (std::vector<std::string>{"Kept", "Next"}));
                // Read again on request, the record is found by what was read of it.
                table.Cancel();
                table.Refresh();
                EXPECT_EQ(table.FieldByName(shape.name).AsString(), "Kept");
                table.Edit();
                table.FieldByName(shape.name).SetAsString("Kept, typed");
                table.Post();
            } else {
                EXPECT_EQ(error, "");
            }
            EXPECT_EQ(Names(shape), (std::vector<std::string>{"Kept, typed", "Next"}));
        }
    }
}

TEST_F(RecordIdentityTest, ADeleteAfterAnotherProgramRenumberedTheRowsDeletesItsRecordOrNothing) {
    for (const Shape& shape : kShapes) {
        for (const Renumbering& renumbering : kRenumberings) {
            SCOPED_TRACE(std::string(shape.table) + " after " + renumbering.what);
            Table table(&db_, shape.table);
            OpenOnKeptAndRenumber(table, shape, renumbering);
            const std::string error = ErrorOf([&] { table.Delete(); });
            if (shape.renumbered) {
                EXPECT_EQ(error, "The record 'Kept' was changed or removed by another program: it was not deleted");
                EXPECT_EQ(Names(shape), (std::vector<std::string>{"Kept", "Next"}));
                table.Refresh();
                table.Delete();
            } else {
                EXPECT_EQ(error, "");
            }
            EXPECT_EQ(Names(shape), std::vector<std::string>{"Next"});
        }
    }
}

// Two connections on one record: the second post of a field both read is
// refused and keeps its typed value; a field only one of them changed is
// written by either; a record the other removed is not brought back.
TEST_F(RecordIdentityTest, TwoConnectionsEditingOneRecordNeverOverwriteEachOther) {
    Database second("Second", "Veltrane_SubProject");
    second.Open();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.table);
        const std::string table = shape.table;
        const std::string text = shape.text;
        const std::string other = shape.other;
        db_.ExecSQL("delete from " + table);
        FillWithAGap(shape);
        Table mine(&db_, shape.table);
        Table theirs(&second, shape.table);
        OpenOnKept(mine, shape);
        OpenOnKept(theirs, shape);

        theirs.Edit();
        theirs.FieldByName(text).SetAsString("theirs");
        theirs.Post();
        mine.Edit();
        mine.FieldByName(text).SetAsString("mine");
        EXPECT_EQ(ErrorOf([&] { mine.Post(); }),
                  "The record 'Kept' was changed or removed by another program: the changes were not saved");
        EXPECT_EQ(mine.FieldByName(text).AsString(), "mine");
        EXPECT_EQ(Column("select " + text + " from " + table + " order by rowid"),
                  (std::vector<std::string>{"theirs", ""}));
        mine.Cancel();
        mine.Refresh();
        EXPECT_EQ(mine.FieldByName(text).AsString(), "theirs") << "read again, their value shows";

        theirs.Edit();
        theirs.FieldByName(other).SetAsString("7");
        theirs.Post();
        mine.Edit();
        mine.FieldByName(text).SetAsString("mine");
        mine.Post();
        EXPECT_EQ(Column("select " + text + " || '/' || ifnull(" + other + ", '') from " + table + " order by rowid"),
                  (std::vector<std::string>{"mine/7", "/"}));

        theirs.Delete();
        mine.Edit();
        mine.FieldByName(shape.name).SetAsString("Back");
        EXPECT_EQ(ErrorOf([&] { mine.Post(); }),
                  "The record 'Kept' was changed or removed by another program: the changes were not saved");
        EXPECT_EQ(Names(shape), std::vector<std::string>{"Next"});
    }
}

// A field of the current record read again alone takes what another program
// stored in it, but not while the record is in edit, not from another record
// put at its row number, and not the nothing left where it was removed.
TEST_F(RecordIdentityTest, AFieldReadAgainAloneTakesOnlyWhatWasStoredInItsRecord) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.table);
        const std::string table = shape.table;
        const std::string where = std::string(" where ") + shape.name + " = 'Kept'";
        db_.ExecSQL("delete from " + table);
        FillWithAGap(shape);
        Table mine(&db_, shape.table);
        OpenOnKept(mine, shape);

        Other("update " + table + " set " + shape.other + " = '7'" + where);
        // In edit, their change is not taken unseen: the post is still refused.
        mine.Edit();
        mine.FieldByName(shape.other).SetAsString("6");
        mine.RefreshField(shape.other);
        EXPECT_EQ(ErrorOf([&] { mine.Post(); }),
                  "The record 'Kept' was changed or removed by another program: the changes were not saved");
        mine.Cancel();
        mine.RefreshField(shape.other);
        EXPECT_EQ(mine.FieldByName(shape.other).AsString(), "7");
        // What was read again is what a post compares with.
        mine.Edit();
        mine.FieldByName(shape.other).SetAsString("8");
        mine.Post();

        if (shape.renumbered) {
            Renumber(kRenumberings[0], table);
            mine.RefreshField(shape.other);
            EXPECT_EQ(mine.FieldByName(shape.name).AsString(), "Kept") << "Next now stands on its row number";
            EXPECT_EQ(mine.FieldByName(shape.other).AsString(), "8");
        }
        Other("delete from " + table + where);
        mine.RefreshField(shape.other);
        EXPECT_EQ(mine.FieldByName(shape.name).AsString(), "Kept");
        EXPECT_EQ(mine.FieldByName(shape.other).AsString(), "8");
    }
}

}  // namespace
}  // namespace vt::data::testing
