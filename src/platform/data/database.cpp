// Connections: opening the database file of the alias's (or a set) directory,
// switching directories without losing the old one on failure, statements,
// transactions and schema look-ups.
#include "platform/data/database.h"

#include <sqlite3.h>

#include <optional>

#include "platform/data/sql_text.h"
#include "platform/data/statement.h"
#include "platform/fs/paths.h"

namespace vt::data {

Database::Database(std::string name, std::string aliasName)
    : name_(std::move(name)), aliasName_(std::move(aliasName)), statements_(std::make_unique<StatementCache>()) {}

// A unit of work still open is committed by Close; should that fail here,
// the close rolls it back.
Database::~Database() {
    try {
        Close();
    } catch (...) {
        Close();  // the unit has ended, the close goes on
    }
}

void Database::SetAliasName(const std::string& alias) {
    if (Connected()) throw DatabaseError("Cannot change the alias of the open database '" + name_ + "'");
    aliasName_ = alias;
}

std::string Database::AliasPath() const {
    if (aliasName_.empty()) throw DatabaseError("The database '" + name_ + "' has no alias and no directory");
    return fs::ToLinuxPath(Aliases::DirectoryOf(aliasName_));
}

namespace {

// The engine's settings for a program that prepares many statements on few
// connections: no memory statistics, which cost a lock per allocation (set
// before the engine starts, else refused and harmless), and on each
// connection room for the many small allocations of a prepare.
void ConfigureEngine() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
}

void TuneConnection(sqlite3* db) { sqlite3_db_config(db, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 512, 2000); }

}  // namespace

sqlite3* Database::OpenHandle(const std::string& path) {
    if (!fs::DirectoryExists(path)) throw DatabaseError("The directory '" + path + "' does not exist");
    const std::string file = fs::ToLinuxPath(path + "/" + kDatabaseFileName);
    const bool exists = fs::FileExists(file);
    ConfigureEngine();
    sqlite3* db = nullptr;
    // A connection is used by one thread only, so SQLite's own locking of it is skipped.
    const int rc = sqlite3_open_v2(exists ? file.c_str() : ":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    try {
        if (rc != SQLITE_OK) ThrowEngineError(db);
        TuneConnection(db);
        // Reading the schema proves the file is a database we can use.
        Statement check(db, "select count(*) from sqlite_master");
        check.Run();
        // The editors post record by record, each post its own transaction. A
        // write-ahead log appends each one instead of creating, syncing and
        // deleting a journal file per post; a crash of the program still
        // loses no committed record. Where no log can be made (a read-only
        // folder) the file keeps its journal as it is.
        sqlite3_exec(db, "pragma journal_mode = wal; pragma synchronous = normal", nullptr, nullptr, nullptr);
        // A sub-project of a thousand objects is a few megabytes; the
        // generation runs read it again and again, so it is kept in memory
        // whole rather than in SQLite's default two megabytes of pages.
        sqlite3_exec(db, "pragma cache_size = -65536", nullptr, nullptr, nullptr);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

void Database::Open() {
    if (Connected()) return;
    const std::string path = path_.empty() ? AliasPath() : path_;
    db_ = OpenHandle(path);
    path_ = path;
}

void Database::Close() {
    if (!db_) return;
    EndWork();
    statements_->Clear();
    tableNamesVersion_ = -1;
    sqlite3_close_v2(db_);  // rolls back an unfinished transaction
    db_ = nullptr;
    inTransaction_ = false;
}

void Database::SetDirectory(const std::string& directory) {
    const std::string path = fs::ToLinuxPath(directory);
    const auto fail = [&](const std::string& why) {
        return DatabaseError("The database '" + name_ + "' could not be set to the directory '" + directory +
                             "': " + why);
    };
    if (inTransaction_) throw fail("a transaction is active");
    if (!fs::DirectoryExists(path)) throw fail("it does not exist");
    EndWork();
    if (Connected()) {
        sqlite3* opened = nullptr;
        try {
            opened = OpenHandle(path);
        } catch (const DatabaseError& e) {
            throw fail(e.what());
        }
        statements_->Clear();
        tableNamesVersion_ = -1;
        sqlite3_close_v2(db_);
        db_ = opened;
    }
    directory_ = directory;
    path_ = path;
}

sqlite3* Database::Handle() {
    if (!db_) throw DatabaseError("The database '" + name_ + "' is not open");
    return db_;
}

void Database::ExecSQL(const std::string& sql, const std::vector<Value>& params) {
    ExecuteAll(Handle(), sql, params, statements_.get());
}

std::int64_t Database::RowsAffected() const { return db_ ? sqlite3_changes64(db_) : 0; }

std::int64_t Database::LastInsertKey() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

void Database::StartTransaction() {
    if (inTransaction_) throw DatabaseError("A transaction is already active on the database '" + name_ + "'");
    ExecSQL(workOpen_ ? "savepoint vt_transaction" : "begin");
    inTransaction_ = true;
}

void Database::Commit() {
    ExecSQL(workOpen_ ? "release vt_transaction" : "commit");
    inTransaction_ = false;
}

void Database::Rollback() {
    // The engine may have rolled back already, after some errors.
    if (db_ && !sqlite3_get_autocommit(db_)) {
        ExecSQL(workOpen_ ? "rollback to vt_transaction; release vt_transaction" : "rollback");
    }
    inTransaction_ = false;
}

// Every table opened asks for the names, so they are read again only when
// the schema changed.
const std::vector<std::string>& Database::TableNames() {
    Statement version(Handle(), "pragma schema_version", statements_.get());
    const std::int64_t current = version.Step() ? version.ColumnValue(0).AsInteger() : 0;
    if (current == tableNamesVersion_) return tableNames_;
    Statement statement(Handle(),
                        "select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' "
                        "escape '\\' order by name",
                        statements_.get());
    std::vector<std::string> names;
    while (statement.Step()) names.push_back(statement.ColumnValue(0).AsString());
    tableNames_ = std::move(names);
    tableNamesVersion_ = current;
    return tableNames_;
}

namespace {

// The stored name of a table named without regard to case or a trailing ".DB".
std::optional<std::string> StoredName(const std::vector<std::string>& tables, const std::string& name) {
    std::string_view bare = name;
    if (EndsWithNoCase(bare, ".DB")) bare.remove_suffix(3);
    for (const auto& table : tables) {
        if (EqualsNoCase(table, bare)) return table;
    }
    return std::nullopt;
}

}  // namespace

// A name found among the names last read stands: the tool makes and drops no
// tables, and SQL on a table dropped since fails by itself. Only a name not
// found there has the names read again, since the table may be new.
std::optional<std::string> Database::FindTable(const std::string& name) {
    if (tableNamesVersion_ != -1) {
        if (auto stored = StoredName(tableNames_, name)) return stored;
    }
    return StoredName(TableNames(), name);
}

std::string Database::ResolveTableName(const std::string& name) {
    if (auto stored = FindTable(name)) return *stored;
    throw DatabaseError("no such table: " + name);
}

bool Database::HasTable(const std::string& name) { return FindTable(name).has_value(); }

std::vector<FieldInfo> Database::TableFields(const std::string& table) {
    Statement statement(Handle(), "select name, type, pk from pragma_table_info(?)", statements_.get());
    statement.Bind(1, Value(ResolveTableName(table)));
    std::vector<FieldInfo> fields;
    while (statement.Step()) {
        fields.push_back({statement.ColumnValue(0).AsString(),
                          KindFromDeclaredType(statement.ColumnValue(1).AsString(), statement.ColumnValue(2).AsInteger() != 0)});
    }
    return fields;
}

}  // namespace vt::data
