// Units of work: one transaction for many statements, seen by the connection
// itself at once and by others once committed; transactions inside a unit
// are savepoints that commit and roll back on their own; a unit commits when
// an error ends it.
#include "platform/data/work_unit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "platform/data/database.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"

namespace vt::data {
namespace {

class WorkUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(dir.Path(), {"create table T (Name text)"});
        Open(writer);
        Open(reader);
    }
    void Open(Database& db) {
        db.SetDirectory(dir.Path());
        db.Open();
    }
    // The names in T as the reader sees them.
    std::string Seen() {
        std::string names;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reader.Handle(), "select group_concat(Name, ',') from T", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            names = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return names;
    }
    void Add(const std::string& name) { writer.ExecSQL("insert into T values (:Name)", {Value(name)}); }

    test::ScratchDir dir;
    Database writer{"Writer"};
    Database reader{"Reader"};
};

TEST_F(WorkUnitTest, OthersSeeTheWorkOnceCommitted) {
    {
        WorkUnit unit(writer);
        EXPECT_TRUE(writer.WorkOpen());
        Add("a");
        EXPECT_EQ(Seen(), "");
        CommitPendingWork();
        EXPECT_EQ(Seen(), "a");
        EXPECT_TRUE(writer.WorkOpen());
        Add("b");
        EXPECT_EQ(Seen(), "a");
        unit.End();
        EXPECT_FALSE(writer.WorkOpen());
        EXPECT_EQ(Seen(), "a,b");
    }
    Add("c");  // outside a unit every statement commits on its own
    EXPECT_EQ(Seen(), "a,b,c");
}

TEST_F(WorkUnitTest, TransactionsInsideAreSavepoints) {
    WorkUnit unit(writer);
    Add("a");
    {
        Transaction cascade(writer);
        Add("lost");
        CommitPendingWork();  // never inside a cascade
        EXPECT_EQ(Seen(), "");
    }
    {
        Transaction cascade(writer);
        Add("b");
        cascade.Commit();
    }
    EXPECT_FALSE(writer.InTransaction());
    EXPECT_EQ(Seen(), "");
    unit.End();
    EXPECT_EQ(Seen(), "a,b");
}

TEST_F(WorkUnitTest, AnErrorEndingTheUnitCommitsWhatWasDone) {
    EXPECT_THROW(
        {
            WorkUnit unit(writer);
            Add("a");
            writer.ExecSQL("insert into Missing values (1)");
        },
        DatabaseError);
    EXPECT_FALSE(writer.WorkOpen());
    EXPECT_EQ(Seen(), "a");
}

TEST_F(WorkUnitTest, ANestedUnitOrOneOverATransactionLeavesItAlone) {
    Transaction cascade(writer);
    {
        WorkUnit unit(writer);
        EXPECT_FALSE(writer.WorkOpen());
        Add("a");
    }
    EXPECT_TRUE(writer.InTransaction());
    EXPECT_EQ(Seen(), "");
    cascade.Commit();
    WorkUnit outer(writer);
    {
        WorkUnit inner(writer);
        Add("b");
    }
    EXPECT_TRUE(writer.WorkOpen());
    EXPECT_EQ(Seen(), "a");
}

}  // namespace
}  // namespace vt::data
