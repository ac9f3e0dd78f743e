// What a connection changes from a chosen moment on, in every table and across
// its commits, so that all of it can be undone: the object a run was working
// on when an error stopped it is put back as it was before the run reached
// it, including what was committed before each message on the way.
#pragma once

#include "platform/data/database.h"

struct sqlite3_session;

namespace vt::data {

class ChangeRecord {
public:
    // Records nothing until Restart.
    explicit ChangeRecord(Database& db) : db_(db) {}
    ~ChangeRecord() { Stop(); }
    ChangeRecord(const ChangeRecord&) = delete;
    ChangeRecord& operator=(const ChangeRecord&) = delete;

    // Forgets what was recorded and records from now on; nothing on a
    // connection that cannot write.
    void Restart();
    void Stop();
    // Rolls back the transaction open on the connection (a savepoint inside
    // a unit of work with it), puts every row recorded back as it was at
    // Restart, commits that when a unit of work is open, and stops recording.
    // Rows are put back whole, over what others wrote since. DatabaseError
    // when the rows cannot be written.
    void Undo();

private:
    Database& db_;
    sqlite3_session* session_ = nullptr;
};

}  // namespace vt::data
