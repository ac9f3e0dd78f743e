// Connections: opening the database file of the alias's (or a set) directory,
// switching directories without losing the old one on failure, statements,
// transactions and schema look-ups.
#include "platform/data/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>

#include "platform/data/change_record.h"
#include "platform/data/checkpointer.h"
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

void WaitForOtherWriters(sqlite3* db) { sqlite3_busy_timeout(db, static_cast<int>(kWriteWait.count())); }

// A file name as a URI path: every byte but the unreserved ones escaped.
std::string UriPath(const std::string& file) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri;
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return uri;
}

// How a database file is opened: read and write, or, in a folder the user
// may not write to, read-only, in the way the file allows now
// (read_only_file.h): neither a journal nor the log's files can be made
// beside it.
struct OpenTarget {
    std::string name;
    int flags;
};

OpenTarget OpenTargetFor(const std::string& file, bool exists, const std::optional<ReadOnlyFile>& readOnly) {
    // A connection is used by one thread only, so SQLite's own locking of it is skipped.
    if (!exists) return {":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX};
    if (!readOnly) return {file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX};
    if (readOnly->Way() == ReadOnlyWay::Locked) return {file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX};
    return {"file:" + UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX};
}

// Opens the target and reads the schema, which proves the file is a database
// we can use.
sqlite3* OpenAndCheck(const OpenTarget& target, const std::string& file) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(target.name.c_str(), &db, target.flags, nullptr);
    try {
        if (rc != SQLITE_OK) ThrowEngineError(db);
        TuneConnection(db);
        WaitForOtherWriters(db);
        try {
            Statement check(db, "select count(*) from sqlite_master");
            check.Run();
        } catch (const DatabaseError& e) {
            throw DatabaseError("The file '" + file + "' cannot be used: " + e.what());
        }
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

// Whether the connection keeps a write-ahead log: not so for a read-only file
// or the in-memory stand-in.
bool InWriteAheadLogMode(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file || sqlite3_db_readonly(db, "main") != 0 || !sqlite3_threadsafe()) return false;
    Statement mode(db, "pragma journal_mode");
    return mode.Step() && mode.ColumnValue(0).AsString() == "wal";
}

// Why a database directory cannot be used, to follow its name ("does not
// exist"); nullopt for a folder.
std::optional<std::string> FolderProblem(const std::string& path) {
    int error = path.empty() ? ENOENT : fs::LookUpError(path);
    if (error == 0 && !fs::DirectoryExists(path)) error = ENOTDIR;
    if (error == 0) return std::nullopt;
    if (error == ENOENT) return "does not exist";
    return "cannot be opened: " + fs::ErrorText(error);
}

}  // namespace

Database::Opened Database::OpenHandle(const std::string& path) {
    if (auto problem = FolderProblem(path)) throw DatabaseError("The directory '" + path + "' " + *problem);
    const std::string file = fs::ToLinuxPath(path + "/" + kDatabaseFileName);
    // Only a file that is surely not there opens the empty stand-in: a folder
    // the user may not read is said to be one.
    if (const int error = fs::LookUpError(file); error != 0 && error != ENOENT) {
        throw DatabaseError("The folder '" + path + "' cannot be read: " + fs::ErrorText(error));
    }
    const bool exists = fs::FileExists(file);
    ConfigureEngine();
    const bool readOnly = exists && !(fs::IsWritable(path) && fs::IsWritable(file));
    Opened opened;
    if (readOnly) opened.readOnly.emplace(file);
    sqlite3* db = opened.db = OpenAndCheck(OpenTargetFor(file, exists, opened.readOnly), file);
    if (opened.readOnly) opened.readOnly->Connected();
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
    return opened;
}

