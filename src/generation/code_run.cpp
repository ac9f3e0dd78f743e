// What the component writers share of a run: announcing a step, the
// sub-project's source folder and the end of a writer.
#include "generation/code_run.h"

#include <new>

namespace vt::generation {

void CodeRun::Announce(const std::string& step) const {
    AddStatus(step);
    if (ShowProgress) ShowProgress(step);
}

text::Folder CodeRun::SubProjectSourceFolder() const {
    return text::Folder::Named(ProjectsTable.FieldByName("Source_Directory").AsString(),
                               SubProjectsTable.FieldByName("SubProject_Name").AsString())
        .Append("\\Source\\");
}

void RunWriter(CodeRun& run, const std::string& output, const std::function<void()>& write) {
    try {
        write();
    } catch (const WriterStopped&) {
    } catch (const std::bad_alloc&) {
        run.ShowMessage("Error: Could not allocate temporary strings for " + output + " output");
    }
}

}  // namespace vt::generation
