#include "platform/data/work_unit.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vt::data {

namespace {

// The databases with an open unit.
std::vector<Database*>& OpenUnits() {
    static std::vector<Database*> units;
    return units;
}

}  // namespace

void Database::BeginWork() {
    ExecSQL("begin");
    workOpen_ = true;
    OpenUnits().push_back(this);
}

void Database::EndWork() {
    if (!workOpen_) return;
    workOpen_ = false;
    auto& units = OpenUnits();
    units.erase(std::remove(units.begin(), units.end(), this), units.end());
    // The engine may have rolled the transaction back already, after some errors.
    if (db_ && !sqlite3_get_autocommit(db_)) ExecSQL("commit");
}

void Database::CommitWork() {
    if (!workOpen_ || inTransaction_ || !db_) return;
    // Nothing read or written since the last commit: the unit's transaction
    // holds nothing yet, so it is left as it is.
    if (!sqlite3_get_autocommit(db_) && sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_NONE) return;
    if (!sqlite3_get_autocommit(db_)) ExecSQL("commit");
    ExecSQL("begin");
}

WorkUnit::WorkUnit(Database& db) : db_(db.Connected() && !db.WorkOpen() && !db.InTransaction() ? &db : nullptr) {
    if (db_) db_->BeginWork();
}

WorkUnit::~WorkUnit() {
    // A failed commit has been rolled back by End(); a destructor may not throw.
    try {
        End();
    } catch (...) {
    }
}

void WorkUnit::End() {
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
