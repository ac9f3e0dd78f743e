// The version 1 make file of an example: the example's object and form files
// on MAKE's continuation lines, the debug or release flags, and the link and
// suffix rules that the build kit's host make file also ends with.
#include "buildkits/make_lines.h"
#include "examples/example_project_files.h"

namespace vt::examples {
namespace {

using buildkits::Continued;

// The head line, then one line per form; every line but the last is continued.
void AddContinuedList(LineBuilder& out, const std::string& head, const text::StringList& forms,
                      std::string (*path)(const std::string&)) {
    out.Add(Continued(head));
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string line = "   " + generation::Quoted(path(forms[i]));
        out.Add(i + 1 < forms.size() ? Continued(line) : line);
    }
}

void AddFlags(LineBuilder& out, bool debug) {
    out.Add({debug ? "CFLAG1 = -Od -Hc -w -k -r- -y -v -vi- -c -a4 -b- -w-par -w-inl -Vx -Ve -x"
                   : "CFLAG1 = -O2 -Hc -w -k- -r -vi -c -a4 -b- -w-par -w-inl -Vx -Ve -x",
             Continued("CFLAG2 = -I.\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "   -H=$(BCB)\\lib\\vcld.csm" : "   -H=$(BCB)\\lib\\vcl.csm",
             Continued("PFLAGS = -AWinTypes=Windows;WinProcs=Windows;DbiTypes=BDE;DbiProcs=BDE;DbiErrs=BDE"),
             Continued("   -U.\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             Continued("   -I.\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             debug ? "   -v -$Y -$W -$O- -JPHNV -M" : "   -$L- -$D- -JPHNV -M",
             "RFLAGS = -i.\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl",
             Continued("LFLAGS = -L.\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             debug ? "   -aa -Tpe -x -v -V4.0" : "   -aa -Tpe -x -V4.0", "", "IFLAGS =", "LINKER = ilink32"});
}

}  // namespace

void AddBcb1MakeFile(LineBuilder& out, const Example& example) {
    const std::string& name = example.name;
    buildkits::AddVersion1Head(out);
    out.Add("PROJECT = " + name + ".exe");
    AddContinuedList(out, "OBJFILES = " + name + ".obj", example.forms, FormObjectFile);
    out.Add({"RESFILES = " + name + ".res", "DEFFILE ="});
    AddContinuedList(out, "RESDEPEN = $(RESFILES)", example.forms, FormFile);
    out.Add({"LIBFILES =", "DEFFILE =", buildkits::kMakeRule});
    AddFlags(out, example.debugFlags);
    buildkits::AddVersion1Tail(out);
}

}  // namespace vt::examples
