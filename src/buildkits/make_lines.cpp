// The heads, tails, sections and lists shared by the make and project files.
#include "buildkits/make_lines.h"

#include "app/settings.h"

namespace vt::buildkits {
namespace {

// "!if !$d(<tool>)", the default and "!endif".
void AddToolDefault(generation::LineBuilder& out, const std::string& variable, const std::string& program) {
    // The default applies only when the macro is not already defined, so a value given on the make
    // command line takes precedence.
    out.Add({"!if !$d(" + variable + ")", variable + " = " + program, "!endif"});
}

}  // namespace

void AddVersion1Head(generation::LineBuilder& out) {
    // If BCB is not defined, it falls back to the parent of make's own folder.
    out.Add({kMakeRule, "VERSION = BCB.01", kMakeRule, "!ifndef BCB", "BCB = $(MAKEDIR)\\..", "!endif", kMakeRule});
}

void AddVersion1Tail(generation::LineBuilder& out) {
    // The tail defines the aggregate ALLOBJ, ALLRES and ALLLIB lists, then the link rule, then the
    // suffix rules.
    out.Add({kMakeRule, "ALLOBJ = c0w32.obj $(OBJFILES)", "ALLRES = $(RESFILES)",
             "ALLLIB = $(LIBFILES) vcl.lib import32.lib cp32mt.lib", kMakeRule, ".autodepend", ""});
    // The version 1 link rule has no $(DEFFILE) prerequisite, unlike the make section's rule at
    // 615.
    AddLinkRule(out, "$(OBJFILES) $(RESDEPEN)");
    // These rules call the tools by fixed names under $(BCB)\BIN, whereas the make section goes
    // through the tool variables.
    out.Add({"", ".pas.hpp:", "    $(BCB)\\BIN\\dcc32 $(PFLAGS) { $** }", "", ".pas.obj:",
             "    $(BCB)\\BIN\\dcc32 $(PFLAGS) { $** }", "", ".cpp.obj:",
             "    $(BCB)\\BIN\\bcc32 $(CFLAG1) $(CFLAG2) -o$* $*", "", ".c.obj:",
             "    $(BCB)\\BIN\\bcc32 $(CFLAG1) $(CFLAG2) -o$* $**", "", ".rc.res:",
             "    $(BCB)\\BIN\\brcc32 $(RFLAGS) $<"});
}

void AddIdeSectionHead(generation::LineBuilder& out, bool version4) {
    // Any value other than version4 gets "VERSION = BCB.03".
    out.Add({kMakeRule, "!if !$d(BCB)", "BCB = $(MAKEDIR)\\..", "!endif", "", kMakeRule, "# IDE SECTION", kMakeRule,
             "# The following section of the project makefile is managed by the BCB IDE.",
             "# It is recommended to use the IDE to change any of the values in this", "# section.", kMakeRule, "",
             version4 ? "VERSION = BCB.04.04" : "VERSION = BCB.03", kMakeRule});
}

void AddMakeSection(generation::LineBuilder& out, const MakeSectionStyle& style) {
    out.Add({kMakeRule, "# MAKE SECTION", kMakeRule,
             "# This section of the project file is not used by the BCB IDE.  It is for",
             "# the benefit of building from the command-line using the MAKE utility.", kMakeRule, "", ".autodepend",
             kMakeRule});
    // BCC32 comes first, CPP32 is added only for the preprocessor style, and each later tool is
    // preceded by an empty line.
    AddToolDefault(out, "BCC32", "bcc32");
    if (style.preprocessor) {
        out.Blank();
        AddToolDefault(out, "CPP32", "cpp32");
    }
    for (const auto& [variable, program] : {std::pair{"DCC32", "dcc32"}, std::pair{"TASM32", "tasm32"},
                                            std::pair{"LINKER", "ilink32"}, std::pair{"BRCC32", "brcc32"}}) {
        out.Blank();
        AddToolDefault(out, variable, program);
    }
    // blankAfterTools only decides whether an empty line separates the last tool default from the
    // path rule.
    if (style.blankAfterTools) out.Blank();
    // Each .PATH directive is set only when its PATH macro is defined.
    out.Add({kMakeRule, "!if $d(PATHCPP)", ".PATH.CPP = $(PATHCPP)", ".PATH.C   = $(PATHCPP)", "!endif", "",
             "!if $d(PATHPAS)", ".PATH.PAS = $(PATHPAS)", "!endif", "", "!if $d(PATHASM)", ".PATH.ASM = $(PATHASM)",
             "!endif", "", "!if $d(PATHRC)", ".PATH.RC  = $(PATHRC)", "!endif", kMakeRule});
    AddLinkRule(out, "$(OBJFILES) $(RESDEPEN) $(DEFFILE)");
    // The same compileCommand serves both .cpp and .c sources.
    out.Add({kMakeRule, ".pas.hpp:", "    $(BCB)\\BIN\\$(DCC32) $(PFLAGS) {$< }", "", ".pas.obj:",
             "    $(BCB)\\BIN\\$(DCC32) $(PFLAGS) {$< }", "", ".cpp.obj:", style.compileCommand, "", ".c.obj:",
             style.compileCommand, ""});
    if (style.preprocessor) {
        // The .i rules appear only together with the CPP32 default they use.
        out.Add({".c.i:", "    $(BCB)\\BIN\\$(CPP32) $(CFLAG1) -n. {$< }", "", ".cpp.i:",
                 "    $(BCB)\\BIN\\$(CPP32) $(CFLAG1) -n. {$< }", ""});
    }
    out.Add({".asm.obj:", "    $(BCB)\\BIN\\$(TASM32) $(AFLAGS) $<, $@", "", ".rc.res:",
             "    $(BCB)\\BIN\\$(BRCC32) $(RFLAGS) -fo$@ $<", kMakeRule});
}

// Example with objects A and B: the project's _Functions and _Defns, the sub-project's pair in the
// order `functionsFirst` picks, A, B, then _Install, the one line not passed through Continued.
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
    // The lines after "@&&!" up to the lone "!" form make's inline response file for the linker.
    out.Add({"$(PROJECT): " + prerequisites, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(LFLAGS) +",
             "    $(ALLOBJ), +", "    $(PROJECT),, +", "    $(ALLLIB), +", "    $(DEFFILE), +", "    $(ALLRES)",
             "!"});
}

