// The version 1 make file: it builds a host program that links every unit of
// the sub-project, with the debug or release flags of the code page's option.
#include "buildkits/kit_files.h"
#include "buildkits/make_lines.h"

namespace vt::buildkits {
namespace {

// The debug block turns optimisation off (-Od instead of -O2), adds debug information (-v), and
// uses vcld.csm instead of vcl.csm as the precompiled-header file. The linker flags also gain -v.
void AddFlags(LineBuilder& out, bool debug) {
    out.Add({kMakeRule,
             debug ? "CFLAG1 = -Od -Hc -w -k -r- -y -v -vi- -c -a4 -b- -w-par -w-inl -Vx -Ve -x"
                   : "CFLAG1 = -O2 -Hc -w -k- -r -vi -c -a4 -b- -w-par -w-inl -Vx -Ve -x",
             Continued("CFLAG2 = -I..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "   -H=$(BCB)\\lib\\vcld.csm" : "   -H=$(BCB)\\lib\\vcl.csm",
             Continued("PFLAGS = -AWinTypes=Windows;WinProcs=Windows;DbiTypes=BDE;DbiProcs=BDE;DbiErrs=BDE"),
             Continued("   -U..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             Continued("   -I..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "   -v -$Y -$W -$U -$O- $Y -JPHNV -M" : "   -$U -$L- -$D- $Y -JPHNV -M",
             "RFLAGS = -i..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl",
             Continued("LFLAGS = -L..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             debug ? "   -aa -Tpe -x -v -V4.0" : "   -aa -Tpe -x -V4.0", "IFLAGS =", "LINKER = ilink32"});
}

}  // namespace

// The order is the head, the PROJECT and OBJFILES lines, the object list, the empty resource and
// library variables, the flags, the shared tail and a closing rule.
void AddHostMakeFile(LineBuilder& out, const Kit& kit) {
    const std::string& name = kit.subProjectName;
    AddVersion1Head(out);
    out.Add({"PROJECT = " + name + "_Build.exe", Continued("OBJFILES = " + name + "_Build.obj")});
    // Passing false puts the sub-project's definitions before its functions, the same order as the
    // USEUNIT lines of the host program's source.
    AddObjectFiles(out, kit, false);
    // RESFILES is left empty, so RESDEPEN, and with it the link rule's resource prerequisite,
    // expands to nothing.
    out.Add({"RESFILES =", "RESDEPEN = $(RESFILES)", "LIBFILES =", "DEFFILE ="});
    AddFlags(out, kit.debugFlags);
    AddVersion1Tail(out);
    // The closing rule is "#" followed by 77 dashes, 78 characters in all.
    out.Add("#" + std::string(77, '-'));
}

}  // namespace vt::buildkits
