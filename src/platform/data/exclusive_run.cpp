// The run lock: flock on "veltrane.sqlite3-run" beside the database file. The
// database file itself is not locked so: SQLite holds its own locks on it, and
// closing any other descriptor of the file would let those go.
#include "platform/data/exclusive_run.h"

#include <fcntl.h>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "platform/fs/paths.h"

namespace vt::data {
namespace {

// Readable by every user, so that each one who may write the database can
// open it and take the lock; the file holds nothing.
constexpr mode_t kReadableByAll = S_IRUSR | S_IRGRP | S_IROTH;

// A user who may write the folder could put anything at the lock file's
// name: a link is never followed (a run would otherwise open, and lock, a
// file anywhere), and a FIFO's opening does not wait for a writer.
constexpr int kLockOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// What the run lock says of a name that holds no plain file (a link, a FIFO,
// a folder).
constexpr const char* kNotAFile = "Not a regular file";

// Opens the lock file, making it when it is missing: read-write where the
// user may write it, else read-only. Only a file made here is made readable
// by all (a umask such as 077 would keep other users out); the mode of one
// found there stays as it is, whoever made it.
int OpenLockFile(const std::string& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kLockOpenFlags, 0666);
    if (fd >= 0) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && (status.st_mode & kReadableByAll) != kReadableByAll) {
            ::fchmod(fd, (status.st_mode & 07777) | kReadableByAll);  // failing, it stays as it was
        }
        return fd;
    }
    fd = ::open(file.c_str(), O_RDWR | kLockOpenFlags);
    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | kLockOpenFlags);
    return fd;
}

// Whether the open lock file is a plain file: one found there may be anything.
bool IsPlainFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Whether opening failed because the name holds no plain file: a link (not
// followed), a folder, a socket.
bool HoldsNoPlainFile(int error) { return error == ELOOP || error == EISDIR || error == ENXIO; }

}  // namespace

ExclusiveRun::ExclusiveRun(Database* db, std::chrono::milliseconds wait) {
    if (!db || (db->Connected() && db->ReadOnly())) return;
    const std::string folder = db->Path();
    if (!fs::FileExists(folder + "/" + kDatabaseFileName)) return;
    const std::string file = folder + "/" + kRunLockFileName;
    fd_ = OpenLockFile(file);
    if (fd_ < 0) {
        // A folder that takes no new file holds a database nobody can write.
        if (HoldsNoPlainFile(errno)) {
            GoUnguarded(file, kNotAFile);
        } else if (errno != ENOENT && errno != EROFS) {
            GoUnguarded(file, fs::ErrorText(errno));
        }
        return;
    }
    if (!IsPlainFile(fd_)) {
        GoUnguarded(file, kNotAFile);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            GoUnguarded(file, fs::ErrorText(errno));  // a file system without locks
            return;
        }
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

void ExclusiveRun::GoUnguarded(const std::string& file, const std::string& reason) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    unguarded_ = "The run lock '" + file + "' could not be taken (" + reason +
                 "): another program may run over this database at the same time.";
}

}  // namespace vt::data
