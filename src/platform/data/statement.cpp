// Prepared statements over the SQLite C API: binding Values, stepping,
// reading result columns with their declared kinds, and keeping prepared
// statements of a connection for reuse.
#include "platform/data/statement.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/data/database.h"
#include "platform/data/sql_text.h"
#include "platform/fs/paths.h"

namespace vt::data {
namespace {

// Whether the connection's last I/O error came of the system's error number
// `error`. The file that failed, the database or its log, keeps its number;
// the engine notes errno only when it reports the error, and calls made in
// between (the rollback's) may have changed it.
bool SystemErrorWas(sqlite3* db, int error) {
    for (const int pointer : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER}) {
        sqlite3_file* file = nullptr;
        int kept = 0;
        if (sqlite3_file_control(db, "main", pointer, &file) == SQLITE_OK && file && file->pMethods &&
            file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &kept) == SQLITE_OK && kept == error) {
            return true;
        }
    }
    return sqlite3_system_errno(db) == error;
}

// The engine's message for the connection's last error. A lock held past the
// wait, a full disk and a failed read or write are told with the file, and
// the first two with what to do about them: the engine's own words name none.
// A write past the file-size limit is told in the system's words.
std::string EngineMessage(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    if (name && *name) {
        const std::string file = name;
        const int code = sqlite3_extended_errcode(db) & 0xff;
        if (code == SQLITE_BUSY) {
            return "The database '" + file +
                   "' is busy: another program is writing to it; try again when it has finished.";
        }
        if (code == SQLITE_FULL || (code == SQLITE_IOERR && SystemErrorWas(db, ENOSPC))) {
            return "The disk holding '" + file + "' is full: free some space on it and try again.";
        }
        if (code == SQLITE_IOERR) {
            const std::string reason = SystemErrorWas(db, EFBIG) ? fs::ErrorText(EFBIG) : sqlite3_errmsg(db);
            return "The database '" + file + "' could not be read or written: " + reason + ".";
        }
    }
    return sqlite3_errmsg(db);
}

// Whether a connection that may not write its file found the log's index
// not ready: being made anew by the program that writes the file, which has
// just opened it, or with no reader's mark it can use while that program
// moves them. The connection can make neither itself and waits, as for a
// busy database, until `deadline` (set at the first wait). Only the start
// of a read transaction meets this, so the step or prepare is tried again.
bool WaitsForTheLogsIndex(sqlite3* db, std::optional<std::chrono::steady_clock::time_point>& deadline) {
    const int code = sqlite3_extended_errcode(db);
    if (code != SQLITE_READONLY_RECOVERY && code != SQLITE_READONLY_CANTINIT) return false;
    const auto now = std::chrono::steady_clock::now();
    if (!deadline) deadline = now + kWriteWait;
    if (now >= *deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

}  // namespace

void ThrowEngineError(sqlite3* db) {
    throw DatabaseError(db ? EngineMessage(db) : "The database is not open");
}

void StatementCache::Clear() {
    for (auto& [sql, kept] : idle_) {
        for (const Kept& statement : kept) sqlite3_finalize(statement.stmt);
    }
    idle_.clear();
    count_ = 0;
    ++generation_;
    lifted_.clear();
}

bool StatementCache::AnyInUse(sqlite3* db) const {
    std::size_t prepared = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) ++prepared;
    return prepared > count_;
}

const LiftedText& StatementCache::Lifted(std::string_view sql) {
    if (const auto found = lifted_.find(sql); found != lifted_.end()) return found->second;
    if (lifted_.size() >= kLiftedCapacity) lifted_.clear();
    return lifted_.emplace(std::string(sql), LiftComparedIntegers(sql)).first->second;
}

bool StatementCache::Take(sqlite3* db, std::string_view sql, Kept& kept, Slot& slot) {
    auto found = idle_.find(sql);
    if (found == idle_.end()) found = idle_.emplace(std::string(sql), std::vector<Kept>{}).first;
    slot = {&found->second, generation_};
    if (found->second.empty()) return false;
    kept = found->second.back();
    found->second.pop_back();
    --count_;
    // One given back after its connection was closed is of no use.
    if (sqlite3_db_handle(kept.stmt) == db) return true;
    sqlite3_finalize(kept.stmt);
    return false;
}

void StatementCache::Give(const Slot& slot, Kept kept) {
    if (slot.generation != generation_ || count_ >= kCapacity) {
        sqlite3_finalize(kept.stmt);
        if (count_ >= kCapacity) Clear();
        return;
    }
    // A kept statement holds no lock and no bound value.
    sqlite3_reset(kept.stmt);
    sqlite3_clear_bindings(kept.stmt);
    slot.kept->push_back(kept);
    ++count_;
}

Statement::Statement(sqlite3* db, std::string_view sql, StatementCache* cache) : db_(db), cache_(cache) {
    StatementCache::Kept kept{};
    if (cache_ && cache_->Take(db, sql, kept, slot_)) {
        stmt_ = kept.stmt;
        length_ = kept.length;
        columns_ = std::move(kept.columns);
        prepared_ = kept.prepared;
    } else {
        const char* tail = nullptr;
        std::optional<std::chrono::steady_clock::time_point> deadline;
        while (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) {
            if (!WaitsForTheLogsIndex(db, deadline)) ThrowEngineError(db);
        }
        length_ = tail ? static_cast<std::size_t>(tail - sql.data()) : sql.size();
    }
    rest_ = sql.substr(length_);
    if (!stmt_) cache_ = nullptr;  // blanks and comments are not worth keeping
}

