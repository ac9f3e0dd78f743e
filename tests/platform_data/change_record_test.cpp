// A change record undoes only what its own connection did, across commits
// between which another program wrote: counters are moved back by the
// connection's own amount, fields another program wrote since keep its
// values, and its rows stay. A put-back that cannot be written writes nothing.
#include "platform/data/change_record.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/work_unit.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"

namespace vt::data {
namespace {

bool IsNumField(std::string_view column) { return column.starts_with("Num_"); }

class ChangeRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(
            dir.Path(), {"create table T (Key integer primary key autoincrement, Name text, Num_Items integer, Note text)",
                         "insert into T (Name, Num_Items, Note) values"
                         " ('counted', 5, ''), ('counted from null', null, ''), ('no count', 1, ''),"
                         " ('noted', 0, 'a'), ('noted again', 0, 'a'), ('written twice', 0, 'a'),"
                         " ('deleted', 0, 'd'), ('deleted, key taken', 0, 'k'), ('removed by them', 0, '')"});
        writer.SetDirectory(dir.Path());
        writer.Open();
        sqlite3_open((dir.Path() + "/" + kDatabaseFileName).c_str(), &other);
        sqlite3_busy_timeout(other, 5000);
    }
    void TearDown() override { sqlite3_close(other); }

    void Run(const std::string& sql) { writer.ExecSQL(sql); }
    // Another program's write, committed on its own.
    void TheyRun(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    }
    // Every row as "Key|Name|Num_Items|Note", as another program reads them.
    std::vector<std::string> Rows() {
        return QueryColumn(other, "select Key || '|' || Name || '|' || ifnull(Num_Items, 'null') || '|' || Note "
                                  "from T order by Key");
    }
    static std::vector<std::string> QueryColumn(sqlite3* db, const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text ? text : "<null>");
        }
        sqlite3_finalize(statement);
        return values;
    }

    test::ScratchDir dir;
    Database writer{"Writer"};
    sqlite3* other = nullptr;
};

// The connection's work on one object in three transactions: two committed,
// with another program's commit between them, and one open when it fails.
TEST_F(ChangeRecordTest, APutBackUndoesOnlyTheConnectionsOwnChanges) {
    WorkUnit unit(writer);
    ChangeRecord record(writer, IsNumField);
    record.Restart();
    Run("update T set Num_Items = Num_Items + 1 where Name = 'counted'");
    Run("update T set Num_Items = 1 where Name = 'counted from null'");
    Run("update T set Num_Items = 2 where Name = 'no count'");
    Run("update T set Note = 'ours' where Name in ('noted', 'noted again', 'written twice', 'removed by them')");
    Run("insert into T (Name, Num_Items, Note) values ('inserted', 0, ''), ('inserted, changed by them', 0, '')");
    Run("delete from T where Name in ('deleted', 'deleted, key taken')");
    CommitPendingWork();

    TheyRun("begin; update T set Num_Items = Num_Items + 1 where Name in ('counted', 'counted from null');"
            "update T set Num_Items = 'lots' where Name = 'no count';"
            "update T set Note = 'theirs' where Name in ('noted', 'written twice');"
            "update T set Note = 'theirs' where Name = 'inserted, changed by them';"
            "delete from T where Name = 'removed by them';"
            "insert into T (Key, Name, Num_Items, Note) values (8, 'theirs at a key taken', 0, '');"
            "insert into T (Name, Num_Items, Note) values ('theirs', 0, ''); commit");

    Run("update T set Num_Items = Num_Items + 1 where Name = 'counted'");
    Run("update T set Note = 'ours again' where Name = 'written twice'");
    CommitPendingWork();
    Run("update T set Num_Items = 100, Note = 'never committed'");
    record.Undo();

    EXPECT_FALSE(writer.InTransaction());
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "1|counted|6|",            // 5, raised by them, by us twice
                          "2|counted from null|1|",  // null, raised by them
                          "3|no count|lots|",        // no count to move back by
                          "4|noted|0|theirs",
                          "5|noted again|0|a",
                          "6|written twice|0|theirs",  // ours again, back to theirs, theirs kept
                          "7|deleted|0|d",
                          "8|theirs at a key taken|0|",
                          "12|theirs|0|",
                      }));
    Run("update T set Note = 'after'");  // nothing records any more
    unit.End();
    EXPECT_EQ(Rows()[0], "1|counted|6|after");
}

// Within one transaction, what a savepoint rolled back and a row inserted and
// deleted again are no change; a transaction the engine rolled back itself
// (a trigger's raise(rollback)) is forgotten, so a row it had changed that
// another program writes afterwards keeps that program's value.
TEST_F(ChangeRecordTest, WhatWasRolledBackIsNoChange) {
    TheyRun("create trigger Refused before insert on T when new.Name = 'refused' "
            "begin select raise(rollback, 'refused (injected)'); end");
    WorkUnit unit(writer);
    ChangeRecord record(writer, IsNumField);
    record.Restart();
    writer.StartTransaction();
    Run("update T set Note = 'rolled back' where Name = 'noted'");
    Run("insert into T (Name, Num_Items, Note) values ('rolled back', 0, '')");
    writer.Rollback();
    Run("insert into T (Name, Num_Items, Note) values ('gone again', 0, '')");
    Run("delete from T where Name = 'gone again'");
    Run("update T set Note = 'ours' where Name = 'written twice'");
    CommitPendingWork();

    Run("update T set Note = 'lost' where Name = 'noted again'");
    EXPECT_THROW(Run("insert into T (Name, Num_Items, Note) values ('refused', 0, '')"), DatabaseError);
    writer.Rollback();
    TheyRun("update T set Note = 'theirs' where Name in ('noted', 'noted again')");
    Run("update T set Note = 'ours' where Name = 'deleted'");
    CommitPendingWork();
    record.Undo();
    unit.End();

    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows[3], "4|noted|0|theirs");
    EXPECT_EQ(rows[4], "5|noted again|0|theirs");
    EXPECT_EQ(rows[5], "6|written twice|0|a");
    EXPECT_EQ(rows[6], "7|deleted|0|d");
    EXPECT_EQ(rows.size(), 9u);
}

// A row that cannot be put back (a trigger refuses its deletion) leaves every
// row as it was before the put-back, and says why.
TEST_F(ChangeRecordTest, APutBackThatCannotBeWrittenWritesNothing) {
    WorkUnit unit(writer);
    ChangeRecord record(writer, IsNumField);
    record.Restart();
    Run("update T set Num_Items = Num_Items + 1 where Name = 'counted'");
    Run("insert into T (Name, Num_Items, Note) values ('inserted', 0, '')");
    CommitPendingWork();
    TheyRun("create trigger Stuck before delete on T begin select raise(abort, 'stuck (injected)'); end");
    const std::vector<std::string> before = Rows();
    EXPECT_THROW(
        {
            try {
                record.Undo();
            } catch (const DatabaseError& e) {
                EXPECT_NE(std::string(e.what()).find("stuck (injected)"), std::string::npos) << e.what();
                throw;
            }
        },
        DatabaseError);
    unit.End();
    EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace vt::data
