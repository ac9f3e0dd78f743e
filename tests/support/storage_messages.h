// The sentences a write meets when another program holds a database's write
// lock past the wait, as the tests expect them.
#pragma once

#include <string>

#include "platform/data/database.h"

namespace vt::test {

// "The database '<folder>/veltrane.sqlite3' is busy: ..."
inline std::string BusyDatabase(const std::string& folder) {
    return "The database '" + folder + "/" + data::kDatabaseFileName +
           "' is busy: another program is writing to it; try again when it has finished.";
}

}  // namespace vt::test
