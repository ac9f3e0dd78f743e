// Building the demo project: its project database, the databases of its two
// sub-projects and an aliases file that points the tool at them.
#pragma once

#include <string>
#include <vector>

namespace vt::dbtool {

// Where the demo's parts lie under its root directory.
struct DemoLayout {
    std::string root;          // absolute
    std::string projectDir;    // <root>/project
    std::string databasesDir;  // <root>/databases, the project's Database_Directory
    std::string outputDir;     // <root>/output, parent of the source, html and help folders
    std::string aliasesFile;   // <root>/aliases
    std::vector<std::string> subProjects;  // names; each database is databasesDir/<name>
};

DemoLayout DemoLayoutOf(const std::string& root);

// Builds the demo under `root`. With objectCount > 0 the first sub-project has
// that many objects in the demo's proportions. Refuses (ToolError) when any of
// the demo's databases exists already, before writing anything.
void BuildDemo(const std::string& root, int objectCount = 0);

}  // namespace vt::dbtool
