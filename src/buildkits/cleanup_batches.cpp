// Before_Build.BAT deletes the objects of every unit and the compile's
// leftovers before a build; After_Build.BAT copies the results to the
// Pre-Compiled folder and deletes the leftovers after it.
#include "buildkits/batch_lines.h"
#include "buildkits/kit_files.h"

namespace vt::buildkits {
namespace {

// These paths are relative to the kit folder <Source_Directory>\<SubProject_Name>\Build\BCB<n>\.
// Three levels up is Source_Directory, whose Source folder holds the project's shared units. Two
// levels up is the sub-project folder, whose Source folder holds the sub-project's units.
const std::string kProjectSource = "..\\..\\..\\Source\\";
const std::string kSubProjectSource = "..\\..\\Source\\";

// `gap` aligns the "del" of the fixed lines of one group.
std::string DeleteObject(const Kit& kit, const std::string& folder, const std::string& unit, const std::string& gap) {
    const std::string object = folder + unit + ".OBJ";
    // The object's path appears twice: once in the existence test and once in the delete. Two
    // blanks always separate the delete from the log redirection.
    return "if exist " + object + gap + "del " + object + "  " + kit.ToLog();
}

}  // namespace

void AddBeforeBuildBatch(LineBuilder& out, const Kit& kit) {
    const std::string& project = kit.projectName;
    const std::string& sub = kit.subProjectName;
    AddStepHeader(out, kit, sub + "\\Build\\" + kit.Tag() + "\\Before_Build.BAT", "BEFORE",
                  {Rem("It deletes all non-essential files, leaving only files"),
                   Rem("required for a clean " + kit.Tag() + " build."), "rem",
                   Rem("You can also use this file for automatic file cleanup.")});
    // The gaps make the "del" line up, because each unit name plus its gap comes to eleven
    // characters: "_Functions" is 10 + 1, "_Defns" is 6 + 5 and "_Install" is 8 + 3.
    out.Add({"rem --- common " + project + " .obj files",
             DeleteObject(kit, kProjectSource, project + "_Defns", "     "),
             DeleteObject(kit, kProjectSource, project + "_Functions", " "), "", "rem --- " + sub + " .obj files",
             DeleteObject(kit, kSubProjectSource, sub + "_Defns", "     "),
             DeleteObject(kit, kSubProjectSource, sub + "_Functions", " "),
             DeleteObject(kit, kSubProjectSource, sub + "_Install", "   ")});
    // Object lines use a single blank, so their "del" is not aligned. ObjectNames runs the objects
    // query again on each call.
    for (const std::string& object : kit.ObjectNames()) out.Add(DeleteObject(kit, kSubProjectSource, object, " "));
    out.Blank();
    // The before-build file passes one blank as the gap; the after-build file passes two.
    AddLeftoverDeletes(out, kit, " ");
    out.Blank();
}

void AddAfterBuildBatch(LineBuilder& out, const Kit& kit) {
    const std::string tag = kit.Tag();
    // `target` carries both the destination folder and the log redirection, so every copy line
    // sends its output to the build log.
    const std::string target = "..\\..\\..\\Pre-Compiled\\" + tag + "  " + kit.ToLog();
    AddStepHeader(out, kit, kit.subProjectName + "\\Build\\" + tag + "\\After_Build.BAT", "AFTER",
                  {Rem("It copies files recently created by " + tag + " to the"),
                   Rem(kit.ShownRoot() + "\\Pre-Compiled\\" + tag + " directory,"),
                   Rem("ready to be installed into " + tag + "."), "rem",
                   Rem("It also deletes some non-essential files left by the"), Rem(tag + " compile process.")});
    // Only package versions copy the package files, and these come before the object files.
    if (kit.BuildsPackage()) {
        out.Add("rem --- package files");
        // The kit folder's .RES is copied here; at 341 the sub-project's Source .RES files are
        // copied as well.
        for (const char* pattern : {"*.BPL", "*.BPI", "*.LIB", "*.RES"}) {
            out.Add("copy  " + std::string(pattern) + "  " + target);
        }
        out.Blank();
    }
    out.Add({"rem --- common " + kit.projectName + " files", "copy  " + kProjectSource + "*.OBJ " + target, "",
             "rem --- " + kit.subProjectName + " files", "copy  " + kSubProjectSource + "*.OBJ     " + target,
             "copy  " + kSubProjectSource + "*.RES     " + target, ""});
    // The leftovers are deleted only after the copies, so the package files are already in
    // Pre-Compiled when they go.
    AddLeftoverDeletes(out, kit, "  ");
    out.Blank();
}

}  // namespace vt::buildkits