void Database::Adopt(Opened opened) {
    checkpointer_.reset();
    if (recording_) recording_->Stop();
    if (db_) {
        statements_->Clear();
        tableNamesVersion_ = -1;
        sqlite3_close_v2(db_);  // rolls back an unfinished transaction
    }
    db_ = opened.db;
    readOnly_ = std::move(opened.readOnly);
    writes_.Restart();
    dataVersion_ = {};
    if (db_ && InWriteAheadLogMode(db_)) {
        checkpointer_ = std::make_unique<Checkpointer>(db_, sqlite3_db_filename(db_, "main"));
    }
}

void Database::RefreshReadOnly() {
    if (readOnly_ && readOnly_->Stale() && sqlite3_get_autocommit(db_) &&
        sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_NONE && !statements_->AnyInUse(db_)) {
        Adopt(OpenHandle(path_));
    }
}

void Database::Open() {
    if (Connected()) {
        RefreshReadOnly();
        return;
    }
    const std::string path = path_.empty() ? AliasPath() : path_;
    Adopt(OpenHandle(path));
    path_ = path;
}

void Database::Close() {
    if (!db_) return;
    EndWork();
    Adopt({});
    inTransaction_ = false;
}

void Database::SetDirectory(const std::string& directory) {
    const std::string path = fs::ToLinuxPath(directory);
    const auto fail = [&](const std::string& why) {
        return DatabaseError("The database '" + name_ + "' could not be set to the directory '" + path +
                             "': " + why);
    };
    if (inTransaction_) throw fail("a transaction is active");
    if (auto problem = FolderProblem(path)) throw fail("it " + *problem);
    EndWork();
    if (Connected()) {
        Opened opened;
        try {
            opened = OpenHandle(path);
        } catch (const DatabaseError& e) {
            throw fail(e.what());
        }
        Adopt(std::move(opened));
    }
    directory_ = directory;
    path_ = path;
}

bool Database::ReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

std::string Database::ReadOnlyMessage() const {
    return "The database in '" + path_ + "' is read-only: changes cannot be saved.";
}

bool Database::HasFile() const {
    const char* file = db_ ? sqlite3_db_filename(db_, "main") : nullptr;
    return file && *file;
}

std::string Database::FileName() const { return HasFile() ? sqlite3_db_filename(db_, "main") : ""; }

DatabaseError Database::MissingTable(const std::string& name) {
    if (!db_) return DatabaseError("no such table: " + name);
    if (!HasFile()) {
        return DatabaseError("The folder '" + path_ + "' holds no database file '" + kDatabaseFileName + "'");
    }
    // An empty file (zero bytes, or made by another program) is no database of this tool.
    if (TableNames().empty()) return DatabaseError("The file '" + FileName() + "' holds no table of Veltrane");
    return DatabaseError("The file '" + FileName() + "' has no table '" + name + "'");
}

void Database::DemandFields(FieldDemand demand) { demand_ = std::move(demand); }

void Database::CheckFields(const std::string& table, const std::vector<FieldInfo>& fields) const {
    const std::vector<FieldInfo>* wanted = demand_ ? demand_(table) : nullptr;
    if (!wanted) return;
    // The fields mostly stand in the demanded order: each search starts after
    // the field found last, so that a table is checked in one pass.
    std::size_t next = 0;
    for (const FieldInfo& field : *wanted) {
        const auto same = [&](const FieldInfo& have) { return EqualsNoCase(have.name, field.name); };
        auto found = std::find_if(fields.begin() + std::min(next, fields.size()), fields.end(), same);
        if (found == fields.end()) found = std::find_if(fields.begin(), fields.end(), same);
        if (found == fields.end()) throw MissingField(table, field.name);
        next = static_cast<std::size_t>(found - fields.begin()) + 1;
    }
}

DatabaseError Database::MissingField(const std::string& table, std::string_view field) const {
    return DatabaseError("The table '" + table + "' in the file '" + FileName() + "' has no field '" +
                         std::string(field) + "'");
}

sqlite3* Database::Handle() {
    if (!db_) throw DatabaseError("The database '" + name_ + "' is not open");
    if (workOpen_ && sqlite3_get_autocommit(db_)) BeginWorkTransaction();
    return db_;
}

