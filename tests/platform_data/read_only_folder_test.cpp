// A database read by a second user, in a folder only its owner may write to,
// while the owner writes it: the reader sees every commit, whether the owner
// had the file open when the reader opened it or not, and never a page half
// written. The reader is a process of the user "nobody"; the owner is the
// test (root).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform_data/storage_fixture.h"
#include "support/second_user.h"

namespace vt::data::testing {
namespace {

class ReadOnlyFolderTest : public StorageTest {
protected:
    void SetUp() override {
        if (!test::SecondUser::Available()) GTEST_SKIP() << "acting a second user needs root and the user 'nobody'";
        StorageTest::SetUp();
        ::chmod(dir_.c_str(), 0755);
        ::chmod((dir_ + "/" + kDatabaseFileName).c_str(), 0644);
    }

    // The owner's connection gets the one object's new name.
    void Rename(const std::string& name) {
        db_.ExecSQL("update Objects set Object_Name = ? where Object_Index = 1", {Value(name)});
    }

    // A reader that answers each line of the test with the object's name as
    // it reads it then, or the error it met.
    std::unique_ptr<test::SecondUser> StartReader() {
        auto reader = std::make_unique<test::SecondUser>([&](test::SecondUser::Talk& talk) {
            try {
                Database theirs("Theirs");
                theirs.SetDirectory(dir_);
                theirs.Open();
                talk.Say(theirs.ReadOnly() ? "read-only" : "writable");
                while (!talk.Hear().empty()) {
                    try {
                        talk.Say(theirs.FirstValue("select Object_Name from Objects where Object_Index = 1")
                                     ->AsString());
                    } catch (const std::exception& e) {
                        talk.Say(e.what());
                    }
                }
            } catch (const std::exception& e) {
                talk.Say(e.what());
            }
        });
        EXPECT_EQ(reader->Hear(), "read-only");
        return reader;
    }

    static std::string Read(test::SecondUser& reader) {
        reader.Say("read");
        return reader.Hear();
    }
};

// The owner's commits reach a reader opened while the owner had the file
// closed (no log beside it) and one opened while a commit stood in the log:
// the owner writing and closing again, the owner keeping the file open.
TEST_F(ReadOnlyFolderTest, AReaderSeesEveryCommitOfTheOwner) {
    db_.ExecSQL("insert into Objects (Object_Name) values ('First')");
    db_.Close();
    const auto early = StartReader();
    EXPECT_EQ(Read(*early), "First");

    db_.Open();
    Rename("Second");
    db_.Close();  // the log is copied into the file and removed
    EXPECT_EQ(Read(*early), "Second");

    db_.Open();
    Rename("Third");  // stands in the log while the owner has the file open
    EXPECT_EQ(Read(*early), "Third");
    const auto late = StartReader();
    EXPECT_EQ(Read(*late), "Third");

    Rename("Fourth");
    EXPECT_EQ(Read(*early), "Fourth");
    EXPECT_EQ(Read(*late), "Fourth");
    db_.Close();
    EXPECT_EQ(Read(*early), "Fourth");
    EXPECT_EQ(Read(*late), "Fourth");
}

// A file kept with a rollback journal (as another program may keep it) is
// read with SQLite's locks; once the owner's program has turned it to a
// write-ahead log and closed it, the reader opens it anew as it then is.
TEST_F(ReadOnlyFolderTest, AReaderOfAFileKeptWithARollbackJournalSeesEveryCommit) {
    db_.ExecSQL("insert into Objects (Object_Name) values ('First')");
    db_.Close();
    const std::string file = dir_ + "/" + kDatabaseFileName;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    const auto otherRenames = [&](const std::string& name) {
        const std::string sql = "update Objects set Object_Name = '" + name + "' where Object_Index = 1";
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    };
    ASSERT_EQ(sqlite3_exec(other, "pragma journal_mode = delete", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto reader = StartReader();
    EXPECT_EQ(Read(*reader), "First");
    otherRenames("Second");
    EXPECT_EQ(Read(*reader), "Second");
    sqlite3_close(other);

    db_.Open();  // turns the file to a write-ahead log
    Rename("Third");
    db_.Close();
    EXPECT_EQ(Read(*reader), "Third");
}

// The owner writes without a pause, opening and closing the file, so that
// its log comes and goes and is copied into the file again and again; each
// of its transactions adds rows and removes as many, so a sound read counts
// the same rows every time. A reader opening the file anew for each read,
// and one keeping its connection, read all the while: each read counts
// kRows, none meets an error.
TEST_F(ReadOnlyFolderTest, AReaderNeverMeetsAPageHalfWrittenWhileTheOwnerWrites) {
    constexpr int kRows = 40;
    constexpr int kReads = 300;
    const std::string row = "insert into Objects (Object_Name, Object_Description) values ('Row', '" +
                            std::string(600, 'x') + "')";
    for (int i = 0; i < kRows; ++i) db_.ExecSQL(row);
    db_.Close();

    test::SecondUser reader([&](test::SecondUser::Talk& talk) {
        const auto count = [](Database& db) {
            Table objects(&db, "Objects");
            objects.Open();
            return objects.RecordCount();
        };
        Database kept("Kept");
        talk.Hear();  // the owner has begun
        int sound = 0;
        for (int i = 0; i < kReads; ++i) {
            try {
                Database fresh("Fresh");
                fresh.SetDirectory(dir_);
                fresh.Open();
                if (i == 0) {
                    kept.SetDirectory(dir_);
                    kept.Open();
                }
                for (const int counted : {count(fresh), count(kept)}) {
                    if (counted == kRows) {
                        ++sound;
                    } else {
                        talk.Say(std::to_string(counted) + " rows");
                    }
                }
            } catch (const std::exception& e) {
                talk.Say(e.what());
            }
        }
        talk.Say(std::to_string(sound) + " sound reads");
    });

    std::atomic<bool> reading = true;
    std::thread owner([&] {
        while (reading) {
            Database writer("Owner");
            writer.SetDirectory(dir_);
            writer.Open();
            for (int t = 0; t < 10 && reading; ++t) {
                Transaction transaction(writer);
                for (int i = 0; i < 10; ++i) writer.ExecSQL(row);
                writer.ExecSQL("delete from Objects where Object_Index in "
                               "(select Object_Index from Objects order by Object_Index limit 10)");
                transaction.Commit();
            }
        }
    });
    reader.Say("begin");
    const std::string met = reader.Finish();
    reading = false;
    owner.join();
    EXPECT_EQ(met, std::to_string(2 * kReads) + " sound reads\n");
}

}  // namespace
}  // namespace vt::data::testing