Statement::~Statement() {
    if (cache_) {
        cache_->Give(slot_, {stmt_, length_, std::move(columns_), prepared_});
    } else {
        sqlite3_finalize(stmt_);
    }
}

int Statement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

std::string Statement::ParameterName(int index) const {
    const char* name = sqlite3_bind_parameter_name(stmt_, index);
    return name ? std::string(name + 1) : std::string();
}

namespace {

// A REAL or BLOB read goes as its text, or with `asStored` as it was stored.
int BindValue(sqlite3_stmt* stmt, int index, const Value& value, sqlite3_destructor_type keeping,
              bool asStored = false) {
    if (value.IsNull()) return sqlite3_bind_null(stmt, index);
    if (value.IsInteger()) return sqlite3_bind_int64(stmt, index, value.AsInteger());
    const std::string& text = *value.Text();
    if (asStored && value.Storage() == StorageClass::Real) return sqlite3_bind_double(stmt, index, value.RealValue());
    if (asStored && value.Storage() == StorageClass::Blob) {
        return sqlite3_bind_blob(stmt, index, text.data(), static_cast<int>(text.size()), keeping);
    }
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), keeping);
}

}  // namespace

void Statement::Bind(int index, const Value& value) {
    if (BindValue(stmt_, index, value, SQLITE_TRANSIENT) != SQLITE_OK) ThrowEngineError(db_);
}

void Statement::BindInPlace(int index, const Value& value) {
    if (BindValue(stmt_, index, value, SQLITE_STATIC) != SQLITE_OK) ThrowEngineError(db_);
}

void Statement::BindAsStored(int index, const Value& value) {
    if (BindValue(stmt_, index, value, SQLITE_STATIC, true) != SQLITE_OK) ThrowEngineError(db_);
}

void Statement::BindInOrder(const std::vector<Value>& values, std::size_t& next) {
    for (int i = 1; i <= ParameterCount(); ++i) {
        if (next >= values.size()) throw DatabaseError("No value for parameter " + std::to_string(next + 1));
        Bind(i, values[next++]);
    }
}

void Statement::BindByName(const std::function<const Value*(const std::string& name)>& valueOf) {
    for (int i = 1; i <= ParameterCount(); ++i) {
        const std::string name = ParameterName(i);
        const Value* value = valueOf(name);
        if (!value) throw DatabaseError("No value for parameter '" + name + "'");
        Bind(i, *value);
    }
}


// No row has been read when the index is not ready, so the statement runs
// again from its start.
bool Statement::Step() {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    for (;;) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        if (!WaitsForTheLogsIndex(db_, deadline)) ThrowEngineError(db_);
        sqlite3_reset(stmt_);
    }
}

std::int64_t Statement::Changes() const { return sqlite3_changes64(db_); }

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

Value ValueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Value::Null();
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT: {
            const double real = sqlite3_value_double(value);
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Value::Real(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value))), real);
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
            return Value::Blob(std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(value))));
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value))));
        }
    }
}

// The column's value is looked up once and read through.
Value Statement::ColumnValue(int column) const { return ValueOf(sqlite3_column_value(stmt_, column)); }

namespace {

FieldKind KindOf(sqlite3* db, sqlite3_stmt* stmt, int column, const char* declared) {
    int primaryKey = 0;
    const char* table = sqlite3_column_table_name(stmt, column);
    const char* origin = sqlite3_column_origin_name(stmt, column);
    // Only an INTEGER column can be the key, and the look-up is not cheap.
    if (declared && StartsWithNoCase(declared, "INTEGER") && table && origin) {
        sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt, column), table, origin, nullptr,
                                      nullptr, nullptr, &primaryKey, nullptr);
    }
    return KindFromDeclaredType(declared ? declared : "", primaryKey != 0);
}

}  // namespace

const ColumnInfos& Statement::Columns() {
    // A statement is prepared again by a step after its table changed, and
    // its columns may differ then.
    const int prepared = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (columns_ && prepared == prepared_) return *columns_;
    auto columns = std::make_shared<ColumnInfos>();
    const int count = ColumnCount();
    columns->reserve(count);
    for (int c = 0; c < count; ++c) {
        const char* declared = sqlite3_column_decltype(stmt_, c);
        columns->push_back({{sqlite3_column_name(stmt_, c), KindOf(db_, stmt_, c, declared),
                             declared ? SizeFromDeclaredType(declared) : 0},
                            declared != nullptr});
    }
    columns_ = std::move(columns);
    prepared_ = prepared;
    return *columns_;
}

std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::function<void(Statement&)>& bind,
                        StatementCache* cache) {
    const std::int64_t before = sqlite3_total_changes64(db);
    while (!sql.empty()) {
        Statement statement(db, sql, cache);
        sql = statement.Rest();
        if (statement.Empty()) continue;
        bind(statement);
        statement.Run();
    }
    return sqlite3_total_changes64(db) - before;
}

std::int64_t ExecuteAll(sqlite3* db, std::string_view sql, const std::vector<Value>& values,
                        StatementCache* cache) {
    std::size_t next = 0;
    return ExecuteAll(db, sql, [&](Statement& statement) { statement.BindInOrder(values, next); }, cache);
}

}  // namespace vt::data
