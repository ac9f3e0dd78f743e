// The object list, the link rule and the IDE settings shared by the make and
// package project files.
#include "buildkits/make_lines.h"

#include "app/settings.h"

namespace vt::buildkits {

void AddObjectFiles(generation::LineBuilder& out, const Kit& kit, bool functionsFirst) {
    const std::string project = "   ..\\..\\..\\Source\\" + kit.projectName;
    const std::string sub = "   ..\\..\\Source\\" + kit.subProjectName;
    out.Add({Continued(project + "_Functions.obj"), Continued(project + "_Defns.obj")});
    if (functionsFirst) {
        out.Add({Continued(sub + "_Functions.obj"), Continued(sub + "_Defns.obj")});
    } else {
        out.Add({Continued(sub + "_Defns.obj"), Continued(sub + "_Functions.obj")});
    }
    for (const std::string& object : kit.ObjectNames()) out.Add(Continued("   ..\\..\\Source\\" + object + ".obj"));
    out.Add(sub + "_Install.obj");
}

void AddLinkRule(generation::LineBuilder& out, const std::string& prerequisites) {
    out.Add({"$(PROJECT): " + prerequisites, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(LFLAGS) +",
             "    $(ALLOBJ), +", "    $(PROJECT),, +", "    $(ALLLIB), +", "    $(DEFFILE), +", "    $(ALLRES)",
             "!"});
}

// Version 3 keeps fewer settings: no special build, no output-folder
// histories and no remote debugging.
void AddIdeSettings(generation::LineBuilder& out, const Kit& kit) {
    const bool full = kit.version != 3;
    out.Add({"[Version Info]", "IncludeVerInfo=1", "AutoIncBuild=0", "MajorVer=1", "MinorVer=4", "Release=0",
             "Build=0", "Debug=0", "PreRelease=0", full ? "Special=1" : "Special=0", "Private=0", "DLL=0",
             "Locale=1033", "CodePage=1252", "", "[Version Info Keys]", "CompanyName=" + app::CompanyLine,
             "FileDescription=" + kit.Titled(), "FileVersion=1.4.0.0", "InternalName=" + kit.subProjectName,
             "LegalCopyright=(c) " + kit.year + " " + app::CompanyLine + ". All Rights Reserved.",
             "LegalTrademarks=", "OriginalFilename=", "ProductName=" + kit.Titled(), "ProductVersion=1.0.1.0",
             "Comments=" + kit.Titled(), "", "[HistoryLists\\hlIncludePath]", "Count=1",
             "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl", "",
             "[HistoryLists\\hlLibraryPath]", "Count=1",
             "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib", "",
             "[HistoryLists\\hlDebugSourcePath]", "Count=1", "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\source\\vcl",
             ""});
    if (full) {
        out.Add({"[HistoryLists\\hlFinalOutputDir]", "Count=1", "Item0=.", "", "[HistoryLists\\hIBPIOutputDir]",
                 "Count=1", "Item0=.", ""});
    }
    out.Add({"[Debugging]", "DebugSourceDirs=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\source\\vcl", "",
             "[Parameters]", "RunParams=", "HostApplication="});
    if (full) out.Add({"RemoteHost=", "RemotePath=", "RemoteDebug=0"});
}

}  // namespace vt::buildkits
