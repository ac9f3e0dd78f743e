// The search over the Objects tables of every sub-project of the project, as
// parameter and argument translation make it: a connection of the editor's
// own is pointed at one sub-project after another, never the editors' database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"

namespace vt::editors {

struct SubProjectSearch {
    data::Query& subProjects;     // on the project database
    data::Database& connection;   // of its own, on the sub-project alias
    data::Query& objects;         // on `connection`
};

// Lists the sub-projects in table order; in each, opens `objects` on `sql`
// (after `bind` has set its parameters) and offers its rows to `match` until
// it returns true. An error inside one sub-project skips that sub-project;
// connecting to the alias and reading the sub-projects are not guarded.
// Returns whether a row matched.
bool SearchSubProjects(const SubProjectSearch& search, const std::vector<std::string>& sql,
                       const std::function<void(data::Query&)>& bind,
                       const std::function<bool(data::Query&)>& match);

}  // namespace vt::editors
