// Change records over SQLite's session extension: a session attached to every
// table keeps each changed row's values from before its first change; the
// inverse of its change set, applied, puts them back.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/data/change_record.h"

#include <sqlite3.h>

#include <memory>

#include "platform/data/statement.h"

namespace vt::data {

namespace {

// A row changed again since it was recorded (its last change was rolled back,
// or another program wrote it) is put back all the same; one already gone
// stays gone.
int PutBack(void*, int conflict, sqlite3_changeset_iter*) {
    return conflict == SQLITE_CHANGESET_DATA || conflict == SQLITE_CHANGESET_CONFLICT ? SQLITE_CHANGESET_REPLACE
                                                                                       : SQLITE_CHANGESET_OMIT;
}

struct Freed {
    void operator()(void* memory) const { sqlite3_free(memory); }
};

}  // namespace

void ChangeRecord::Restart() {
    Stop();
    if (!db_.Connected() || db_.ReadOnly()) return;
    sqlite3* db = db_.db_;
    if (sqlite3session_create(db, "main", &session_) != SQLITE_OK) ThrowEngineError(db);
    db_.recording_ = this;
    if (sqlite3session_attach(session_, nullptr) != SQLITE_OK) {
        Stop();
        ThrowEngineError(db);
    }
}

void ChangeRecord::Stop() {
    if (!session_) return;
    sqlite3session_delete(session_);
    session_ = nullptr;
    if (db_.recording_ == this) db_.recording_ = nullptr;
}

void ChangeRecord::Undo() {
    if (!session_) return;
    sqlite3* db = db_.db_;
    int size = 0;
    void* changes = nullptr;
    const int taken = sqlite3session_changeset(session_, &size, &changes);
    const std::unique_ptr<void, Freed> owned(changes);
    Stop();
    if (taken != SQLITE_OK) ThrowEngineError(db);
    db_.RollBackWork();
    if (size == 0) return;
    int inverseSize = 0;
    void* inverse = nullptr;
    if (sqlite3changeset_invert(size, changes, &inverseSize, &inverse) != SQLITE_OK) ThrowEngineError(db);
    const std::unique_ptr<void, Freed> ownedInverse(inverse);
    db_.Handle();  // a unit of work begins its transaction
    if (sqlite3changeset_apply(db, inverseSize, inverse, nullptr, PutBack, nullptr) != SQLITE_OK) {
        ThrowEngineError(db);
    }
    db_.CommitWork();
}

}  // namespace vt::data
