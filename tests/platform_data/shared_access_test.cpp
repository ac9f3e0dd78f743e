// Databases shared with another program, in folders the user may not write
// to, and files that are not databases: writes wait for the other writer, a
// failed post keeps its record pending, and every refusal says what is wrong.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"
#include "support/file_size_limit.h"
#include "support/storage_messages.h"

namespace vt::data::testing {
namespace {

// Another program writing to the database: it holds the write lock until released.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& dir) {
        sqlite3_open((dir + "/" + kDatabaseFileName).c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherWriter() { sqlite3_close(db_); }
    void Write(const std::string& sql) { EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); }
    void Release() { sqlite3_exec(db_, "commit", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// A failing disk under a connection's log, while it lives: every write to
// the log fails with EIO.
class FailingLog {
public:
    explicit FailingLog(sqlite3* db) {
        sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log_);
        working_ = log_->pMethods;
        failing_ = *working_;
        failing_.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) {
            errno = EIO;
            return SQLITE_IOERR_WRITE;
        };
        log_->pMethods = &failing_;
    }
    ~FailingLog() { log_->pMethods = working_; }
    FailingLog(const FailingLog&) = delete;
    FailingLog& operator=(const FailingLog&) = delete;

private:
    sqlite3_file* log_ = nullptr;
    const sqlite3_io_methods* working_ = nullptr;
    sqlite3_io_methods failing_{};
};

TEST_F(StorageTest, AWriteWaitsForAnotherProgramsWriteLock) {
    Table objects(&db_, "Objects");
    objects.Open();
    OtherWriter other(dir_);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    EXPECT_NO_THROW(AddObject(objects, "Typed while the other wrote"));
    releaser.join();
    EXPECT_EQ(Column("select Object_Name from Objects"), std::vector<std::string>{"Typed while the other wrote"});
}

// A unit of work that reads before it writes, begun while another program
// writes, would find its reading out of date at its first write.
TEST_F(StorageTest, ATransactionWaitsForAnotherProgramsWriteLockAtItsStart) {
    db_.ExecSQL("insert into Objects (Object_Name) values ('Counted')");
    OtherWriter other(dir_);
    other.Write("insert into Objects (Object_Name) values ('Theirs')");
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    EXPECT_NO_THROW({
        Transaction transaction(db_);
        const auto names = Column("select Object_Name from Objects");
        db_.ExecSQL("update Objects set Num_Properties = ?", {Value(static_cast<std::int64_t>(names.size()))});
        transaction.Commit();
    });
    releaser.join();
    EXPECT_EQ(Column("select Num_Properties from Objects"), (std::vector<std::string>{"2", "2"}));
}

TEST_F(StorageTest, APostThatFailsKeepsTheRecordAndItsTypedValuesPending) {
    Table objects(&db_, "Objects");
    objects.Open();
    AddObject(objects, "First");
    AddObject(objects, "Second");
    objects.First();
    objects.Edit();
    objects.FieldByName("Object_Name").SetAsString("First, typed");
    {
        OtherWriter other(dir_);
        sqlite3_busy_timeout(db_.Handle(), 50);  // the other program does not let go in time
        EXPECT_EQ(ErrorOf([&] { objects.Next(); }),
                  "The changes to 'First' were not saved: " + vt::test::BusyDatabase(dir_));
        EXPECT_EQ(objects.RecNo(), 1);
        EXPECT_EQ(objects.State(), DataSetState::Edit);
        EXPECT_EQ(objects.FieldByName("Object_Name").AsString(), "First, typed");
    }
    objects.Next();  // a retry once the other program is done
    EXPECT_EQ(objects.RecNo(), 2);
    EXPECT_EQ(Column("select Object_Name from Objects"), (std::vector<std::string>{"First, typed", "Second"}));
}

// A lock held past the wait and a full disk are told with the database file
// and what to do, whatever statement met them (the commit of a unit's work
// included); a failed write names the file, and a write past the file-size
// limit the system's reason. The database stays sound and takes writes again.
TEST_F(StorageTest, ABusyDatabaseAFullDiskAndAFailedWriteNameTheFile) {
    const std::string file = dir_ + "/" + kDatabaseFileName;
    {
        OtherWriter other(dir_);
        sqlite3_busy_timeout(db_.Handle(), 50);
        EXPECT_EQ(ErrorOf([&] { db_.ExecSQL("insert into Objects (Object_Name) values ('Late')"); }),
                  vt::test::BusyDatabase(dir_));
    }
    const std::string pages = Column("pragma page_count").at(0);
    db_.ExecSQL("pragma max_page_count = " + pages);  // the disk holds no page more
    EXPECT_EQ(ErrorOf([&] {
                  db_.ExecSQL("insert into Objects (Object_Name) values (?)", {Value(std::string(100000, 'x'))});
              }),
              "The disk holding '" + file + "' is full: free some space on it and try again.");
    db_.ExecSQL("pragma max_page_count = 1000000");
    {
        const FailingLog failing(db_.Handle());
        EXPECT_EQ(ErrorOf([&] {
                      db_.ExecSQL("insert into Objects (Object_Name) values (?)", {Value(std::string(100000, 'x'))});
                  }),
                  "The database '" + file + "' could not be read or written: disk I/O error.");
    }
    {
        const vt::test::FileSizeLimit limit(1);  // no file of this process may grow past its first byte
        EXPECT_EQ(ErrorOf([&] {
                      db_.ExecSQL("insert into Objects (Object_Name) values (?)", {Value(std::string(100000, 'x'))});
                  }),
                  "The database '" + file + "' could not be read or written: File too large.");
    }
    db_.ExecSQL("insert into Objects (Object_Name) values ('Written again')");
    EXPECT_EQ(Column("pragma integrity_check"), std::vector<std::string>{"ok"});
}

// Permission bits do not stop root; a folder marked read-only for everyone
// is taken as read-only by every user, root included, so this runs as root too.
TEST_F(StorageTest, ADatabaseInAReadOnlyFolderIsReadButRefusesEveryWrite) {
    {
        Table objects(&db_, "Objects");
        objects.Open();
        AddObject(objects, "Stored");
    }
    db_.Close();
    ::chmod(dir_.c_str(), 0555);
    const std::string message = "The database in '" + dir_ + "' is read-only: changes cannot be saved.";
    {
        db_.Open();
        EXPECT_TRUE(db_.ReadOnly());
        EXPECT_EQ(db_.ReadOnlyMessage(), message);
        Table objects(&db_, "Objects");
        objects.Open();
        EXPECT_EQ(objects.FieldByName("Object_Name").AsString(), "Stored");
        objects.Edit();
        objects.FieldByName("Object_Name").SetAsString("Changed");
        EXPECT_EQ(ErrorOf([&] { objects.Post(); }), "The changes to 'Stored' were not saved: " + message);
        objects.Cancel();
        EXPECT_EQ(ErrorOf([&] { objects.Delete(); }), message);
        EXPECT_EQ(ErrorOf([&] { AddObject(objects, "New"); }), "The changes to 'New' were not saved: " + message);
        objects.Cancel();
        EXPECT_EQ(Column("select Object_Name from Objects"), std::vector<std::string>{"Stored"});
    }
    db_.Close();
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(std::vector<std::string>{kDatabaseFileName},
              [&] {
                  std::vector<std::string> names;
                  for (const auto& entry : std::filesystem::directory_iterator(dir_))
                      names.push_back(entry.path().filename().string());
                  return names;
              }())
        << "nothing is written beside the database";
    db_.Open();
    EXPECT_FALSE(db_.ReadOnly());
}

// A folder that only its owner may write to, opened by another user. Root
// may write anywhere, so as root the test becomes an unprivileged user in a
// child process; as another user the folder is made root's by nobody, so it
// cannot run.
TEST_F(StorageTest, ADatabaseInAnotherUsersFolderIsOpenedReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(3);
            Database db("Other", "Veltrane_SubProject");
            db.Open();
            Table objects(&db, "Objects");
            objects.Open();
            objects.Append();
            const std::string error = ErrorOf([&] { objects.Post(); });
            std::_Exit(db.ReadOnly() && error == "The changes to '' were not saved: " + db.ReadOnlyMessage() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(StorageTest, AFileThatIsNotADatabaseIsNamedAndLeftAlone) {
    const std::string other = dir_ + "/Other";
    std::filesystem::create_directory(other);
    const std::string file = other + "/" + kDatabaseFileName;
    const std::string bytes(200, 'x');
    std::ofstream(file) << bytes;
    const std::string error = ErrorOf([&] { db_.SetDirectory(other); });
    EXPECT_NE(error.find("The file '" + file + "' cannot be used: file is not a database"), std::string::npos)
        << error;
    EXPECT_EQ(db_.Path(), dir_);
    EXPECT_EQ(std::filesystem::file_size(file), bytes.size());
}

}  // namespace
}  // namespace vt::data::testing
