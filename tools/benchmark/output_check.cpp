// Snapshots of a round's folder for the byte-identity check. Databases are
// dumped through SQLite itself, so that only their contents count, not the
// layout of their pages; their write-ahead logs and shared-memory files are
// left out (a closed database has nothing pending in them).
#include "output_check.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "text/text_helpers.h"

namespace vt::bench {
namespace {

namespace fs = std::filesystem;

// Every occurrence of the round's temporary folder path is replaced by this token, so that rounds
// run in different temporary folders can compare equal.
constexpr const char* kFolderToken = "@ROUND@";
// Appended to a database's key, so that a stored dump is kept apart from a plain file of the same
// name.
constexpr const char* kDumpSuffix = ".dump";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 16-byte header includes its terminating NUL, which is why the length is given explicitly;
// `rfind(..., 0) == 0` tests only for a prefix.
bool IsDatabase(const std::string& content) { return content.rfind(std::string("SQLite format 3\0", 16), 0) == 0; }

bool IsDatabaseCompanion(const fs::path& path) {
    const std::string name = path.filename().string();
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string s = suffix;
        // The name must be longer than the suffix, so a file named exactly "-wal" is not treated
        // as a companion.
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) return true;
    }
    return false;
}

// Finalizes its prepared statement when it goes out of scope, including when DumpDatabase throws.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("dump: ") + sqlite3_errmsg(db) + " in " + sql);
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Any result other than a row ends the caller's loop.
    bool Step() { return sqlite3_step(statement_) == SQLITE_ROW; }
    int Columns() const { return sqlite3_column_count(statement_); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text == nullptr ? "" : text;
    }
    // The value with its storage class, so that 1, 1.0 and '1' differ.
    std::string Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_NULL: return "null";
            case SQLITE_INTEGER: return "i:" + std::to_string(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: {
                char number[40];
                // Seventeen significant digits let each distinct double print as a distinct
                // string.
                std::snprintf(number, sizeof number, "f:%.17g", sqlite3_column_double(statement_, column));
                return number;
            }
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
                std::string hex = "x:";
                // Blobs are written as lowercase hex, two digits per byte; for example, the bytes
                // 0x0a and 0xff become "x:0aff".
                for (int i = 0; i < sqlite3_column_bytes(statement_, column); ++i) {
                    char pair[3];
                    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
                    hex += pair;
                }
                return hex;
            }
            // The remaining storage class is text.
            default: return "t:" + Text(column);
        }
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The schema, then every table's rows in key order, one line per row.
std::string DumpDatabase(const fs::path& path) {
    sqlite3* db = nullptr;
    // The database is opened read-only so that dumping it cannot change it; the handle is closed
    // even when the open fails.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("dump: cannot open " + path.string());
    }
    std::ostringstream dump;
    std::vector<std::string> tables;
    try {
        // Sorting by type and name keeps the dump's order the same from round to round.
        Statement schema(db, "select type, name, tbl_name, sql from sqlite_master order by type, name");
        while (schema.Step()) {
            dump << schema.Text(0) << ' ' << schema.Text(1) << " on " << schema.Text(2) << ": " << schema.Text(3)
                 << '\n';
            // Only tables get their rows dumped; indexes, views and triggers appear as schema
            // lines alone.
            if (schema.Text(0) == "table") tables.push_back(schema.Text(1));
        }
        for (const std::string& table : tables) {
            dump << "rows of " << table << '\n';
            Statement rows(db, "select * from \"" + table + "\" order by rowid");
            while (rows.Step()) {
                // Columns are joined by "|"; for example, the row (1, 'a', NULL) becomes
                // "i:1|t:a|null".
                for (int c = 0; c < rows.Columns(); ++c) dump << (c == 0 ? "" : "|") << rows.Value(c);
                dump << '\n';
            }
        }
    } catch (...) {
        // The Statements inside the try have already finalized by this point, so the database can
        // be closed before rethrowing.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return dump.str();
}

}  // namespace

Snapshot TakeSnapshot(const std::string& folder) {
    Snapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || IsDatabaseCompanion(entry.path())) continue;
        // Keys are relative paths with '/' separators, so they match the keys LoadSnapshot reads
        // back from a saved reference.
        std::string key = fs::relative(entry.path(), folder).generic_string();
        std::string content = ReadFile(entry.path());
        if (IsDatabase(content)) {
            content = DumpDatabase(entry.path());
            key += kDumpSuffix;
        }
        // The token replaces the folder path inside database dumps as well as in ordinary files.
        content = vt::text::ReplaceAll(content, folder, kFolderToken);
        snapshot.emplace(std::move(key), std::move(content));
    }
    return snapshot;
}

void SaveSnapshot(const Snapshot& snapshot, const std::string& folder) {
    // A reference is never overwritten; each entry, dumps included, is written as a plain file at
    // its key.
    if (fs::exists(folder)) throw std::runtime_error("snapshot: " + folder + " exists already");
    for (const auto& [key, content] : snapshot) {
        const fs::path path = fs::path(folder) / key;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
}

// A saved reference holds only dumps as text and no SQLite files, so its files are read as they
// are.
Snapshot LoadSnapshot(const std::string& folder) {
    Snapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            snapshot.emplace(fs::relative(entry.path(), folder).generic_string(), ReadFile(entry.path()));
        }
    }
    return snapshot;
}

// Each missing, differing or extra key counts once; only the first `shown` are printed, so with
// `shown` 3 and five differences, three lines appear and 5 is returned.
int CompareSnapshots(const Snapshot& reference, const Snapshot& round, int shown) {
    int differences = 0;
    const auto report = [&](const char* what, const std::string& key) {
        if (differences++ < shown) std::fprintf(stderr, "veltrane-bench: %s: %s\n", what, key.c_str());
    };
    for (const auto& [key, content] : reference) {
        const auto found = round.find(key);
        if (found == round.end()) {
            report("missing", key);
        } else if (found->second != content) {
            report("differs", key);
        }
    }
    // A second pass finds the keys that exist only in the round.
    for (const auto& entry : round) {
        if (reference.count(entry.first) == 0) report("not in the reference", entry.first);
    }
    return differences;
}

}  // namespace vt::bench
