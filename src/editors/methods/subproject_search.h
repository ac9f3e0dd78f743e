// The search over the Objects tables of every sub-project of the project, as
// parameter and argument translation make it: connections of the editor's own
// are pointed at the sub-projects, never the editors' database.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/common/kept_read.h"
#include "platform/data/database.h"
#include "platform/data/dataset.h"
#include "platform/fs/paths.h"

namespace vt::editors {

// One connection per sub-project directory, opened when first searched and
// kept, so that a pre-generation run that searches for every parameter does
// not open the databases again each time. A connection is opened anew when
// its database file has been replaced (or made) since. The sub-project the
// editors work on is searched through the editors' own connection, which sees
// what the run has written but not yet committed. Each connection also keeps
// what its searches found (the row that answered a question, or that none
// did) for as long as the columns a search reads are unchanged.
class SubProjectConnections {
public:
    struct Connection {
        std::unique_ptr<data::Database> own;  // null when the editors' connection is used
        data::Database* database = nullptr;
        std::unique_ptr<data::Query> query;
        std::optional<fs::FileIdentity> file;
        data::Database::Stamp stamp;  // of the searched columns, as the answers hold
        // By question: the Object_Index of the row that answered it, or none.
        std::map<std::string, std::optional<std::int64_t>> answers;
    };
    // The connection to the directory's database: `editing` when that is
    // connected to the same file (`editingFile`), otherwise one of the
    // search's own. Its query is closed, and its answers dropped if the
    // searched columns may have changed since the last call; DatabaseError
    // when it cannot be opened.
    Connection& On(const std::string& directory, data::Database& editing,
                   const std::optional<fs::FileIdentity>& editingFile);
    // The sub-projects' names in table order, read through `subProjects`
    // (left closed) unless the names are unchanged since the last call.
    const std::vector<std::string>& SubProjectNames(data::Query& subProjects);

private:
    std::map<std::string, Connection> connections_;
    KeptRead<data::Database*, std::vector<std::string>> names_{"SubProjects", {"SubProject_Name"}};
};

struct SubProjectSearch {
    data::Query& subProjects;              // on the project database
    SubProjectConnections& connections;    // on the sub-projects' databases
};

// The where and order lines of a search, made when they are needed.
using SearchConditions = std::function<std::vector<std::string>()>;

// Lists the sub-projects in table order; in each, opens a query of the
// Objects table's Object_Index, Object_Name, Object_Type, Structure_Name,
// Interface_Type and Do_Not_Generate fields followed by the lines
// `conditions` gives (where and order clauses, asked for only when a
// sub-project is searched; `bind` sets their parameters), and offers its
// rows to `match` until it returns true. An error inside one sub-project
// skips that sub-project; reading the sub-projects is not guarded. Returns
// whether a row matched.
// `question`, when not empty, names everything conditions, bind and match
// depend on besides the rows: while those fields are unchanged, a sub-project
// is not searched for it again; the row that answered it is offered alone.
bool SearchSubProjects(const SubProjectSearch& search, const SearchConditions& conditions,
                       const std::function<void(data::Query&)>& bind,
                       const std::function<bool(data::Query&)>& match, const std::string& question = "");

}  // namespace vt::editors