void Database::ExecSQL(const std::string& sql, const std::vector<Value>& params) {
    ExecuteAll(Handle(), sql, params, statements_.get());
}

std::optional<Value> Database::FirstValue(const std::string& sql, const std::vector<Value>& params) {
    Open();
    Statement statement(Handle(), sql, statements_.get());
    std::size_t next = 0;
    statement.BindInOrder(params, next);
    if (!statement.Step()) return std::nullopt;
    return statement.ColumnValue(0);
}

std::int64_t Database::RowsAffected() const { return db_ ? sqlite3_changes64(db_) : 0; }

std::int64_t Database::LastInsertKey() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

void Database::StartTransaction() {
    if (inTransaction_) throw DatabaseError("A transaction is already active on the database '" + name_ + "'");
    // The write lock is taken at once, waiting for another writer as a single
    // write does: a transaction that read first and then found the database
    // changed by another program could only fail.
    ExecSQL(workOpen_ ? "savepoint vt_transaction" : "begin immediate");
    inTransaction_ = true;
}

void Database::Commit() {
    if (workOpen_) {
        ExecSQL("release vt_transaction");
    } else {
        Handle();  // connected
        CommitOpenTransaction();
    }
    inTransaction_ = false;
}

void Database::Rollback() {
    // The engine may have rolled back already, after some errors.
    if (db_ && !sqlite3_get_autocommit(db_)) {
        ExecSQL(workOpen_ ? "rollback to vt_transaction; release vt_transaction" : "rollback");
    }
    writes_.RolledBack();
    inTransaction_ = false;
}

std::int64_t Database::OthersVersion() {
    // The pager's own version moves with every change the connection sees,
    // its own commits included, so while it stands the data version stands.
    // It is current only inside a read transaction: the next one to begin may
    // find another connection's commit.
    const auto pagerVersion = [this] {
        unsigned int version = 0;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
        return version;
    };
    if (dataVersion_.known && sqlite3_txn_state(db_, "main") >= SQLITE_TXN_READ &&
        pagerVersion() == dataVersion_.pager) {
        return dataVersion_.others;
    }
    Statement version(Handle(), "pragma data_version", statements_.get());
    dataVersion_.others = version.Step() ? version.ColumnValue(0).AsInteger() : 0;
    dataVersion_.pager = pagerVersion();
    dataVersion_.known = true;
    return dataVersion_.others;
}

Database::Stamp Database::ChangeStamp(std::string_view table, const std::vector<std::string>& columns) {
    RefreshReadOnly();  // a connection opened anew has a stamp of its own
    const std::int64_t others = OthersVersion();
    return {writes_.Epoch(), others, writes_.Writes(table, columns, sqlite3_total_changes64(db_))};
}

std::int64_t Database::TotalChanges() const { return db_ ? sqlite3_total_changes64(db_) : 0; }

void Database::NoteRowWrite(std::string_view table, const std::vector<std::string>& columns,
                            std::int64_t changesBefore) {
    // More than the row changed (a trigger's work): counted as a change of everything.
    if (TotalChanges() - changesBefore == 1) writes_.NoteRow(table, columns);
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
    throw MissingTable(name);
}

bool Database::HasTable(const std::string& name) { return FindTable(name).has_value(); }

std::vector<FieldInfo> Database::TableFields(const std::string& table) {
    Statement statement(Handle(), "select name, type, pk from pragma_table_info(?)", statements_.get());
    statement.Bind(1, Value(ResolveTableName(table)));
    std::vector<FieldInfo> fields;
    while (statement.Step()) {
        const std::string declared = statement.ColumnValue(1).AsString();
        fields.push_back({statement.ColumnValue(0).AsString(),
                          KindFromDeclaredType(declared, statement.ColumnValue(2).AsInteger() != 0),
                          SizeFromDeclaredType(declared)});
    }
    return fields;
}

}  // namespace vt::data