void AddVersionInfo(generation::LineBuilder& out, const VersionInfo& info) {
    out.Add({"[Version Info]", "IncludeVerInfo=1", "AutoIncBuild=0", "MajorVer=1", "MinorVer=4", "Release=0",
             "Build=0", "Debug=0", "PreRelease=0", info.special ? "Special=1" : "Special=0", "Private=0", "DLL=0",
             "Locale=" + info.locale, "CodePage=1252", "", "[Version Info Keys]", "CompanyName=" + app::CompanyLine,
             "FileDescription=" + info.fileDescription, "FileVersion=1.4.0.0", "InternalName=" + info.internalName,
             "LegalCopyright=(c) " + info.year + " " + app::CompanyLine + ". All Rights Reserved.",
             "LegalTrademarks=", "OriginalFilename=", "ProductName=" + info.productName, "ProductVersion=1.0.1.0",
             "Comments=" + info.productName});
}

// Version 3 keeps fewer settings: no special build, no output-folder
// histories and no remote debugging.
void AddIdeSettings(generation::LineBuilder& out, const Kit& kit) {
    // `full` is false only for version 3.
    const bool full = kit.version != 3;
    AddVersionInfo(out, {.special = full,
                         .locale = "1033",
                         .internalName = kit.subProjectName,
                         .fileDescription = kit.Titled(),
                         .productName = kit.Titled(),
                         .year = kit.year});
    out.Add({"", "[HistoryLists\\hlIncludePath]", "Count=1",
             "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl", "",
             "[HistoryLists\\hlLibraryPath]", "Count=1",
             "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib", "",
             "[HistoryLists\\hlDebugSourcePath]", "Count=1", "Item0=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\source\\vcl",
             ""});
    // The output-folder history lists are written only when `full` is set.
    if (full) {
        out.Add({"[HistoryLists\\hlFinalOutputDir]", "Count=1", "Item0=.", "", "[HistoryLists\\hIBPIOutputDir]",
                 "Count=1", "Item0=.", ""});
    }
    out.Add({"[Debugging]", "DebugSourceDirs=..\\..\\Source;..\\..\\..\\Source;$(BCB)\\source\\vcl", "",
             "[Parameters]", "RunParams=", "HostApplication="});
    // The remote debugging keys close [Parameters] only when `full` is set.
    if (full) out.Add({"RemoteHost=", "RemotePath=", "RemoteDebug=0"});
}

}  // namespace vt::buildkits
