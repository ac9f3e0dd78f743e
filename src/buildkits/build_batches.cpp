// Build_ALL.BAT runs every version's Build.BAT; Build.BAT checks for its
// compiler, starts the build log, runs Before_Build.BAT, make (after bpr2mak
// for version 5) and After_Build.BAT, and tells whether the result arrived.
#include "app/settings.h"
#include "buildkits/batch_lines.h"
#include "buildkits/kit_files.h"

namespace vt::buildkits {
namespace {

// A banner of the build log: its text padded with blanks to 22 characters.
std::string LogBanner(const std::string& text) {
    return "echo. " + text + std::string(text.size() < 22 ? 22 - text.size() : 0, ' ');
}
const std::string kLogRule = LogBanner(std::string(21, '-'));

// Makes the answer file that date and time read: three blank lines.
void AddAnswerFile(LineBuilder& out, const Kit& kit) {
    const std::string answers = kit.subProjectName + "_Build.tmp";
    const int copies = kit.BuildsPackage() ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        out.Add({"echo. >" + answers, "echo. >>" + answers, "echo. >>" + answers});
    }
}

// Rule, banner, rule, the date and time fed from the answer file, rule, empty echo.
void AddLogStamp(LineBuilder& out, const Kit& kit, const std::string& banner) {
    const std::string answers = " <" + kit.subProjectName + "_Build.tmp ";
    out.Add({kLogRule + kit.ToLog(), LogBanner(banner) + kit.ToLog(), kLogRule + kit.ToLog(),
             "date" + answers + kit.ToLog(), "time" + answers + kit.ToLog(), kLogRule + kit.ToLog(),
             "echo. " + kit.ToLog()});
}

// An announcement on the console, then in the log.
void AddAnnounced(LineBuilder& out, const Kit& kit, const std::string& text) {
    out.Add({"echo. --- " + text, "echo. --- " + text + " " + kit.ToLog(), ""});
}

void AddSearchPath(LineBuilder& out, const Kit& kit) {
    const std::string root = kit.InstallFolder();
    out.Add("path=\"" + root + "\\Bin;" + root + "\\Lib;" + root + "\\Lib\\Obj;" + root + "\\Lib\\Release;" + root +
            "\\Include;" + root + "\\Include\\vcl\\");
}

// Version 5 converts its XML project to a make file and borrows the class
// library's files for the make.
void AddMakeFileConversion(LineBuilder& out, const Kit& kit) {
    const std::string& name = kit.subProjectName;
    out.Add({"echo. --- converting BCB5 xml project to .mak file",
             "echo. --- converting BCB5 xml project to .mak file" + kit.ToLog(), "",
             "bpr2mak " + name + ".bpk -o" + name + ".mak " + kit.ToLog(), "", ""});
    AddAnnounced(out, kit, "copying VCL50.* and VCLE50.* to current directory");
    const std::string release = kit.InstallFolder() + "\\Lib\\Release\\";
    out.Add({"copy \"" + release + "vcl50.*\" . " + kit.ToLog(), "copy \"" + release + "vcle50.*\" . " + kit.ToLog(),
             "", ""});
}

void AddLibraryCleanup(LineBuilder& out, const Kit& kit) {
    out.Add({"echo. --- cleanup .\\VCL50.* and .\\VCLE50.* ",
             "echo. --- cleanup .\\VCL50.* and .\\VCLE50.* " + kit.ToLog(), "", "del .\\vcl50.* " + kit.ToLog(),
             "del .\\vcle50.* " + kit.ToLog(), "", ""});
}

std::string MakeFileName(const Kit& kit) {
    switch (kit.version) {
        case 1: return kit.subProjectName + "_Build.mak";
        case 5: return kit.subProjectName + ".mak";
        default: return kit.subProjectName + ".bpk";
    }
}

// The verdict: the marker file that only a successful build puts into the output folder.
void AddVerdict(LineBuilder& out, const Kit& kit) {
    const std::string tag = kit.Tag();
    const std::string marker = kit.subProjectName + (kit.BuildsPackage() ? ".bpl" : "_Install.obj");
    const std::string test = "exist \"" + kit.sourceDirectory + "\\Pre-Compiled\\" + tag + "\\" + marker + "\" ";
    out.Add({"echo.", kEchoRule, "if " + test + "echo. ...DONE...    [ " + tag + " build ok ]",
             "if not " + test + "echo. ...ERROR...   [ " + tag + " build failed ]",
             "echo.               [ view details: " + tag + "\\" + kit.subProjectName + "_Build.txt ]",
             "if " + test + "echo.               [ output files: " + kit.ShownRoot() + "\\Pre-Compiled\\" + tag +
                 "\\*.* ]",
             kEchoRule, "", ":EXIT"});
}

}  // namespace

void AddBuildAllBatch(LineBuilder& out, const Kit& kit) {
    AddRebuildHeader(out, kit, kit.subProjectName + "\\Build\\Build_ALL.BAT",
                     "for all available Borland C++ Builder versions.");
    for (const char* version : {"BCB1", "BCB3", "BCB4", "BCB5"}) {
        out.Add({"cd " + std::string(version), "call Build.bat", "cd .."});
    }
}

void AddBuildBatch(LineBuilder& out, const Kit& kit) {
    const std::string tag = kit.Tag();
    AddRebuildHeader(out, kit, kit.subProjectName + "\\Build\\" + tag + "\\Build.BAT",
                     "for Borland C++ Builder " + kit.Digit());
    out.Add({kEchoRule, "echo. BUILDING:  " + kit.Titled() + "    [ " + tag + " ]", kEchoRule, "echo.",
             "if exist \"" + kit.InstallFolder() + "\\Bin\\BCB.EXE\" goto :BUILD",
             "echo. ERROR: Could not locate " + tag + ", therefore could not compile.", "echo.", kEchoRule,
             "goto :EXIT", "", "", ":BUILD", ""});
    AddAnswerFile(out, kit);
    out.Blank();
    // The log's first line starts it anew; every later line appends.
    out.Add({kLogRule + ">" + kit.subProjectName + "_Build.txt", "echo. " + kit.Titled() + " " + kit.ToLog(),
             LogBanner("[ " + app::SiteName + " ]") + kit.ToLog()});
    AddLogStamp(out, kit, "BUILD STARTED");
    out.Blank();
    AddAnnounced(out, kit, "setup for " + tag + " compile");
    AddSearchPath(out, kit);
    out.Add({"", ""});
    AddAnnounced(out, kit, "cleanup files before compile");
    out.Add("call Before_Build.BAT " + kit.ToLog());
    out.Blank();
    if (kit.BuildsPackage()) out.Blank();
    if (kit.version == 5) AddMakeFileConversion(out, kit);
    AddAnnounced(out, kit, "compiling source code, please wait...");
    out.Add({"make -B+ -i+ -c- -f" + MakeFileName(kit) + " " + kit.ToLog(), "", ""});
    if (kit.version == 5) AddLibraryCleanup(out, kit);
    AddAnnounced(out, kit, "update directories with recent compile results");
    out.Add({"call After_Build.BAT " + kit.ToLog(), "", ""});
    AddLogStamp(out, kit, "BUILD COMPLETED");
    out.Add({"", "del >NUL: " + kit.subProjectName + "_Build.tmp", ""});
    AddVerdict(out, kit);
}

}  // namespace vt::buildkits
