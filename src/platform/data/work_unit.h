// Units of work: one transaction around what a run does for one object,
// instead of one per statement, so that the file locks and the commit are
// paid once per object. The run's reads see its own writes as before, other
// programs read what was committed (the databases keep a write-ahead log), and
// a crash loses at most the object being worked on.
//
// What the unit did is committed when it ends, also when an error ends it (as
// every statement was committed on its own before), and whenever the
// application is about to show something to the person or let other windows
// run (CommitPendingWork). After a commit the unit holds no lock: its next
// statement begins the next transaction. A unit that writes begins it with the
// write lock, waiting for another program's as a single write does; one that
// read first and then wrote would find its reading out of date whenever
// another program had committed meanwhile, and could only fail. A transaction
// started inside a unit, the all-or-nothing of a cascade, becomes a savepoint
// within it.
#pragma once

#include "platform/data/database.h"

namespace vt::data {

// Whether a unit's statements may write; a unit that only reads leaves the
// write lock to others.
enum class WorkAccess { Reads, Writes };

class WorkUnit {
public:
    // Opens a unit on a connected database, unless a unit or a transaction is
    // open on it already. Inside a unit that only reads, a unit that writes
    // makes it a writing one until it ends (beginning anew); otherwise the
    // unit inside does nothing.
    explicit WorkUnit(Database& db, WorkAccess access = WorkAccess::Writes);
    // Commits; an error in the commit is swallowed only here, where an error
    // is on its way already.
    ~WorkUnit();
    // Commits now; DatabaseError when that fails.
    void End();

    WorkUnit(const WorkUnit&) = delete;
    WorkUnit& operator=(const WorkUnit&) = delete;

private:
    Database* db_ = nullptr;
    Database* widened_ = nullptr;  // the reading unit this one makes a writing one
};

// Commits what every open unit did so far; the units stay open.
void CommitPendingWork();

}  // namespace vt::data
