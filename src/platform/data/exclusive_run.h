// One program at a time runs over a database: an advisory lock (flock) on a
// file beside the database file, held for the whole run. The system lets it
// go when the program ends, however it ends, so a crash leaves nothing to
// clear. Other programs may still read and edit between the run's commits;
// only a second run over the same database waits for the lock.
//
// Every user who may write the database takes the same lock: the file is
// made readable by everyone, whatever the umask, and opened read-only when it
// may not be written (flock needs no more). Whatever else stands at its name
// (a link, a FIFO, a folder) is left alone and gives no lock.
#pragma once

#include <chrono>
#include <string>

#include "platform/data/database.h"

namespace vt::data {

// The lock file beside a database file; it is made once and never removed.
inline constexpr const char* kRunLockFileName = "veltrane.sqlite3-run";

class ExclusiveRun {
public:
    // Takes the lock of the database's folder, waiting up to `wait` for
    // another program's run to end; a DatabaseError saying that another
    // program is running over the folder when it has not. Takes nothing
    // without a database (nullptr), for a folder without a database file, or
    // for a database that cannot be written. When the lock file cannot be
    // opened or locked at all, or its name holds no plain file, the run goes
    // on without the lock and Unguarded() says so.
    ExclusiveRun(Database* db, std::chrono::milliseconds wait = kWriteWait);
    ~ExclusiveRun();
    ExclusiveRun(const ExclusiveRun&) = delete;
    ExclusiveRun& operator=(const ExclusiveRun&) = delete;

    // "" while the lock is held or not needed; otherwise the sentence telling
    // that the run goes on without it: "The run lock 'F' could not be taken
    // (REASON): another program may run over this database at the same time."
    const std::string& Unguarded() const { return unguarded_; }

private:
    // Records why the lock file `file` gave no lock.
    void GoUnguarded(const std::string& file, const std::string& reason);

    int fd_ = -1;
    std::string unguarded_;
};

}  // namespace vt::data
