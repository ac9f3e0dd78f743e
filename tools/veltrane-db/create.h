// Creating the empty databases: a project database (Projects, SubProjects) or a
// sub-project database (the fifteen sub-project tables), each one SQLite file
// in its directory, with every table and field of the schema.
#pragma once

#include <stdexcept>
#include <string>

#include "model/schema.h"
#include "platform/data/database.h"

namespace vt::dbtool {

// What the utility reports to its user; the message names what failed.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database file of a directory.
std::string DatabaseFileIn(const std::string& directory);

// Creates the directory when missing and in it an empty database of the kind.
// Refuses (ToolError) when the directory already holds a database file; a
// failure leaves no half-made file behind.
void CreateDatabase(const std::string& directory, model::DatabaseKind kind);

// Opens a connection on the database file in the directory.
void OpenDatabaseAt(data::Database& db, const std::string& directory);

}  // namespace vt::dbtool
