// The run lock: flock on "veltrane.sqlite3-run" beside the database file. The
// database file itself is not locked so: SQLite holds its own locks on it, and
// closing any other descriptor of the file would let those go.
#include "platform/data/exclusive_run.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

#include "platform/fs/paths.h"

namespace vt::data {

ExclusiveRun::ExclusiveRun(Database* db, std::chrono::milliseconds wait) {
    if (!db || (db->Connected() && db->ReadOnly())) return;
    const std::string folder = db->Path();
    if (!fs::FileExists(folder + "/" + kDatabaseFileName)) return;
    fd_ = ::open((folder + "/" + kRunLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;  // a folder that takes no new file holds a database nobody can write
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) break;  // no locks on this file system: runs as before
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            throw DatabaseError("Another program is running over the database in '" + folder +
                                "': try again when it has finished.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ExclusiveRun::~ExclusiveRun() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace vt::data
