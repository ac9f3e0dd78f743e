// The contents of an example project's files, one function per file kind, and
// the values they are made from: the example's record, the current sub-project,
// the year and the form class list.
#pragma once

#include <string>

#include "generation/line_builder.h"
#include "text/text_helpers.h"

namespace vt::examples {

using generation::LineBuilder;

struct Example {
    int version = 0;  // 1, 3, 4 or 5
    bool debugFlags = false;
    std::string name, directory, subProjectName, subProjectVersion, year;
    // The lines of Linked_Files, each the name of a form class ("TMainForm").
    text::StringList forms;

    std::string Tag() const { return "BCB" + std::to_string(version); }
    // "<Example_Directory>\BCB<n>\", the folder of both files.
    std::string Folder() const { return directory + "\\" + Tag() + "\\"; }
    // "<SubProject_Name> v<SubProject_Version>" and, with the example, the product's name.
    std::string Titled() const { return subProjectName + " v" + subProjectVersion; }
    std::string ProductName() const { return Titled() + " - " + name; }
};

// A form class's entry without its first character ("MainForm" for "TMainForm"):
// the form's variable; "T" and it name the class and its unit.
inline std::string FormVariable(const std::string& entry) { return entry.empty() ? entry : entry.substr(1); }

// The form units' object and form files as the projects reach them.
inline std::string FormObjectFile(const std::string& entry) { return "..\\Source\\" + entry + ".obj"; }
inline std::string FormFile(const std::string& entry) { return "..\\Source\\" + entry + ".dfm"; }

// `head`, then a blank and the path of each form, all on one line.
inline std::string PathList(std::string head, const text::StringList& forms,
                            std::string (*path)(const std::string&)) {
    for (const std::string& form : forms) head += " " + path(form);
    return head;
}

// "<Example_Name>.MAK" of version 1 (example_project_bcb1.cpp).
void AddBcb1MakeFile(LineBuilder& out, const Example& example);
// "<Example_Name>.BPR" of versions 3 and 4 (example_project_bcb3_4.cpp).
void AddBcb3And4ProjectFile(LineBuilder& out, const Example& example);
// "<Example_Name>.BPR" of version 5, in XML (example_project_bcb5.cpp).
void AddBcb5ProjectFile(LineBuilder& out, const Example& example);
// "<Example_Name>.CPP" of every version (example_project_source.cpp).
void AddProgramSource(LineBuilder& out, const Example& example);

}  // namespace vt::examples
