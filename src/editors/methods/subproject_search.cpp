// The all-sub-project search over the Objects tables.
#include "editors/methods/subproject_search.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/owned_records.h"
#include "platform/data/work_unit.h"
#include "text/file_helpers.h"

namespace vt::editors {

namespace {

std::optional<fs::FileIdentity> DatabaseFileIn(const std::string& directory) {
    return fs::IdentityOf(directory + "\\" + data::kDatabaseFileName);
}

}  // namespace

SubProjectConnections::Connection& SubProjectConnections::On(const std::string& directory, data::Database& editing,
                                                             const std::optional<fs::FileIdentity>& editingFile) {
    const std::optional<fs::FileIdentity> file = DatabaseFileIn(directory);
    Connection& connection = connections_[directory];
    const bool edited = file && file == editingFile && editing.Connected();
    data::Database* kept = connection.own && connection.file == file && connection.own->Connected()
                               ? connection.own.get()
                               : nullptr;
    if (connection.database && connection.database == (edited ? &editing : kept)) {
        connection.query->Close();
    } else {
        connection = {};
        if (edited) {
            connection.database = &editing;
        } else {
            connection.own = std::make_unique<data::Database>("SubProjectDB", "Veltrane_SubProject");
            connection.own->SetDirectory(directory);
            connection.own->Open();
            connection.database = connection.own.get();
        }
        connection.query = std::make_unique<data::Query>(connection.database);
        connection.file = file;
    }
    const std::pair<std::int64_t, std::int64_t> stamp = connection.database->ChangeStamp();
    if (stamp != connection.stamp) connection.unanswered.clear();
    connection.stamp = stamp;
    return connection;
}

namespace {

// Walks one sub-project's objects; true when a row matched.
bool SearchOne(data::Query& objects, const std::vector<std::string>& sql,
               const std::function<void(data::Query&)>& bind, const std::function<bool(data::Query&)>& match) {
    objects.ClearSQL();
    for (const std::string& line : sql) objects.AddSQL(line);
    if (bind) bind(objects);
    objects.Open();
    bool found = false;
    for (objects.First(); !found && !objects.Eof(); objects.Next()) found = match(objects);
    objects.Close();
    return found;
}

}  // namespace

bool SearchSubProjects(const SubProjectSearch& search, const std::vector<std::string>& sql,
                       const std::function<void(data::Query&)>& bind,
                       const std::function<bool(data::Query&)>& match, const std::string& question) {
    // The run's work is pending on the editors' connection only, and the
    // search reads that sub-project through it.
    data::Database& editing = ProjectForm->SubProjectDatabase;
    const std::optional<fs::FileIdentity> editingFile =
        editing.Connected() ? DatabaseFileIn(editing.Path()) : std::nullopt;
    // Without a file to compare with, the other connections read only what is committed.
    if (editing.Connected() && !editingFile) data::CommitPendingWork();
    search.subProjects.Close();
    search.subProjects.ClearSQL();
    search.subProjects.AddSQL("select * from SubProjects");
    search.subProjects.Open();
    const std::string root = Text(ProjectForm->ProjectsTable, "Database_Directory");
    bool found = false;
    for (search.subProjects.First(); !found && !search.subProjects.Eof(); search.subProjects.Next()) {
        // A name that is not a plain folder name would lead elsewhere: its sub-project is skipped.
        const text::Folder folder = text::Folder::Named(root, Text(search.subProjects, "SubProject_Name"));
        if (folder.Refused()) continue;
        data::Query* objects = nullptr;
        try {
            SubProjectConnections::Connection& connection = search.connections.On(folder.Path(), editing, editingFile);
            objects = connection.query.get();
            if (!question.empty() && connection.unanswered.count(question) != 0) continue;
            found = SearchOne(*objects, sql, bind, match);
            if (!found && !question.empty()) connection.unanswered.insert(question);
        } catch (const std::exception&) {
            // A sub-project that cannot be read is skipped.
            if (objects) objects->Close();
        }
    }
    search.subProjects.Close();
    return found;
}

}  // namespace vt::editors
