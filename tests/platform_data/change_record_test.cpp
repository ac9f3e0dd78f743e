// A change record undoes only what its own connection did, across commits
// between which another program wrote: the counters it touched count their
// rows afterwards, fields another program wrote since keep its values, and
// its rows stay, also at a key the connection's row had, as does a row of the
// connection's it built on. A put-back that cannot be written writes nothing.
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

// Num_Items of a row of T counts the rows of C holding its Key.
const std::vector<RowCounter> kCounters{{"C", "Key", "T", "Num_Items"}};

class ChangeRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(
            dir.Path(), {"create table T (Key integer primary key autoincrement, Name text, Num_Items integer, Note text)",
                         "insert into T (Name, Num_Items, Note) values"
                         " ('counted', 5, ''), ('counted from null', null, ''), ('no count', 1, ''),"
                         " ('noted', 0, 'a'), ('noted again', 0, 'a'), ('written twice', 0, 'a'),"
                         " ('deleted', 0, 'd'), ('deleted, key taken', 0, 'k'), ('removed by them', 0, ''),"
                         " ('ours removed', 0, ''), ('ours replaced', 0, ''), ('ours, key reused', 0, ''),"
                         " ('recounted', 3, ''), ('owner deleted', 1, '')",
                         "create table C (CKey integer primary key autoincrement, Key integer, Name text)",
                         "insert into C (Key, Name) values (13, 'counted'), (14, 'under the deleted owner')"});
        writer.SetDirectory(dir.Path());
        writer.Open();
        sqlite3_open((dir.Path() + "/" + kDatabaseFileName).c_str(), &other);
        sqlite3_busy_timeout(other, 5000);
    }
    void TearDown() override { sqlite3_close(other); }

    void Run(const std::string& sql) { writer.ExecSQL(sql); }
    // The connection's row under `owner`, counted in the owner's Num_Items.
    void AddCounted(const std::string& owner, const std::string& name) {
        Run("insert into C (Key, Name) values ((select Key from T where Name = '" + owner + "'), '" + name + "')");
        Run("update T set Num_Items = ifnull(Num_Items, 0) + 1 where Name = '" + owner + "'");
    }
    // Another program's write, committed on its own.
    void TheyRun(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    }
    // Every row as "Key|Name|Num_Items|Note", as another program reads them.
    std::vector<std::string> Rows() {
        return QueryColumn(other, "select Key || '|' || Name || '|' || ifnull(Num_Items, 'null') || '|' || Note "
                                  "from T order by Key");
    }
    // Every counted row as "CKey|Key|Name".
    std::vector<std::string> Counted() {
        return QueryColumn(other, "select CKey || '|' || Key || '|' || Name from C order by CKey");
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
// Each counter the connection touched counts its rows after the put-back,
// whatever the other program did and whatever it held before ('counted' 5
// with no row of its own); one holding no count is left as it is.
TEST_F(ChangeRecordTest, APutBackUndoesOnlyTheConnectionsOwnChanges) {
    WorkUnit unit(writer);
    ChangeRecord record(writer, kCounters);
    record.Restart();
    for (const char* owner : {"counted", "counted from null", "no count", "ours removed", "ours replaced",
                              "ours, key reused"}) {
        AddCounted(owner, std::string("ours under ") + owner);
    }
    Run("update T set Num_Items = 1 where Name = 'recounted'");
    Run("update T set Note = 'ours' where Name in ('noted', 'noted again', 'written twice', 'removed by them')");
    Run("insert into T (Name, Num_Items, Note) values ('inserted', 0, ''), ('inserted, changed by them', 0, '')");
    Run("delete from C where Key = 14");
    Run("delete from T where Name in ('deleted', 'deleted, key taken', 'owner deleted')");
    CommitPendingWork();

    TheyRun("begin; insert into C (Key, Name) values (1, 'theirs'), (2, 'theirs');"
            "update T set Num_Items = ifnull(Num_Items, 0) + 1 where Name in ('counted', 'counted from null');"
            "update T set Num_Items = 'lots' where Name = 'no count';"
            "delete from C where Name in ('ours under ours removed', 'ours under ours replaced');"
            "update T set Num_Items = Num_Items - 1 where Name = 'ours removed';"
            "insert into C (Key, Name) values (11, 'theirs replacing ours');"
            "update C set Name = 'theirs at our key' where Name = 'ours under ours, key reused';"
            "update T set Note = 'theirs' where Name in ('noted', 'written twice');"
            "update T set Note = 'theirs' where Name = 'inserted, changed by them';"
            "delete from T where Name = 'removed by them';"
            "insert into T (Key, Name, Num_Items, Note) values (8, 'theirs at a key taken', 0, '');"
            "insert into T (Name, Num_Items, Note) values ('theirs', 0, ''); commit");

    AddCounted("counted", "ours under counted, again");
    Run("update T set Note = 'ours again' where Name = 'written twice'");
    CommitPendingWork();
    Run("update T set Num_Items = 100, Note = 'never committed'");
    record.Undo();

    EXPECT_FALSE(writer.InTransaction());
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "1|counted|1|",            // theirs
                          "2|counted from null|1|",  // theirs
                          "3|no count|lots|",        // no count to move
                          "4|noted|0|theirs",
                          "5|noted again|0|a",
                          "6|written twice|0|theirs",  // ours again, back to theirs, theirs kept
                          "7|deleted|0|d",
                          "8|theirs at a key taken|0|",
                          "10|ours removed|0|",     // they removed ours
                          "11|ours replaced|1|",    // theirs
                          "12|ours, key reused|1|",  // theirs at our key
                          "13|recounted|1|",        // as we counted it
                          "14|owner deleted|1|",    // with its row again
                          "16|inserted, changed by them|0|theirs",
                          "17|theirs|0|",
                      }));
    EXPECT_EQ(Counted(), (std::vector<std::string>{"1|13|counted", "2|14|under the deleted owner",
                                                   "8|12|theirs at our key", "9|1|theirs", "10|2|theirs",
                                                   "11|11|theirs replacing ours"}));
    Run("update T set Note = 'after'");  // nothing records any more
    unit.End();
    EXPECT_EQ(Rows()[0], "1|counted|1|after");
}

