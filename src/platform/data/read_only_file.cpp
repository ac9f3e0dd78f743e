#include "platform/data/read_only_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/data/database.h"

namespace vt::data {

// A database file opened read-only through SQLite's file layer (its default
// VFS), for a look at its header and for SQLite's shared lock.
class EngineFile {
public:
    explicit EngineFile(const std::string& file)
        : vfs_(sqlite3_vfs_find(nullptr)), name_(sqlite3_create_filename(file.c_str(), "", "", 0, nullptr)) {
        if (!vfs_ || !name_) return;
        file_ = static_cast<sqlite3_file*>(sqlite3_malloc(vfs_->szOsFile));
        if (!file_) return;
        std::memset(file_, 0, static_cast<std::size_t>(vfs_->szOsFile));
        int flags = 0;
        open_ = vfs_->xOpen(vfs_, name_, file_, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) == SQLITE_OK;
    }
    ~EngineFile() {
        if (locked_) file_->pMethods->xUnlock(file_, SQLITE_LOCK_NONE);
        if (file_ && file_->pMethods) file_->pMethods->xClose(file_);
        sqlite3_free(file_);
        sqlite3_free_filename(name_);
    }
    EngineFile(const EngineFile&) = delete;
    EngineFile& operator=(const EngineFile&) = delete;

    // Whether the header marks the file as kept with a write-ahead log (its
    // read and write versions are 2); a file that cannot be read is left to
    // SQLite's connection to name the fault.
    bool KeepsWriteAheadLog() {
        unsigned char versions[2] = {};
        return open_ && file_->pMethods->xRead(file_, versions, sizeof versions, 18) == SQLITE_OK &&
               versions[0] == 2 && versions[1] == 2;
    }

    // Takes SQLite's shared lock, waiting as a reader does for a writer that
    // holds the file for a moment; false when it could not.
    bool LockShared() {
        const auto deadline = std::chrono::steady_clock::now() + kWriteWait;
        while (open_) {
            const int rc = file_->pMethods->xLock(file_, SQLITE_LOCK_SHARED);
            if (rc == SQLITE_OK) return locked_ = true;
            if (rc != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    sqlite3_vfs* vfs_;
    sqlite3_filename name_;
    sqlite3_file* file_ = nullptr;
    bool open_ = false;
    bool locked_ = false;
};

namespace {

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The way `file`, opened as `opened`, can be read now.
ReadOnlyWay WayOf(const std::string& file, EngineFile& opened) {
    if (!opened.KeepsWriteAheadLog() || (Exists(file + "-wal") && Exists(file + "-shm"))) return ReadOnlyWay::Locked;
    return ReadOnlyWay::Unchanging;
}

ReadOnlyWay WayOf(const std::string& file) {
    EngineFile opened(file);
    return WayOf(file, opened);
}

}  // namespace

// The lock first: no writer that closes the file can remove its log while
// the way is looked at. The mark before the way: a change made while the way
// is looked at moves it.
ReadOnlyFile::ReadOnlyFile(std::string file) : file_(std::move(file)), lock_(std::make_unique<EngineFile>(file_)) {
    lock_->LockShared();
    mark_ = MarkOf(file_);
    way_ = WayOf(file_, *lock_);
}

ReadOnlyFile::~ReadOnlyFile() = default;
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&&) noexcept = default;
ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&&) noexcept = default;

void ReadOnlyFile::Connected() {
    if (way_ == ReadOnlyWay::Locked) lock_.reset();
}

bool ReadOnlyFile::Stale() {
    if (stale_) return true;
    const Mark now = MarkOf(file_);
    if (now == mark_) return false;
    mark_ = now;
    stale_ = way_ == ReadOnlyWay::Unchanging || WayOf(file_) != way_;
    return stale_;
}

ReadOnlyFile::Mark ReadOnlyFile::MarkOf(const std::string& file) {
    Mark mark;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        mark.device = status.st_dev;
        mark.inode = status.st_ino;
        mark.size = status.st_size;
        mark.changedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    }
    mark.logged = Exists(file + "-wal");
    mark.indexed = Exists(file + "-shm");
    return mark;
}

}  // namespace vt::data
