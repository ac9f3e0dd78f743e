// The all-sub-project search over the Objects tables.
#include "editors/methods/subproject_search.h"

#include "app/forms.h"
#include "app/project_form.h"
#include "editors/common/owned_records.h"
#include "platform/data/work_unit.h"
#include "text/file_helpers.h"

namespace vt::editors {

namespace {

// What a search reads of the Objects table: its answers hold while these are unchanged.
const std::vector<std::string> kSearchedFields = {"Object_Index",   "Object_Name",    "Object_Type",
                                                  "Structure_Name", "Interface_Type", "Do_Not_Generate"};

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
    const data::Database::Stamp stamp = connection.database->ChangeStamp("Objects", kSearchedFields);
    if (stamp != connection.stamp) connection.answers.clear();
    connection.stamp = stamp;
    return connection;
}

const std::vector<std::string>& SubProjectConnections::SubProjectNames(data::Query& subProjects) {
    data::Database& project = *subProjects.GetDatabase();
    return names_.Get(project, &project, [&] {
        // Only the names, in table order: the rows also hold the sub-projects' long texts.
        data::Requery(subProjects, {"select SubProject_Name from SubProjects order by rowid"});
        std::vector<std::string> names;
        for (subProjects.First(); !subProjects.Eof(); subProjects.Next()) {
            names.push_back(Text(subProjects, "SubProject_Name"));
        }
        subProjects.Close();
        return names;
    });
}

namespace {

// Opens the query on the searched fields followed by `conditions`.
void Select(data::Query& objects, const std::vector<std::string>& conditions) {
    std::string fields;
    for (const std::string& field : kSearchedFields) fields += (fields.empty() ? "" : ", ") + field;
    objects.ClearSQL();
    objects.AddSQL("select " + fields + " from Objects");
    for (const std::string& line : conditions) objects.AddSQL(line);
}

// Offers the rows to match in order; the Object_Index of the row that answered.
std::optional<std::int64_t> Offer(data::Query& objects, const std::function<bool(data::Query&)>& match) {
    objects.Open();
    std::optional<std::int64_t> answer;
    for (objects.First(); !answer && !objects.Eof(); objects.Next()) {
        if (match(objects)) answer = objects.FieldByName("Object_Index").AsInteger();
    }
    objects.Close();
    return answer;
}

// Walks one sub-project's objects.
std::optional<std::int64_t> SearchOne(data::Query& objects, const SearchConditions& conditions,
                                      const std::function<void(data::Query&)>& bind,
                                      const std::function<bool(data::Query&)>& match) {
    Select(objects, conditions());
    if (bind) bind(objects);
    return Offer(objects, match);
}

// Offers the row that answered the question before; true when it answers again.
bool OfferAgain(data::Query& objects, std::int64_t answer, const std::function<bool(data::Query&)>& match) {
    Select(objects, {" where Object_Index=:Answer"});
    objects.ParamByName("Answer").SetAsInteger(answer);
    return Offer(objects, match).has_value();
}

// Searches one sub-project, or answers from what its connection remembers.
bool SearchIn(SubProjectConnections::Connection& connection, const SearchConditions& conditions,
              const std::function<void(data::Query&)>& bind, const std::function<bool(data::Query&)>& match,
              const std::string& question) {
    data::Query& objects = *connection.query;
    if (question.empty()) return SearchOne(objects, conditions, bind, match).has_value();
    if (const auto known = connection.answers.find(question); known != connection.answers.end()) {
        if (!known->second) return false;
        if (OfferAgain(objects, *known->second, match)) return true;
        connection.answers.erase(known);
    }
    const std::optional<std::int64_t> answer = SearchOne(objects, conditions, bind, match);
    connection.answers[question] = answer;
    return answer.has_value();
}

}  // namespace

bool SearchSubProjects(const SubProjectSearch& search, const SearchConditions& conditions,
                       const std::function<void(data::Query&)>& bind,
                       const std::function<bool(data::Query&)>& match, const std::string& question) {
    // The run's work is pending on the editors' connection only, and the
    // search reads that sub-project through it.
    data::Database& editing = ProjectForm->SubProjectDatabase;
    const std::optional<fs::FileIdentity> editingFile =
        editing.Connected() ? DatabaseFileIn(editing.Path()) : std::nullopt;
    // Without a file to compare with, the other connections read only what is committed.
    if (editing.Connected() && !editingFile) data::CommitPendingWork();
    // A copy: the searches below must not depend on the names staying kept.
    const std::vector<std::string> names = search.connections.SubProjectNames(search.subProjects);
    const std::string root = Text(ProjectForm->ProjectsTable, "Database_Directory");
    bool found = false;
    for (auto name = names.begin(); !found && name != names.end(); ++name) {
        // A name that is not a plain folder name would lead elsewhere: its sub-project is skipped.
        const text::Folder folder = text::Folder::Named(root, *name);
        if (folder.Refused()) continue;
        data::Query* objects = nullptr;
        try {
            SubProjectConnections::Connection& connection = search.connections.On(folder.Path(), editing, editingFile);
            objects = connection.query.get();
            found = SearchIn(connection, conditions, bind, match, question);
        } catch (const std::exception&) {
            // A sub-project that cannot be read is skipped.
            if (objects) objects->Close();
        }
    }
    return found;
}

}  // namespace vt::editors
