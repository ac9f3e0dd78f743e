// Connections on the two aliases. A connection holds one SQLite database file
// in its directory; the directory can be switched while the connection is open,
// and a failed switch keeps the old one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/field.h"
#include "platform/data/read_only_file.h"
#include "platform/data/value.h"
#include "platform/data/write_log.h"

struct sqlite3;

namespace vt::data {

// The file that holds a database directory's tables.
inline constexpr const char* kDatabaseFileName = "veltrane.sqlite3";

// Another program (a second instance, the sqlite3 shell) may hold the write
// lock for a moment; a write waits this long for it before it fails.
inline constexpr std::chrono::milliseconds kWriteWait{5000};

// Alias name -> directory, configured outside the tool in a small file of
// "Name=Directory" lines. The file is $VELTRANE_ALIASES when set, otherwise
// $XDG_CONFIG_HOME/veltrane/aliases (~/.config/veltrane/aliases).
class Aliases {
public:
    static std::string DefaultFile();
    // Loads the file (replacing what was loaded); DatabaseError when unreadable.
    static void LoadFile(const std::string& path);
    static void Set(const std::string& alias, const std::string& directory);
    static void Clear();
    // The alias's directory; DatabaseError naming the alias when unknown.
    static std::string DirectoryOf(const std::string& alias);
    static bool Has(const std::string& alias);
};

class ChangeRecord;
class Checkpointer;
class DataSet;
class StatementCache;

class Database {
public:
    explicit Database(std::string name = "", std::string aliasName = "");
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& AliasName() const { return aliasName_; }
    void SetAliasName(const std::string& alias);

    // Opens on the current directory (the alias's own until one is set).
    // Open already, a read-only connection that cannot see another program's
    // changes of its file any more is opened anew (read_only_file.h).
    void Open();
    void Close();
    bool Connected() const { return db_ != nullptr; }

    // A database in a folder the user may not write to is opened read-only,
    // so that it can still be looked at; writes to it are refused. It reads
    // what its owner commits meanwhile (read_only_file.h).
    bool ReadOnly() const;
    // What a refused write says: "The database in '<folder>' is read-only: changes cannot be saved."
    std::string ReadOnlyMessage() const;

    // The directory as last set (a Windows or Linux path text), "" for the alias's own.
    const std::string& Directory() const { return directory_; }
    // The Linux path of the directory in use.
    const std::string& Path() const { return path_; }
    // Switches to another directory. The directory must exist; on failure a
    // DatabaseError is thrown and the connection keeps its previous directory.
    // A directory without a database file gets an empty in-memory database, so
    // its tables are reported missing and no file is created there.
    void SetDirectory(const std::string& directory);

    // Runs each statement of the text in turn, values bound to their ":Name" or
    // "?" parameters in order of appearance.
    void ExecSQL(const std::string& sql, const std::vector<Value>& params = {});
    // The first column of the first row one selection gives, its parameters
    // bound as ExecSQL binds them; nothing when it gives no row. Connects
    // first when needed, as datasets do.
    std::optional<Value> FirstValue(const std::string& sql, const std::vector<Value>& params = {});
    std::int64_t RowsAffected() const;
    std::int64_t LastInsertKey() const;

    // All or nothing for commands that change several records.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // What a reader of some columns of a table depends on. Two stamps differ
    // when, in between, another connection changed the file (SQLite's
    // data_version), or this one changed one of the columns, inserted or
    // deleted a row of the table, changed anything its datasets did not note
    // by row, or was opened anew (as a read-only connection is when it could
    // not see another program's change); equal stamps mean those columns are
    // unchanged.
    struct Stamp {
        std::int64_t opened = -1;
        std::int64_t others = 0;
        std::int64_t writes = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp ChangeStamp(std::string_view table, const std::vector<std::string>& columns);
    // The rows the connection has changed since it was opened.
    std::int64_t TotalChanges() const;
    // Datasets note each row they write right after the write: `columns` of
    // `table` for an update, the whole row (columns empty) for an insert or a
    // delete; changesBefore is TotalChanges() before the write.
    void NoteRowWrite(std::string_view table, const std::vector<std::string>& columns, std::int64_t changesBefore);

    // Schema look-ups. Table names are found without regard to case and to a
    // trailing ".DB"; DatabaseError naming the table when it does not exist.
    const std::vector<std::string>& TableNames();
    std::string ResolveTableName(const std::string& name);
    bool HasTable(const std::string& name);
    std::vector<FieldInfo> TableFields(const std::string& table);

