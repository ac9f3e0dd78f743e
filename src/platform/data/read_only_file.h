// Reading a database file in a folder the user may not write to, while its
// owner may write it. SQLite reads such a file with its own locks, seeing
// each commit and never a page half written, when the file keeps a rollback
// journal, or when it keeps a write-ahead log and the log (-wal) and its
// index (-shm) stand beside it: a program that writes the file keeps both
// there while it has the file open, and a reader that has read the file
// keeps them from being removed. A log-mode file without them can only be
// read as unchanging ("immutable"): no program has it open, nothing is
// pending in a log, the file holds every commit.
//
// Such a connection takes no lock of SQLite's and reads no change made after
// it opened. So the file holds SQLite's shared lock in its place, as a
// reader of a rollback-journal file would: a writer that opens the file
// meanwhile cannot copy its log into the file when it closes, so its log
// stays, and the connection, watched before each read, is opened anew, with
// locks, once a log appears or the file changed. Only a writer that opens the
// file and fills a log's worth of pages (some megabytes) within one read could
// still change the file under it.
//
// The file is opened and locked only through SQLite's file layer, never with
// a descriptor of our own: closing any descriptor of a file lets go every
// lock the process holds on it, SQLite's connections' included, and SQLite
// keeps the locks of all its descriptors of a file together.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vt::data {

class EngineFile;

enum class ReadOnlyWay {
    Locked,      // SQLite's locks and log: every commit is seen
    Unchanging,  // no locks, no log: the file as it stands
};

// A database file to be opened read-only, in the way it allows.
class ReadOnlyFile {
public:
    // Takes the file's shared lock (waiting, as SQLite does, for a writer
    // that holds the file for a moment), then notes the file as it stands
    // and the way it allows.
    explicit ReadOnlyFile(std::string file);
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile&&) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&&) noexcept;

    ReadOnlyWay Way() const { return way_; }
    // The connection is open: one with SQLite's locks needs the file's lock
    // no more (a rollback-journal file's writer would wait for it).
    void Connected();
    // Whether a connection opened on the file must be opened anew to read
    // what it holds now: one opened as unchanging once the file or its log
    // changed at all; one opened with locks once the file no longer allows
    // that (a log-mode file whose log was removed). Once stale, always.
    bool Stale();

private:
    // What the file's contents depend on, as far as a look at it tells: which
    // file it is, its size and time of change, and whether a log and its
    // index stand beside it.
    struct Mark {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        std::int64_t changedNs = 0;
        bool logged = false;
        bool indexed = false;
        bool operator==(const Mark&) const = default;
    };
    static Mark MarkOf(const std::string& file);

    std::string file_;
    std::unique_ptr<EngineFile> lock_;  // holding the file's shared lock
    Mark mark_;
    ReadOnlyWay way_ = ReadOnlyWay::Locked;
    bool stale_ = false;
};

}  // namespace vt::data
