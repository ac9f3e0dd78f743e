// Units of work: one transaction around what a run does for one object,
// instead of one per statement, so that the file locks and the commit are
// paid once per object. The run's reads see its own writes as before, other
// programs read what was committed (the databases keep a write-ahead log), and
// a crash loses at most the object being worked on.
//
// What the unit did is committed when it ends, also when an error ends it (as
// every statement was committed on its own before), and whenever the
// application is about to show something to the person or let other windows
// run (CommitPendingWork). A transaction started inside a unit, the
// all-or-nothing of a cascade, becomes a savepoint within it.
#pragma once

#include "platform/data/database.h"

namespace vt::data {

class WorkUnit {
public:
    // Opens a unit on a connected database, unless a unit or a transaction is
    // open on it already; the unit then does nothing.
    explicit WorkUnit(Database& db);
    // Commits; an error in the commit is swallowed only here, where an error
    // is on its way already.
    ~WorkUnit();
    // Commits now; DatabaseError when that fails.
    void End();

    WorkUnit(const WorkUnit&) = delete;
    WorkUnit& operator=(const WorkUnit&) = delete;

private:
    Database* db_;
};

// Commits what every open unit did so far; the units stay open.
void CommitPendingWork();

}  // namespace vt::data