// A row the connection inserted stays when another program built on it: put
// a row of its own under it, wrote the connection's row under it, or moved
// its counter; the row's counter then counts its rows. One the connection
// alone wrote, its counter raised again in a later transaction, goes. A
// counter whose rows the connection only wrote keeps its value, even one
// that counts wrong ('recounted' 3 with one row).
TEST_F(ChangeRecordTest, AnInsertedRowAnotherProgramBuiltOnStays) {
    WorkUnit unit(writer);
    ChangeRecord record(writer, kCounters);
    record.Restart();
    for (const char* name : {"given a row", "row written", "counter moved", "ours alone"}) {
        Run(std::string("insert into T (Name, Num_Items, Note) values ('") + name + "', 0, '')");
    }
    AddCounted("row written", "ours under row written");
    AddCounted("ours alone", "ours under ours alone");
    Run("update C set Name = 'ours' where Key = 13");
    CommitPendingWork();

    TheyRun("begin; insert into C (Key, Name) values (15, 'theirs');"
            "update C set Name = 'theirs now' where Name = 'ours under row written';"
            "update T set Num_Items = 7 where Name = 'counter moved'; commit");
    AddCounted("ours alone", "ours under ours alone, again");
    CommitPendingWork();
    record.Undo();
    unit.End();

    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 12, rows.end()),
              (std::vector<std::string>{"13|recounted|3|", "14|owner deleted|1|", "15|given a row|1|",
                                        "16|row written|1|", "17|counter moved|0|"}));
    EXPECT_EQ(Counted(), (std::vector<std::string>{"1|13|counted", "2|14|under the deleted owner",
                                                   "3|16|theirs now", "5|15|theirs"}));
}

// Within one transaction, what a savepoint rolled back and a row inserted and
// deleted again are no change; a transaction the engine rolled back itself
// (a trigger's raise(rollback)) is forgotten, so a row it had changed that
// another program writes afterwards keeps that program's value.
TEST_F(ChangeRecordTest, WhatWasRolledBackIsNoChange) {
    TheyRun("create trigger Refused before insert on T when new.Name = 'refused' "
            "begin select raise(rollback, 'refused (injected)'); end");
    WorkUnit unit(writer);
    ChangeRecord record(writer, kCounters);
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
    EXPECT_EQ(rows.size(), 14u);
}

// A row that cannot be put back (a trigger refuses its deletion) leaves every
// row as it was before the put-back, and says why.
TEST_F(ChangeRecordTest, APutBackThatCannotBeWrittenWritesNothing) {
    WorkUnit unit(writer);
    ChangeRecord record(writer, kCounters);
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
