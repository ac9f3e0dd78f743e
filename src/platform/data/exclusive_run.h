// One program at a time runs over a database: an advisory lock (flock) on a
// file beside the database file, held for the whole run. The system lets it
// go when the program ends, however it ends, so a crash leaves nothing to
// clear. Other programs may still read and edit between the run's commits;
// only a second run over the same database waits for the lock.
#pragma once

#include <chrono>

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
    // for a database that cannot be written.
    ExclusiveRun(Database* db, std::chrono::milliseconds wait = kWriteWait);
    ~ExclusiveRun();
    ExclusiveRun(const ExclusiveRun&) = delete;
    ExclusiveRun& operator=(const ExclusiveRun&) = delete;

private:
    int fd_ = -1;
};

}  // namespace vt::data
