// What a connection changes from a chosen moment on, in every table and across
// its commits, so that it can be undone: the object a run was working on when
// an error stopped it is put back as it was before the run reached it,
// including what was committed before each message on the way, while what
// other programs wrote in between stays.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"

struct sqlite3_session;

namespace vt::data {

class ChangeRecord {
public:
    // Whether a column counts records (Num_Properties, ...): a put-back moves
    // such a column back by the connection's own amount.
    using CounterTest = std::function<bool(std::string_view column)>;

    // Records nothing until Restart.
    explicit ChangeRecord(Database& db, CounterTest isCounter = {}) : db_(db), isCounter_(std::move(isCounter)) {}
    ~ChangeRecord() { Stop(); }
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
    // it inserted is deleted, one it deleted is inserted again unless its key
    // has been taken meanwhile, and a changed field goes back to its old value
    // while it holds what the connection wrote. A field another program
    // changed since keeps that program's value, except a counter, which is
    // moved back by the connection's own amount. All or nothing: a
    // DatabaseError, with nothing written, when the rows cannot be written.
    void Undo();

private:
    friend class Database;
    // What the transaction about to commit changed, as a change set.
    std::string Committing();
    // The transaction has committed with those changes; records anew.
    void Committed(std::string changes);
    // The transaction has been rolled back: what it changed is forgotten.
    void RolledBack();

    // A session on every table of the connection.
    void Open();
    void Close();
    // A new session for the next transaction.
    void Renew();
    // Undoes one transaction's change set.
    void PutBack(const std::string& changes);

    Database& db_;
    CounterTest isCounter_;
    sqlite3_session* session_ = nullptr;
    std::vector<std::string> committed_;  // each committed transaction's change set, in order
};

}  // namespace vt::data
