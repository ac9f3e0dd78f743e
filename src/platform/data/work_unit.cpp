#include "platform/data/work_unit.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/data/change_record.h"
#include "platform/data/statement.h"

namespace vt::data {

namespace {

// The databases with an open unit.
std::vector<Database*>& OpenUnits() {
    static std::vector<Database*> units;
    return units;
}

}  // namespace

void Database::ExecRaw(const char* sql) { ExecuteAll(db_, sql, std::vector<Value>{}, statements_.get()); }

void Database::CommitOpenTransaction() {
    if (!recording_) return ExecRaw("commit");
    recording_->Committing();
    ExecRaw("commit");
    recording_->Committed();
}

void Database::BeginWork(bool writes) {
    workOpen_ = true;
    workWrites_ = writes;
    OpenUnits().push_back(this);
}

void Database::BeginWorkTransaction() {
    // A read-only file takes no write lock.
    ExecRaw(workWrites_ && !ReadOnly() ? "begin immediate" : "begin");
}

// The engine may have rolled the transaction back already, after some errors,
// and a unit that ran nothing since its last commit has none.
void Database::EndWork() {
    if (!workOpen_) return;
    workOpen_ = false;
    auto& units = OpenUnits();
    units.erase(std::remove(units.begin(), units.end(), this), units.end());
    if (db_ && !sqlite3_get_autocommit(db_)) CommitOpenTransaction();
}

void Database::RollBackWork() {
    if (db_ && !sqlite3_get_autocommit(db_)) ExecRaw("rollback");
    writes_.RolledBack();
    inTransaction_ = false;
}

void Database::CommitWork() {
    if (!workOpen_ || inTransaction_ || !db_) return;
    if (!sqlite3_get_autocommit(db_)) CommitOpenTransaction();
}

WorkUnit::WorkUnit(Database& db, WorkAccess access) {
    if (!db.Connected() || db.InTransaction()) return;
    const bool writes = access == WorkAccess::Writes;
    if (!db.WorkOpen()) {
        db_ = &db;
        db.BeginWork(writes);
    } else if (writes && !db.workWrites_) {
        // What was read so far may be out of date by the first write.
        db.CommitWork();
        db.workWrites_ = true;
        widened_ = &db;
    }
}

WorkUnit::~WorkUnit() {
    // A failed commit has been rolled back by End(); a destructor may not throw.
    try {
        End();
    } catch (...) {
    }
}

void WorkUnit::End() {
    if (Database* widened = std::exchange(widened_, nullptr)) widened->workWrites_ = false;
    Database* db = std::exchange(db_, nullptr);
    if (!db) return;
    try {
        db->EndWork();
    } catch (...) {
        try {
            db->Rollback();
        } catch (...) {
        }
        throw;
    }
}

void CommitPendingWork() {
    for (Database* db : OpenUnits()) db->CommitWork();
}

}  // namespace vt::data
