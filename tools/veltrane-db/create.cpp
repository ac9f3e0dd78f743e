// Creating the empty databases. The file is first made exclusively, which is
// how an existing database is refused without a race, then the tables are
// created in one transaction through the storage layer, each with the index
// on its parent keys.
#include "create.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vt::dbtool {
namespace {

const char* KindText(model::DatabaseKind kind) {
    return kind == model::DatabaseKind::Project ? "project database" : "sub-project database";
}

// Makes an empty file, which SQLite takes as an empty database.
void CreateEmptyFile(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "wx");
    if (f) {
        std::fclose(f);
        return;
    }
    if (errno == EEXIST) {
        throw ToolError("Refusing to overwrite the existing database " + file);
    }
    throw ToolError("Could not create " + file + ": " + std::strerror(errno));
}

}  // namespace

std::string DatabaseFileIn(const std::string& directory) {
    return (std::filesystem::path(directory) / data::kDatabaseFileName).string();
}

void OpenDatabaseAt(data::Database& db, const std::string& directory) {
    db.SetDirectory(directory);
    if (!db.Connected()) db.Open();
}

void CreateDatabase(const std::string& directory, model::DatabaseKind kind) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        throw ToolError("Could not create the directory " + directory + ": " + ec.message());
    }
    const std::string file = DatabaseFileIn(directory);
    CreateEmptyFile(file);
    try {
        data::Database db("veltrane-db");
        OpenDatabaseAt(db, directory);
        data::Transaction transaction(db);
        for (const model::TableDef* table : model::TablesOf(kind)) {
            db.ExecSQL(model::CreateTableSQL(*table));
            for (const std::string& index : model::CreateIndexesSQL(*table)) db.ExecSQL(index);
        }
        transaction.Commit();
    } catch (const std::exception& e) {
        std::filesystem::remove(file, ec);
        throw ToolError(std::string("Could not create the ") + KindText(kind) + " in " + directory +
                        ": " + e.what());
    }
}

}  // namespace vt::dbtool