    // The fields a table must have, by its stored name; nullptr for a table
    // with no demand. A table opened on this connection without one of them
    // fails at once, naming the file, the table and the field.
    using FieldDemand = std::function<const std::vector<FieldInfo>*(const std::string& table)>;
    void DemandFields(FieldDemand demand);
    // DatabaseError when `fields`, read from `table`, lack a demanded one.
    void CheckFields(const std::string& table, const std::vector<FieldInfo>& fields) const;
    // "The table 'T' in the file 'F' has no field 'X'".
    DatabaseError MissingField(const std::string& table, std::string_view field) const;

    // Whether a unit of work is open on the connection (work_unit.h).
    bool WorkOpen() const { return workOpen_; }

    // DatabaseError when not connected. Inside a unit of work whose
    // transaction has not begun since its last commit, begins it first.
    sqlite3* Handle();
    // The prepared statements kept for the open connection.
    StatementCache& Statements() { return *statements_; }

private:
    // The Linux path of the alias's own directory.
    std::string AliasPath() const;
    // The stored name of a table, reading the names only when needed.
    std::optional<std::string> FindTable(const std::string& name);
    // A connection as opened, with its file when that is read-only.
    struct Opened {
        sqlite3* db = nullptr;
        std::optional<ReadOnlyFile> readOnly;
    };
    // Opens the database file of a directory, or an empty in-memory database
    // when the directory holds none (the tool creates no database).
    static Opened OpenHandle(const std::string& path);
    // Makes `opened` the connection (closing the one before, if any).
    void Adopt(Opened opened);
    // Opens a read-only file anew when the connection no longer shows what
    // the file holds; only between transactions, with no statement in use.
    void RefreshReadOnly();
    // Whether the connection reads a database file, not the empty stand-in.
    bool HasFile() const;
    // The error for a table that is not there, saying when the whole file is
    // missing or holds no table at all.
    DatabaseError MissingTable(const std::string& name);
    // The database file's path; "" for the in-memory stand-in.
    std::string FileName() const;
    // SQLite's data_version: moves with other connections' commits.
    std::int64_t OthersVersion();

    std::string name_;
    std::string aliasName_;
    std::string directory_;
    std::string path_;
    sqlite3* db_ = nullptr;
    // The file of a read-only connection, watched for another program's changes.
    std::optional<ReadOnlyFile> readOnly_;
    // Copies the write-ahead log back into the file; none without a log.
    std::unique_ptr<Checkpointer> checkpointer_;
    std::unique_ptr<StatementCache> statements_;
    WriteLog writes_;
    // The data version as last read, with the pager's version at that time.
    struct DataVersion {
        bool known = false;
        unsigned int pager = 0;
        std::int64_t others = 0;
    } dataVersion_;
    // The table names as read at the schema version noted; -1: not read on this connection.
    std::vector<std::string> tableNames_;
    std::int64_t tableNamesVersion_ = -1;
    bool inTransaction_ = false;
    FieldDemand demand_;

    // Units of work (work_unit.cpp): while one is open the statements share
    // one transaction, begun at the first statement after each commit, and a
    // transaction started meanwhile is a savepoint.
    friend class WorkUnit;
    friend class ChangeRecord;
    friend void CommitPendingWork();
    void BeginWork(bool writes);
    void EndWork();
    // Begins the unit's transaction: a writing unit takes the write lock at
    // once, waiting for another program's as a single write does.
    void BeginWorkTransaction();
    // Commits what the unit did so far; its next statement begins anew.
    // Nothing while a transaction (savepoint) inside the unit is open.
    void CommitWork();
    // Runs SQL on the connection as it is, beginning no unit transaction.
    void ExecRaw(const char* sql);
    // Commits the open transaction, telling the change record (change_record.h);
    // a rollback it hears of from the engine.
    void CommitOpenTransaction();
    // Rolls back whatever transaction is open, a savepoint inside a unit with it.
    void RollBackWork();
    bool workOpen_ = false;
    bool workWrites_ = false;
    // The change record on this connection (change_record.h); it stops when the connection closes.
    ChangeRecord* recording_ = nullptr;
};

// Rolls back unless committed; the usual way to run a cascading delete.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.StartTransaction(); }
    ~Transaction() {
        if (!done_) {
            try { db_.Rollback(); } catch (...) {}
        }
    }
    void Commit() { db_.Commit(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace vt::data
