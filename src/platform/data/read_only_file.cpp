#include "platform/data/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace vt::data {
namespace {

// Whether the file's header marks it as kept with a write-ahead log (its
// read and write versions are 2); a file that cannot be read is left to
// SQLite to name the fault.
bool KeepsWriteAheadLog(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char versions[2] = {};
    const bool read = ::pread(fd, versions, sizeof versions, 18) == static_cast<ssize_t>(sizeof versions);
    ::close(fd);
    return read && versions[0] == 2 && versions[1] == 2;
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

ReadOnlyWay ReadOnlyWayOf(const std::string& file) {
    if (!KeepsWriteAheadLog(file) || (Exists(file + "-wal") && Exists(file + "-shm"))) return ReadOnlyWay::Locked;
    return ReadOnlyWay::Unchanging;
}

ReadOnlyFile::ReadOnlyFile(std::string file, ReadOnlyWay way)
    : file_(std::move(file)), way_(way), mark_(MarkOf(file_)) {}

bool ReadOnlyFile::Stale() {
    const Mark now = MarkOf(file_);
    if (now == mark_) return false;
    mark_ = now;
    return way_ == ReadOnlyWay::Unchanging || ReadOnlyWayOf(file_) != way_;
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
    return mark;
}

}  // namespace vt::data
