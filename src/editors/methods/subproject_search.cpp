// The all-sub-project search over the Objects tables.
#include "editors/methods/subproject_search.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/owned_records.h"

namespace vt::editors {

namespace {

// Walks one sub-project's objects; true when a row matched.
bool SearchOne(const SubProjectSearch& search, const std::string& directory, const std::vector<std::string>& sql,
               const std::function<void(data::Query&)>& bind, const std::function<bool(data::Query&)>& match) {
    search.connection.SetDirectory(directory);
    if (!search.connection.Connected()) search.connection.Open();
    search.objects.Close();
    search.objects.ClearSQL();
    for (const std::string& line : sql) search.objects.AddSQL(line);
    if (bind) bind(search.objects);
    search.objects.Open();
    bool found = false;
    for (search.objects.First(); !found && !search.objects.Eof(); search.objects.Next()) {
        found = match(search.objects);
    }
    search.objects.Close();
    return found;
}

}  // namespace

bool SearchSubProjects(const SubProjectSearch& search, const std::vector<std::string>& sql,
                       const std::function<void(data::Query&)>& bind,
                       const std::function<bool(data::Query&)>& match) {
    search.subProjects.Close();
    search.subProjects.ClearSQL();
    search.subProjects.AddSQL("select * from SubProjects");
    search.subProjects.Open();
    const std::string root = Text(ProjectForm->ProjectsTable, "Database_Directory");
    bool found = false;
    for (search.subProjects.First(); !found && !search.subProjects.Eof(); search.subProjects.Next()) {
        search.connection.Open();
        try {
            found = SearchOne(search, root + "\\" + Text(search.subProjects, "SubProject_Name"), sql, bind, match);
        } catch (const std::exception&) {
            // A sub-project that cannot be read is skipped.
            search.objects.Close();
            if (!search.connection.Connected()) search.connection.Open();
        }
        search.connection.Close();
    }
    search.subProjects.Close();
    return found;
}

}  // namespace vt::editors
