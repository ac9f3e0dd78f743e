// What a connection changes from a chosen moment on, in every table and across
// its commits, so that it can be undone: the object a run was working on when
// an error stopped it is put back as it was before the run reached it,
// including what was committed before each message on the way, while what
// other programs wrote in between stays.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"

struct sqlite3;

namespace vt::data {

// A column that counts rows of another table: `counter` of the `owner` row
// whose key (`key`, the owner's key column) the counted `table`'s rows hold.
struct RowCounter {
    std::string table;    // "Properties"
    std::string key;      // "Object_Index"
    std::string owner;    // "Objects"
    std::string counter;  // "Num_Properties"
};

class ChangeRecord {
public:
    // Records nothing until Restart. A put-back sets each of `counters` that
    // the connection touched to the rows it counts, never back to a value;
    // their rows tell what refers to a row the connection inserted.
    explicit ChangeRecord(Database& db, std::vector<RowCounter> counters = {});
    ~ChangeRecord();
    ChangeRecord(const ChangeRecord&) = delete;
    ChangeRecord& operator=(const ChangeRecord&) = delete;

    // Forgets what was recorded and records from now on; nothing on a
    // connection that cannot write. What each transaction changed is kept
    // when it commits (a unit of work's, or one StartTransaction began).
    void Restart();
    void Stop();
    // Rolls back the transaction open on the connection (a savepoint inside
    // a unit of work with it), undoes what the committed transactions
    // recorded, latest first, commits that when a unit of work is open, and
    // stops recording. Only the connection's own changes are undone: a row
    // it inserted is deleted while it still holds what the connection wrote
    // and no row it counts refers to it, one it deleted is inserted again
    // unless its key has been taken meanwhile, and a changed field goes back
    // to its old value while it holds what the connection wrote. A row or
    // field another program changed since keeps that program's values; a row
    // the connection inserted that another program built on (moved its
    // counter, or wrote a row it counts) stays, its counters counted. A
    // counter the connection touched (it wrote it, or inserted, deleted or
    // moved a row it counts) that holds a count is set to the rows it counts,
    // whatever other programs did in between; any other keeps its value. All
    // or nothing: a DatabaseError, with nothing written, when the rows cannot
    // be written.
    void Undo();

private:
    friend class Database;
    struct TableShape;
    struct RowChange;
    class RowWriter;
    class TouchedCounters;

    // Reads the rows the transaction about to commit changed as it leaves them.
    void Committing();
    // The transaction has committed with those changes.
    void Committed();
    // The transaction has been rolled back: what it changed is forgotten.
    void RolledBack();

    // The engine's pre-update hook: notes a row about to change.
    static void BeforeChange(void* self, sqlite3* db, int op, const char* schema, const char* table,
                             long long oldKey, long long newKey);
    // Notes a row the open transaction changes, the first time it does, with
    // its values if it `existed` before.
    void Noted(sqlite3* db, const char* table, std::int64_t rowid, bool existed);
    const TableShape& ShapeOf(const std::string& table);
    // Undoes one transaction's changes, noting the counters they touched.
    void PutBack(const std::vector<RowChange>& changes, TouchedCounters& counters);

    Database& db_;
    std::vector<RowCounter> counters_;
    std::map<std::string, TableShape> shapes_;
    std::vector<RowChange> open_;  // the open transaction's rows, in the order first changed
    std::map<std::pair<std::string, std::int64_t>, std::size_t> openRows_;  // into open_
    std::vector<RowChange> pending_;  // the committing transaction's changes
    std::vector<std::vector<RowChange>> committed_;  // each committed transaction's changes, in order
};

}  // namespace vt::data
