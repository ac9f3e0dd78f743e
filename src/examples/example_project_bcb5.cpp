// The version 5 project file of an example, in the IDE's XML format: the MAKE
// variables as element values, the release options, the linker's lists and
// the IDE's settings. Values go in as stored, without XML escaping.
#include "buildkits/make_lines.h"
#include "examples/example_project_files.h"

namespace vt::examples {

using buildkits::Macro;

// Every value here is fixed to the release options: example.debugFlags is never read, so the debug
// option has no effect on version 5.
void AddBcb5ProjectFile(LineBuilder& out, const Example& example) {
    const std::string& name = example.name;
    // As in versions 3 and 4, the sub-project library comes first in LIBRARIES and last in
    // SPARELIBS. For sub-project "Core" that gives "Core.lib vcl50.lib" and "vcl50.lib Core.lib".
    const std::string library = example.subProjectName + ".lib";
    // OBJFILES and RESDEPEN are single space-separated lists. For example, "Demo" with form
    // TMainForm gives "Demo.obj ..\Source\TMainForm.obj". The LFLAGS value carries its quote
    // characters already written as &quot; entities.
    out.Add({"<?xml version='1.0' encoding='us-ascii' ?>", "<!-- C++Builder XML Project -->", "<PROJECT>",
             "  <MACROS>", Macro("VERSION", "BCB.05.03"), Macro("PROJECT", name + ".exe"),
             Macro("OBJFILES", PathList(name + ".obj", example.forms, FormObjectFile)),
             Macro("RESFILES", name + ".RES"), Macro("IDLFILES", ""), Macro("DEFFILE", ""),
             Macro("RESDEPEN", PathList("$(RESFILES)", example.forms, FormFile)), Macro("LIBFILES", ""),
             Macro("LIBRARIES", library + " vcl50.lib"), Macro("SPARELIBS", "vcl50.lib " + library),
             Macro("PACKAGES", ""), Macro("PATHCPP", ".;..\\Source"), Macro("PATHPAS", ".;"),
             Macro("PATHRC", ".;"), Macro("PATHASM", ".;"),
             Macro("DEBUGLIBPATH", "$(BCB)\\lib\\debug"), Macro("RELEASELIBPATH", "$(BCB)\\lib\\release"),
             Macro("LINKER", "tlink32"), Macro("USERDEFINES", ""), Macro("SYSDEFINES", "NO_STRICT"),
             Macro("MAINSOURCE", name + ".cpp"),
             Macro("INCLUDEPATH", "..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             Macro("LIBPATH", "..\\Source;$(BCB)\\Projects\\Lib;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             Macro("WARNINGS", "-w-par -w-8027 -w-8026"), Macro("WARNOPTSTR", ""), "  </MACROS>",
             "  <OPTIONS>", Macro("CFLAG1", "-O2 -Vx -Ve -X- -a8 -b- -k- -vi -c -tW -tWM"),
             Macro("PFLAGS", "-$Y- -$L- -$D- -v -JPHNE -M"), Macro("RFLAGS", ""),
             Macro("AFLAGS", "/mx /w2 /zn"), Macro("LFLAGS", "-D&quot;&quot; -aa -Tpe -x -Gn"),
             "  </OPTIONS>", "  <LINKER>",
             Macro("ALLOBJ", "c0w32.obj $(PACKAGES) sysinit.obj $(OBJFILES)"),
             Macro("ALLRES", "$(RESFILES)"),
             Macro("ALLLIB", "$(LIBFILES) $(LIBRARIES) import32.lib cp32mt.lib"), "  </LINKER>",
             "  <IDEOPTIONS>"});
    // The version information is written inside the IDEOPTIONS element, so the remaining INI-style
    // sections follow it there. Its locale differs from the one versions 3 and 4 write.
    buildkits::AddVersionInfo(out, {.locale = "3081",
                                    .internalName = name,
                                    .fileDescription = example.Titled(),
                                    .productName = example.ProductName(),
                                    .year = example.year});
    // The remote debugging and [Compiler] lines are written unconditionally, as version 4 does.
    // The last two lines close IDEOPTIONS and then PROJECT, matching the opening tags above.
    out.Add({"", "[Debugging]", "DebugSourceDirs=$(BCB)\\source\\vcl", "", "[Parameters]", "RunParams=",
             "HostApplication=", "RemoteHost=", "RemotePath=", "RemoteDebug=0", "", "[Compiler]", "ShowInfoMsgs=0",
             "LinkDebugVcl=0", "LinkCGLIB=0", "", "[Language]", "ActiveLang=", "ProjectLang=", "RootDir=",
             "  </IDEOPTIONS>", "</PROJECT>"});
}

}  // namespace vt::examples
