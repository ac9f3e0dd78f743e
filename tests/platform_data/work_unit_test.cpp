// Units of work: one transaction for many statements, seen by the connection
// itself at once and by others once committed; transactions inside a unit
// are savepoints that commit and roll back on their own; a unit commits when
// an error ends it; a writing unit holds the write lock from its first
// statement to its commit and nothing after; change records undo a unit's
// work across its commits.
#include "platform/data/work_unit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/data/change_record.h"
#include "platform/data/database.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"

namespace vt::data {
namespace {

class WorkUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(dir.Path(), {"create table T (Key integer primary key, Name text)"});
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
    void Add(const std::string& name) { writer.ExecSQL("insert into T (Name) values (:Name)", {Value(name)}); }
    // Another program's write, waiting for the write lock up to `waitMs`; its result code.
    int OtherProgramAdds(const std::string& name, int waitMs) {
        sqlite3* other = nullptr;
        sqlite3_open((dir.Path() + "/" + kDatabaseFileName).c_str(), &other);
        sqlite3_busy_timeout(other, waitMs);
        const int rc = sqlite3_exec(other, ("insert into T (Name) values ('" + name + "')").c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return rc;
    }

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

// The unit read, another program then wanted to write, and the unit wrote
// after what it read: the other program waits for the unit's commit, where a
// unit that took the lock only at its write would fail at once.
TEST_F(WorkUnitTest, AWritingUnitHoldsTheWriteLockFromItsFirstStatementToItsCommit) {
    WorkUnit unit(writer);
    Add("a");
    CommitPendingWork();
    EXPECT_EQ(OtherProgramAdds("between commits", 0), SQLITE_OK) << "the unit holds no lock after its commit";
    EXPECT_EQ(Seen(), "a,between commits");
    const auto count = writer.FirstValue("select count(*) from T");
    int other = -1;
    std::thread otherProgram([&] { other = OtherProgramAdds("waited", 5000); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NO_THROW(Add("counted " + count->AsString()));
    CommitPendingWork();
    otherProgram.join();
    EXPECT_EQ(other, SQLITE_OK);
    EXPECT_EQ(Seen(), "a,between commits,counted 2,waited");
}

TEST_F(WorkUnitTest, AReadingUnitLeavesTheWriteLockToOthersUntilAWritingOneIsOpenedInside) {
    WorkUnit reading(writer, WorkAccess::Reads);
    EXPECT_TRUE(writer.FirstValue("select count(*) from T").has_value());
    EXPECT_EQ(OtherProgramAdds("theirs", 0), SQLITE_OK);
    {
        WorkUnit writing(writer, WorkAccess::Writes);
        EXPECT_TRUE(writer.FirstValue("select count(*) from T").has_value());
        EXPECT_EQ(OtherProgramAdds("refused", 0), SQLITE_BUSY);
        Add("mine");
    }
    CommitPendingWork();
    EXPECT_TRUE(writer.FirstValue("select count(*) from T").has_value());
    EXPECT_EQ(OtherProgramAdds("theirs again", 0), SQLITE_OK);
    EXPECT_EQ(Seen(), "theirs,mine,theirs again");
}

// The run's object: rows inserted, changed and deleted, some of it committed
// before a message, the rest failing inside a cascade.
TEST_F(WorkUnitTest, AChangeRecordPutsBackEveryRowItRecordedAlsoAcrossCommits) {
    Add("kept");
    Add("changed");
    Add("deleted");
    WorkUnit unit(writer);
    ChangeRecord record(writer);
    record.Restart();
    Add("added");
    writer.ExecSQL("update T set Name = 'changed twice' where Name = 'changed'");
    CommitPendingWork();
    EXPECT_EQ(OtherProgramAdds("theirs", 0), SQLITE_OK);
    writer.ExecSQL("delete from T where Name = 'deleted'");
    writer.ExecSQL("update T set Name = 'changed thrice' where Name = 'changed twice'");
    Transaction cascade(writer);
    Add("in the cascade");
    record.Undo();
    EXPECT_FALSE(writer.InTransaction());
    EXPECT_EQ(Seen(), "kept,changed,deleted,theirs");
    Add("after");  // nothing records any more
    unit.End();
    EXPECT_EQ(Seen(), "kept,changed,deleted,theirs,after");
}

}  // namespace
}  // namespace vt::data
