// The run lock over a database folder: one holder at a time, a second one
// waits and is then refused with a sentence naming the folder, and the lock
// goes with its holder, for a second user as well. Folders without a
// database file take none.
#include "platform/data/exclusive_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/data/database.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"
#include "support/second_user.h"

namespace vt::data {
namespace {

using std::chrono::milliseconds;

class ExclusiveRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::CreateDatabaseFile(dir.Path(), {"create table T (Key integer primary key)"});
        db.SetDirectory(dir.Path());
        db.Open();
    }
    test::ScratchDir dir;
    Database db{"Runs"};
};

TEST_F(ExclusiveRunTest, ASecondRunWaitsAndIsThenRefusedUntilTheFirstEnds) {
    std::optional<ExclusiveRun> first(std::in_place, &db);
    try {
        ExclusiveRun second(&db, milliseconds(60));
        ADD_FAILURE() << "a second run took the lock";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Another program is running over the database in '" + dir.Path() +
                                             "': try again when it has finished.");
    }
    first.reset();
    EXPECT_NO_THROW(ExclusiveRun(&db, milliseconds(0)));
}

TEST_F(ExclusiveRunTest, AFolderWithoutADatabaseFileOrNoDatabaseTakesNoLock) {
    test::ScratchDir empty;
    Database none{"None"};
    none.SetDirectory(empty.Path());
    none.Open();
    ExclusiveRun first(&none);
    EXPECT_NO_THROW(ExclusiveRun(&none, milliseconds(0)));
    EXPECT_FALSE(std::filesystem::exists(empty.Path(kRunLockFileName)));
    ExclusiveRun nothing(nullptr);
}

// A second user who may write the database, acted by a process of that user
// (the system's "nobody"); root is needed to start one.
class SecondUserTest : public ExclusiveRunTest {
protected:
    void SetUp() override {
        if (!test::SecondUser::Available()) GTEST_SKIP() << "acting a second user needs root and the user 'nobody'";
        ExclusiveRunTest::SetUp();
        // The folder and the database's files are everyone's to write.
        ::chmod(dir.Path().c_str(), 0777);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            ::chmod(entry.path().c_str(), 0666);
        }
    }

    // The lock file as the first user made it before, with `mode`.
    void MakeLockFile(mode_t mode) {
        const int fd = ::open(dir.Path(kRunLockFileName).c_str(), O_RDWR | O_CREAT, mode);
        ASSERT_GE(fd, 0);
        ::fchmod(fd, mode);
        ::close(fd);
    }

    // What the second user's run over the folder meets: "taken", the refusal,
    // or the sentence of a run without the lock.
    std::string SecondUsersRun() {
        return test::SecondUser::Run([&]() -> std::string {
            try {
                Database theirs{"Theirs"};
                theirs.SetDirectory(dir.Path());
                theirs.Open();
                const ExclusiveRun run(&theirs, milliseconds(60));
                return theirs.ReadOnly() ? "read-only" : run.Unguarded().empty() ? "taken" : run.Unguarded();
            } catch (const std::exception& e) {
                return e.what();
            }
        });
    }

    std::string Refusal() const {
        return "Another program is running over the database in '" + dir.Path() + "': try again when it has finished.";
    }
};

// The first user's lock file, whatever its mode (one made before, readable
// only; one made by a run under a umask that keeps everyone else out), holds
// off the second user's run while the first one runs, and lets it run after.
TEST_F(SecondUserTest, ASecondUserWaitsForTheFirstUsersRunWhateverTheLockFilesMode) {
    const struct {
        const char* what;
        std::optional<mode_t> madeBefore;  // none: the first run makes it
        mode_t umask;
    } cases[] = {
        {"a lock file made before, readable only", 0644, 022},
        {"a lock file made by the run under umask 077", std::nullopt, 077},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.Path(kRunLockFileName));
        if (c.madeBefore) MakeLockFile(*c.madeBefore);
        const mode_t umaskBefore = ::umask(c.umask);
        std::optional<ExclusiveRun> first(std::in_place, &db);
        ::umask(umaskBefore);
        EXPECT_EQ(SecondUsersRun(), Refusal());
        first.reset();
        EXPECT_EQ(SecondUsersRun(), "taken");
    }
}

// A lock file the second user may not even open gives no lock: the run goes
// on and says so, naming the file and the reason.
TEST_F(SecondUserTest, ASecondUserWhoCannotOpenTheLockFileRunsWithoutItAndIsToldSo) {
    MakeLockFile(0600);
    EXPECT_EQ(SecondUsersRun(), "The run lock '" + dir.Path(kRunLockFileName) +
                                    "' could not be taken (Permission denied): another program may run over this "
                                    "database at the same time.");
}

// A second user who may write the folder puts something else at the lock
// file's name before the first user's run: a link to the first user's
// private file, a link to where no file is yet, a FIFO, a folder. The run
// follows no link, waits for no FIFO, leaves each as it was, and goes on
// saying that it runs without the lock.
TEST_F(SecondUserTest, WhatAnotherUserPutsAtTheLockFilesNameIsLeftAloneAndGivesNoLock) {
    test::ScratchDir privateDir;  // the first user's own, closed to others
    ::chmod(privateDir.Path().c_str(), 0700);
    const std::string secret = privateDir.Path("secret");
    std::ofstream(secret) << "the first user's own";
    ::chmod(secret.c_str(), 0600);
    const std::string unmade = privateDir.Path("unmade");
    const std::string lockFile = dir.Path(kRunLockFileName);
    const struct {
        const char* what;
        std::function<int()> plant;  // as the second user; 0 when done
    } cases[] = {
        {"a link to a private file", [&] { return ::symlink(secret.c_str(), lockFile.c_str()); }},
        {"a link to where no file is", [&] { return ::symlink(unmade.c_str(), lockFile.c_str()); }},
        {"a FIFO", [&] { return ::mkfifo(lockFile.c_str(), 0666); }},
        {"a folder", [&] { return ::mkdir(lockFile.c_str(), 0777); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(lockFile);
        ASSERT_EQ(test::SecondUser::Run([&] { return std::to_string(c.plant()); }), "0");
        const auto planted = std::filesystem::symlink_status(lockFile).type();
        const ExclusiveRun run(&db, milliseconds(60));
        EXPECT_EQ(run.Unguarded(), "The run lock '" + lockFile +
                                       "' could not be taken (Not a regular file): another program may run over "
                                       "this database at the same time.");
        EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), planted);
        struct stat status {};
        ASSERT_EQ(::stat(secret.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(privateDir.ReadFile("secret"), "the first user's own");
        EXPECT_FALSE(std::filesystem::exists(unmade));
    }
}

// A lock file found there is locked as it is: only the file a run makes is
// given read bits for everyone, so neither the second user's own file nor
// one the first user made before under umask 077 changes its mode.
TEST_F(SecondUserTest, ALockFileFoundThereKeepsItsMode) {
    const std::string lockFile = dir.Path(kRunLockFileName);
    for (const bool theirs : {true, false}) {
        SCOPED_TRACE(theirs ? "the second user's file" : "the first user's file");
        std::filesystem::remove(lockFile);
        if (theirs) {
            ASSERT_EQ(test::SecondUser::Run([&] {
                          const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
                          return std::to_string(fd >= 0 ? ::close(fd) : -1);
                      }),
                      "0");
        } else {
            MakeLockFile(0600);
        }
        {
            const ExclusiveRun run(&db, milliseconds(60));
            EXPECT_EQ(run.Unguarded(), "");
        }
        struct stat status {};
        ASSERT_EQ(::stat(lockFile.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
    }
}

}  // namespace
}  // namespace vt::data
