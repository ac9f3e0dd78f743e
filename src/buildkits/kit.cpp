// Reading a kit's values from the current records, and the objects query that
// the make file, the source and the before-build batch each run anew.
#include "buildkits/kit.h"

#include "text/clock.h"

namespace vt::buildkits {

text::StringList Kit::ObjectNames() const {
    data::Requery(*objectsQuery, {"select * from Objects", " where Do_Not_Generate=0", " order by Object_Name"});
    text::StringList names;
    for (objectsQuery->First(); !objectsQuery->Eof(); objectsQuery->Next()) {
        names.push_back(objectsQuery->FieldByName("Object_Name").AsString());
    }
    objectsQuery->Close();
    return names;
}

Kit ReadKit(generation::CodeRun& run, int version, bool debugFlags) {
    Kit kit;
    kit.version = version;
    kit.debugFlags = debugFlags;
    kit.sourceDirectory = run.ProjectsTable.FieldByName("Source_Directory").AsString();
    kit.projectName = run.ProjectsTable.FieldByName("Project_Name").AsString();
    kit.subProjectName = run.SubProjectsTable.FieldByName("SubProject_Name").AsString();
    kit.subProjectVersion = run.SubProjectsTable.FieldByName("SubProject_Version").AsString();
    kit.year = text::CurrentYearText();
    kit.objectsQuery = &run.ObjectsQuery;
    return kit;
}

}  // namespace vt::buildkits
