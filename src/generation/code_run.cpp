// What the component writers share of a run: announcing a step, the
// sub-project's source folder, the end of a writer, and the query handling.
#include "generation/code_run.h"

#include <new>

namespace vt::generation {

void CodeRun::Announce(const std::string& step) const {
    AddStatus(step);
    if (ShowProgress) ShowProgress(step);
}

std::string CodeRun::SubProjectSourceFolder() const {
    return ProjectsTable.FieldByName("Source_Directory").AsString() + "\\" +
           SubProjectsTable.FieldByName("SubProject_Name").AsString() + "\\Source\\";
}

void RunWriter(CodeRun& run, const std::string& output, const std::function<void()>& write) {
    try {
        write();
    } catch (const WriterStopped&) {
    } catch (const std::bad_alloc&) {
        run.ShowMessage("Error: Could not allocate temporary strings for " + output + " output");
    }
}

void Requery(data::Query& query, const text::StringList& lines,
             const std::vector<std::pair<std::string, data::Value>>& params) {
    query.Close();
    query.ClearSQL();
    for (const auto& line : lines) query.AddSQL(line);
    for (const auto& [name, value] : params) query.ParamByName(name).value = value;
    query.Open();
}

}  // namespace vt::generation
