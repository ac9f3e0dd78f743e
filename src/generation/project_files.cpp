// Writing the project and sub-project memos to their files, one status
// sentence per file, and copying the sub-project's icon resource.
#include "generation/project_files.h"

#include "text/file_helpers.h"

namespace vt::generation {
namespace {

// The four memos in the order they are written: memo field suffix, file name suffix.
struct MemoFile {
    const char* field;
    const char* suffix;
};
constexpr MemoFile kMemoFiles[] = {
    {"_Defns_H", "_Defns.H"},
    {"_Defns_CPP", "_Defns.CPP"},
    {"_Functions_H", "_Functions.H"},
    {"_Functions_CPP", "_Functions.CPP"},
};

// Saves the four memos of `record` (fields "<fieldPrefix>_Defns_H", ...) as
// <folder><name><suffix>.
void SaveMemoFiles(CodeRun& run, data::Table& record, const std::string& fieldPrefix, const text::Folder& folder,
                   const std::string& name) {
    for (const MemoFile& file : kMemoFiles) {
        const std::string memo = record.FieldByName(fieldPrefix + file.field).AsString();
        run.AddStatus(text::SaveTextToFolder(memo, folder, name + file.suffix));
    }
}

}  // namespace

void GenerateProject(CodeRun& run) {
    run.Announce("Generating Project Files");
    const std::string source = run.ProjectsTable.FieldByName("Source_Directory").AsString();
    const std::string name = run.ProjectsTable.FieldByName("Project_Name").AsString();
    SaveMemoFiles(run, run.ProjectsTable, "Project", source + "\\Source\\", name);
}

void GenerateSubProject(CodeRun& run) {
    run.Announce("Generating Sub-Project Files");
    const std::string source = run.ProjectsTable.FieldByName("Source_Directory").AsString();
    const std::string name = run.SubProjectsTable.FieldByName("SubProject_Name").AsString();
    const text::Folder folder = run.SubProjectSourceFolder();
    SaveMemoFiles(run, run.SubProjectsTable, "SubProject", folder, name);
    // The copy goes into the Source folder even when every memo was empty and
    // no save made it; a refused folder copies nothing.
    const std::string icons = name + "_Icons.RES";
    const bool copied = !folder.Refused() && text::ForceDirectoryPath(folder.Path()) &&
                        text::CopyFileTo(folder.Path() + icons, source + "\\Veltrane\\RES files\\" + icons);
    run.AddStatus(copied ? "Resource Files Copied OK" : "Resource Files ERROR");
}

}  // namespace vt::generation
