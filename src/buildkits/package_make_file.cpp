// The version 3 and 4 package project files: the IDE section with the MAKE
// variables and the IDE's settings, and the MAKE section with the tool
// defaults, search paths and rules. Version 3 is the older, shorter layout.
#include "buildkits/kit_files.h"
#include "buildkits/make_lines.h"

namespace vt::buildkits {
namespace {

// Also written into the RFLAGS line and the second CFLAG or PFLAGS line of both versions, so a
// change here reaches every include switch of the package make file.
const std::string kIncludePath = "..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl";
// The PFLAGS -U and LFLAGS -L path; it ends in $(RELEASELIBPATH), which AddIdeSection defines
// before any flags are written.
const std::string kLibraryPath = "..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib;$(RELEASELIBPATH)";

// The last line of LFLAGS, and not continued, because the LFLAGS line before it is. For a debug
// kit titled T it reads `  -D"T" -aa -Tpp -x -Gn -Gl -Gi -v`; without debug flags the " -v" is
// left off.
std::string PackageDescription(const Kit& kit, bool debug) {
    return "  -D\"" + kit.Titled() + "\" -aa -Tpp -x -Gn -Gl -Gi" + (debug ? " -v" : "");
}

// A Continued line always has its next line as the variable's tail. The next plain line ends that
// variable. CFLAG1 and CFLAG3 stand on one line each. debugFlags swaps the CFLAG1 line and the
// Pascal switch line. The empty IFLAGS is written only here.
void AddVersion3Flags(LineBuilder& out, const Kit& kit) {
    const bool debug = kit.debugFlags;
    out.Add({debug ? "CFLAG1 = -Od -Hc -w -Ve -r- -k -y -v -vi- -c -b- -w-par -w-inl -Vx"
                   : "CFLAG1 = -O2 -Hc -w -Ve -k- -vi -c -b- -w-par -w-inl -Vx",
             Continued("CFLAG2 = -D_RTLDLL;USEPACKAGES"), Continued("  -I" + kIncludePath),
             "  -H=$(BCB)\\lib\\vcl35.csm", "CFLAG3 = -Tkh30000", Continued("PFLAGS = -D_RTLDLL;USEPACKAGES"),
             Continued("  -U" + kLibraryPath), Continued("  -I" + kIncludePath),
             debug ? "  -$Y -$W -$O- -v -JPHN -M" : "  -$L- -$D- -v -JPHN -M",
             Continued("RFLAGS = -D_RTLDLL;USEPACKAGES"), "  -i" + kIncludePath,
             Continued("AFLAGS = /i..\\..\\Source /i..\\..\\..\\Source /i /i$(BCB)\\include"),
             "  /i$(BCB)\\include\\vcl /d_RTLDLL /dUSEPACKAGES /mx /w2 /zd", Continued("LFLAGS = -L" + kLibraryPath),
             PackageDescription(kit, debug), "IFLAGS ="});
}

// Version 4 has no CFLAG2 or CFLAG3. It folds the include path into CFLAG1 and takes its defines
// from $(SYSDEFINES) and $(USERDEFINES), which AddIdeSection writes only when the version is 4.
// That is why AddPackageMakeFile gives version 4 a compile command with $(CFLAG1) alone.
void AddVersion4Flags(LineBuilder& out, const Kit& kit) {
    const bool debug = kit.debugFlags;
    out.Add({Continued("CFLAG1 = -I" + kIncludePath),
             Continued(debug ? "  -Od -Hc -H=$(BCB)\\lib\\vcl40.csm -w -Ve -r- -a8 -k -y -v -vi- -c -b- -w-par"
                             : "  -O2 -Hc -H=$(BCB)\\lib\\vcl40.csm -w -Ve -a8 -k- -vi -c -b- -w-par -w-inl -Vx"),
             "  -tWM -D$(SYSDEFINES);$(USERDEFINES)", Continued("PFLAGS = -U" + kLibraryPath),
             Continued("  -I" + kIncludePath), debug ? "  -$Y+ -$W -$O- -v -JPHNE -M" : "  -$Y- -$L- -$D- -v -JPHNE -M",
             "RFLAGS = -i" + kIncludePath, Continued("AFLAGS = /i..\\..\\Source /i..\\..\\..\\Source"),
             "  /i /i$(BCB)\\include /i$(BCB)\\include\\vcl /mx /w2 /zn", Continued("LFLAGS = -L" + kLibraryPath),
             PackageDescription(kit, debug)});
}

// Only a version of exactly 4 takes the version 4 layout; every other version number gets the
// version 3 lines.
void AddIdeSection(LineBuilder& out, const Kit& kit) {
    const bool v4 = kit.version == 4;
    const std::string& name = kit.subProjectName;
    AddIdeSectionHead(out, v4);
    out.Add({"PROJECT = " + name + ".bpl", Continued("OBJFILES = " + name + ".obj")});
    // true puts the sub-project's functions before its definitions, as the version 3 and 4 files
    // list them.
    AddObjectFiles(out, kit, true);
    if (v4) {
        out.Add({"RESFILES = " + name + ".res", "RESDEPEN = $(RESFILES)", "LIBFILES =", "LIBRARIES =",
                 "SPARELIBS = VCL40.lib", "PACKAGES = VCL40.bpi", "DEFFILE =", kMakeRule,
                 "PATHCPP = .;..\\..\\Source;..\\..\\..\\Source;", "PATHPAS = .;", "PATHASM = .;", "PATHRC = .;"});
    } else {
        out.Add({"RESFILES = " + name + ".res", "DEFFILE =", "RESDEPEN = $(RESFILES)", "LIBFILES =", "LIBRARIES = ",
                 "SPARELIBS = VCL35.lib", "PACKAGES = VCL35.bpi", kMakeRule,
                 "PATHCPP = .;..\\..\\..\\Source;..\\..\\Source", "PATHASM = .;", "PATHPAS = .;", "PATHRC = .;"});
    }
    out.Add({"DEBUGLIBPATH = $(BCB)\\lib\\debug", "RELEASELIBPATH = $(BCB)\\lib\\release"});
    if (v4) out.Add({"USERDEFINES =", "SYSDEFINES = NO_STRICT;_RTLDLL;USEPACKAGES"});
    out.Add(kMakeRule);
    if (v4) {
        AddVersion4Flags(out, kit);
    } else {
        AddVersion3Flags(out, kit);
    }
    // Version 4 links Memmgr.Lib between the startup object and the packages; version 3 does not.
    out.Add({kMakeRule,
             v4 ? "ALLOBJ = c0pkg32.obj Memmgr.Lib $(PACKAGES) sysinit.obj $(OBJFILES)"
                : "ALLOBJ = c0pkg32.obj $(PACKAGES) sysinit.obj $(OBJFILES)",
             "ALLRES = $(RESFILES)", "ALLLIB = $(LIBFILES) $(LIBRARIES) import32.lib cp32mti.lib", kMakeRule,
             "!ifdef IDEOPTIONS", ""});
    // The settings sit between "!ifdef IDEOPTIONS" and "!endif", so MAKE reads them only when
    // IDEOPTIONS is defined.
    AddIdeSettings(out, kit);
    if (v4) out.Add({"", "[Compiler]", "InMemoryExe=0", "ShowInfoMsgs=0"});
    out.Add({"", "!endif", ""});
}

}  // namespace

// The IDE section is written first, so the CFLAG variables that the MAKE section's compile command
// names are defined above it.
void AddPackageMakeFile(LineBuilder& out, const Kit& kit) {
    AddIdeSection(out, kit);
    const bool v4 = kit.version == 4;
    AddMakeSection(out, {.preprocessor = v4,
                         .blankAfterTools = v4,
                         .compileCommand =
                             v4 ? "    $(BCB)\\BIN\\$(BCC32) $(CFLAG1) -n$(@D) {$< }" : kCompileWithAllFlags});
}

}  // namespace vt::buildkits
