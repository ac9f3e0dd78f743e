// The version 3 and 4 project files of an example: the IDE section with the
// MAKE variables, the debug or release flags and the version information, and
// the MAKE section that the build kits' package make files share. Version 4
// adds defines, the CPP32 tool and remote debugging settings.
#include "buildkits/make_lines.h"
#include "examples/example_project_files.h"

namespace vt::examples {
namespace {

using buildkits::Continued;
using buildkits::kMakeRule;

// Debug uses -Od -r- -k -y -v -vi-, and release uses -O2 -k- -vi; both use vcl35.csm. CFLAG2 ends
// in a continuation, so the -H line belongs to it. For example, the assembler option ends in /zi
// for debug and /zn for release.
void AddVersion3Flags(LineBuilder& out, const Example& example) {
    const bool debug = example.debugFlags;
    out.Add({debug ? "CFLAG1 = -Od -Hc -w -Ve -r- -k -y -v -vi- -c -b- -w-par -w-inl -Vx -tW"
                   : "CFLAG1 = -O2 -Hc -w -Ve -k- -vi -c -b- -w-par -w-inl -Vx -tW",
             Continued("CFLAG2 = -I..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"), "  -H=$(BCB)\\lib\\vcl35.csm",
             "CFLAG3 = -Tkh30000", Continued("PFLAGS = -U..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib;$(RELEASELIBPATH)"),
             Continued("  -I..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "  -$Y -$W -$O- -v -JPHN -M" : "  -$L- -$D- -v -JPHN -M",
             "RFLAGS = -i..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl",
             std::string("AFLAGS = /i..\\Source /i$(BCB)\\include /i$(BCB)\\include\\vcl /mx /w2 ") +
                 (debug ? "/zi" : "/zn"),
             Continued("LFLAGS = -L..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib;$(RELEASELIBPATH)"),
             debug ? "  -aa -Tpe -x -Gn -w -v" : "  -aa -Tpe -x -Gn -w", "IFLAGS ="});
}

// Here the include path opens CFLAG1, and two continuation lines follow. The release second line
// already carries -w-inl -Vx -tW, so its third line only adds -tWM and the defines; debug moves
// those three options to the third line. Unlike version 3, PFLAGS and LFLAGS add
// $(BCB)\Projects\Lib and there is no IFLAGS line.
void AddVersion4Flags(LineBuilder& out, const Example& example) {
    const bool debug = example.debugFlags;
    out.Add({Continued("CFLAG1 = -I..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             Continued(debug ? "  -Od -Hc -H=$(BCB)\\lib\\vcl40.csm -w -Ve -r- -a8 -k -y -v -vi- -c -b- -w-par"
                             : "  -O2 -Hc -H=$(BCB)\\lib\\vcl40.csm -w -Ve -a8 -k- -vi -c -b- -w-par -w-inl -Vx -tW"),
             debug ? "  -w-inl -Vx -tW -tWM -D$(SYSDEFINES);$(USERDEFINES)" : "  -tWM -D$(SYSDEFINES);$(USERDEFINES)",
             Continued("PFLAGS = -U..\\Source;$(BCB)\\Projects\\Lib;$(BCB)\\lib\\obj;$(BCB)\\lib;$(RELEASELIBPATH)"),
             Continued("  -I..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "  -$Y+ -$W -$O- -v -JPHNE -M" : "  -$Y- -$L- -$D- -v -JPHNE -M",
             "RFLAGS = -i..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl",
             std::string("AFLAGS = /i..\\Source /i$(BCB)\\include /i$(BCB)\\include\\vcl /mx /w2 ") +
                 (debug ? "/zi" : "/zn"),
             Continued("LFLAGS = -L..\\Source;$(BCB)\\Projects\\Lib;$(BCB)\\lib\\obj;$(BCB)\\lib;$(RELEASELIBPATH)"),
             debug ? "  -aa -Tpe -x -Gn -v" : "  -aa -Tpe -x -Gn"});
}

// The IDE's settings between "!ifdef IDEOPTIONS" and "!endif".
void AddIdeOptions(LineBuilder& out, const Example& example) {
    // Any version other than 4 takes the version 3 lines here and in AddIdeSection;
    // GenerateExampleProject sends only versions 3 and 4 to this file.
    const bool v4 = example.version == 4;
    // The year is the text read when the example was built, and the locale differs from the one
    // version 5 writes.
    buildkits::AddVersionInfo(out, {.locale = "1033",
                                    .internalName = example.name,
                                    .fileDescription = example.Titled(),
                                    .productName = example.ProductName(),
                                    .year = example.year});
    // The library history entry matches each version's LFLAGS: only version 4 lists
    // $(BCB)\Projects\Lib.
    out.Add({"", "[HistoryLists\\hlIncludePath]", "Count=1", "Item0=..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl",
             "", "[HistoryLists\\hlLibraryPath]", "Count=1",
             v4 ? "Item0=..\\Source;$(BCB)\\Projects\\Lib;$(BCB)\\lib\\obj;$(BCB)\\lib"
                : "Item0=..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib",
             "", "[HistoryLists\\hlDebugSourcePath]", "Count=1", "Item0=$(BCB)\\source\\vcl", "", "[Debugging]",
             "DebugSourceDirs=$(BCB)\\source\\vcl", "", "[Parameters]", "RunParams=", "HostApplication="});
    // Remote debugging and the [Compiler] section are written for version 4 only.
    if (v4) {
        out.Add({"RemoteHost=", "RemotePath=", "RemoteDebug=0", "", "[Compiler]", "InMemoryExe=0", "ShowInfoMsgs=0"});
    }
}

void AddIdeSection(LineBuilder& out, const Example& example) {
    const bool v4 = example.version == 4;
    const std::string& name = example.name;
    // One library name feeds two lines in opposite orders. For sub-project "Core" in version 4,
    // LIBRARIES = Core.lib VCL40.lib and SPARELIBS = VCL40.lib Core.lib.
    const std::string vcl = v4 ? "VCL40.lib" : "VCL35.lib";
    buildkits::AddIdeSectionHead(out, v4);
    // PathList keeps every form on a single line, unlike version 1's continued lines. For name
    // "Demo" and forms TMainForm and TAbout, the line is "OBJFILES = Demo.obj
    // ..\Source\TMainForm.obj ..\Source\TAbout.obj".
    out.Add({"PROJECT = " + name + ".exe", PathList("OBJFILES = " + name + ".obj", example.forms, FormObjectFile),
             "RESFILES = " + name + ".RES"});
    if (!v4) out.Add("DEFFILE =");
    out.Add({PathList("RESDEPEN = $(RESFILES)", example.forms, FormFile), "LIBFILES =",
             "LIBRARIES = " + example.subProjectName + ".lib " + vcl,
             "SPARELIBS = " + vcl + " " + example.subProjectName + ".lib", "PACKAGES ="});
    if (v4) out.Add("DEFFILE =");
    out.Add({kMakeRule, "PATHCPP = .;..\\Source", "PATHASM = .;", "PATHPAS = .;", "PATHRC = .;",
             "DEBUGLIBPATH = $(BCB)\\lib\\debug", "RELEASELIBPATH = $(BCB)\\lib\\release"});
    // These two variables are what version 4's -D$(SYSDEFINES);$(USERDEFINES) expands. Version 3
    // neither defines nor uses them.
    if (v4) out.Add({"USERDEFINES =", "SYSDEFINES = NO_STRICT"});
    out.Add(kMakeRule);
    if (v4) {
        AddVersion4Flags(out, example);
    } else {
        AddVersion3Flags(out, example);
    }
    // Version 4 adds $(PACKAGES), which this file leaves empty.
    out.Add({kMakeRule,
             v4 ? "ALLOBJ = c0w32.obj $(PACKAGES) sysinit.obj $(OBJFILES)"
                : "ALLOBJ = c0w32.obj sysinit.obj $(OBJFILES)",
             "ALLRES = $(RESFILES)", "ALLLIB = $(LIBFILES) $(LIBRARIES) import32.lib cp32mt.lib", kMakeRule,
             "!ifdef IDEOPTIONS", ""});
    // The IDE settings go between the "!ifdef IDEOPTIONS" written above and the "!endif" written
    // below.
    AddIdeOptions(out, example);
    out.Add({"", "!endif", ""});
}

}  // namespace

// The IDE section comes first and the shared MAKE section follows. Its preprocessor step is turned
// on for version 4 only.
void AddBcb3And4ProjectFile(LineBuilder& out, const Example& example) {
    AddIdeSection(out, example);
    buildkits::AddMakeSection(
        out, {.preprocessor = example.version == 4, .compileCommand = buildkits::kCompileWithAllFlags});
}

}  // namespace vt::examples
