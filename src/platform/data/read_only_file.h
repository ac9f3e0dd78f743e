// Reading a database file in a folder the user may not write to, while its
// owner may write it. SQLite reads such a file with its own locks, seeing
// each commit and never a page half written, when the file keeps a rollback
// journal, or when it keeps a write-ahead log and the log (-wal) and its
// index (-shm) stand beside it: a program that writes the file keeps both
// there while it has the file open, and a reader holding the file keeps them
// from being removed. A log-mode file without them can only be read as
// unchanging ("immutable"): no program had it open, nothing is pending in a
// log, and the file holds every commit. Such a connection reads no change
// made after it opened, so it is watched: once the file changes or a log
// appears beside it, it is opened anew, in the way the file then allows.
#pragma once

#include <cstdint>
#include <string>

namespace vt::data {

enum class ReadOnlyWay {
    Locked,      // SQLite's locks and log: every commit is seen
    Unchanging,  // no locks, no log: the file as it stands
};

// The way `file` can be read now.
ReadOnlyWay ReadOnlyWayOf(const std::string& file);

// A database file opened read-only in the way it then allowed.
class ReadOnlyFile {
public:
    // Notes the file as it stands, before it is read.
    ReadOnlyFile(std::string file, ReadOnlyWay way);
    ReadOnlyWay Way() const { return way_; }
    // Whether a connection opened on the file must be opened anew to read
    // what it holds now: one opened as unchanging once the file or its log
    // changed at all; one opened with locks once the file no longer allows
    // that (a log-mode file whose log was removed).
    bool Stale();

private:
    // What the file's contents depend on, as far as a look at it tells: which
    // file it is, its size and time of change, and whether a log stands beside it.
    struct Mark {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        std::int64_t changedNs = 0;
        bool logged = false;
        bool operator==(const Mark&) const = default;
    };
    static Mark MarkOf(const std::string& file);

    std::string file_;
    ReadOnlyWay way_;
    Mark mark_;
};

}  // namespace vt::data
