// The values every file of a build kit is made from: the version, the current
// project and sub-project records, the program-wide texts and the year, with
// the kit's folders and the names that several files share.
#pragma once

#include <string>

#include "generation/code_run.h"
#include "text/file_helpers.h"
#include "text/text_helpers.h"

namespace vt::buildkits {

struct Kit {
    int version = 0;  // 1, 3, 4 or 5
    bool debugFlags = false;
    std::string sourceDirectory, projectName, subProjectName, subProjectVersion, year;
    data::Query* objectsQuery = nullptr;

    std::string Digit() const { return std::to_string(version); }
    std::string Tag() const { return "BCB" + Digit(); }
    // Version 1 builds a host program; the later versions build a package.
    bool BuildsPackage() const { return version != 1; }
    // "<SubProject_Name> v<SubProject_Version>", the title of every text.
    std::string Titled() const { return subProjectName + " v" + subProjectVersion; }
    // Texts for people show Source_Directory as two backslashes and the project name.
    std::string ShownRoot() const { return "\\\\" + projectName; }
    std::string ShownBuildFolder() const { return ShownRoot() + "\\" + subProjectName + "\\Build"; }
    // ">>" and the build log, the tail of every logged batch command.
    std::string ToLog() const { return ">>" + subProjectName + "_Build.txt"; }
    // The compiler's default installation folder.
    std::string InstallFolder() const {
        return "C:\\Program Files\\Borland\\CBuilder" + (version == 1 ? std::string() : Digit());
    }
    // The class library's number in package names ("vcl40.bpi").
    std::string VclNumber() const { return Digit() + (version == 3 ? "5" : "0"); }

    // <Source_Directory>\<SubProject_Name>\Build\ and its BCB<n>\; refused
    // when SubProject_Name is not a plain file name.
    text::Folder BuildFolder() const {
        return text::Folder::Named(sourceDirectory, subProjectName).Append("\\Build\\");
    }
    text::Folder KitFolder() const { return BuildFolder().Append(Tag() + "\\"); }

    // Object_Name of every object not marked Do_Not_Generate, in name order;
    // the objects query runs anew on each call and is left closed.
    text::StringList ObjectNames() const;
};

// The kit of `version` over the run's current records.
Kit ReadKit(generation::CodeRun& run, int version, bool debugFlags);

}  // namespace vt::buildkits
