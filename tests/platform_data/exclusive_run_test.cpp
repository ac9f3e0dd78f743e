// The run lock over a database folder: one holder at a time, a second one
// waits and is then refused with a sentence naming the folder, and the lock
// goes with its holder, for a second user as well. Folders without a
// database file take none.
#include "platform/data/exclusive_run.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data/database.h"
#include "storage_fixture.h"
#include "support/scratch_dir.h"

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
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody) GTEST_SKIP() << "acting a second user needs root and the user 'nobody'";
        uid_ = nobody->pw_uid;
        gid_ = nobody->pw_gid;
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
        int out[2];
        if (::pipe(out) != 0) return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(out[0]);
            std::string met;
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0) {
                met = "cannot become the second user";
            } else {
                try {
                    Database theirs{"Theirs"};
                    theirs.SetDirectory(dir.Path());
                    theirs.Open();
                    const ExclusiveRun run(&theirs, milliseconds(60));
                    met = theirs.ReadOnly() ? "read-only" : run.Unguarded().empty() ? "taken" : run.Unguarded();
                } catch (const std::exception& e) {
                    met = e.what();
                }
            }
            [[maybe_unused]] const auto written = ::write(out[1], met.data(), met.size());
            ::_exit(0);
        }
        ::close(out[1]);
        std::string met;
        char buffer[512];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
            met.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        ::waitpid(child, nullptr, 0);
        return met;
    }

    std::string Refusal() const {
        return "Another program is running over the database in '" + dir.Path() + "': try again when it has finished.";
    }

    uid_t uid_ = 0;
    gid_t gid_ = 0;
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

}  // namespace
}  // namespace vt::data
