// The version 5 package project in the IDE's XML format: the MAKE variables
// as attribute values, the release options, the linker's lists and the IDE's
// settings. Field values go in as stored, without XML escaping.
#include "buildkits/kit_files.h"
#include "buildkits/make_lines.h"

namespace vt::buildkits {
namespace {

// The OBJFILES value runs over several lines, closed after the registration unit.
void AddObjectFilesValue(LineBuilder& out, const Kit& kit) {
    // The sub-project's folder prefix, shared by its definitions, functions and registration unit.
    const std::string sub = "..\\..\\Source\\" + kit.subProjectName;
    // The attribute opens here without a closing quote. The lines up to the registration unit stay
    // inside its value. The sub-project's definitions come before its functions here, the reverse
    // of the version 3 and 4 order.
    out.Add({"    <OBJFILES value=\"" + kit.subProjectName + ".obj ..\\..\\..\\Source\\" + kit.projectName +
                 "_Functions.obj",
             "      ..\\..\\..\\Source\\" + kit.projectName + "_Defns.obj", "      " + sub + "_Defns.obj",
             "      " + sub + "_Functions.obj"});
    // Plain three-blank lines with no continuation mark, since an XML attribute value may run over
    // line breaks.
    for (const std::string& object : kit.ObjectNames()) out.Add("   ..\\..\\Source\\" + object + ".obj");
    // The registration unit comes last, and this line closes both the attribute and the element.
    out.Add("   " + sub + "_Install.obj\"/>");
}

}  // namespace

// Only release options are written: kit.debugFlags is not read here, unlike in the version 3 and 4
// flags.
void AddXmlPackageProject(LineBuilder& out, const Kit& kit) {
    const std::string& name = kit.subProjectName;
    out.Add({"<?xml version='1.0' encoding='utf-8' ?>", "<!-- C++Builder XML Project -->", "<PROJECT>", "  <MACROS>",
             Macro("VERSION", "BCB.05.03"), Macro("PROJECT", name + ".bpl")});
    AddObjectFilesValue(out, kit);
    // In LFLAGS the quotes around the title are written as &quot; because they sit inside an
    // attribute value; the title itself is not escaped.
    out.Add({Macro("RESFILES", name + ".res"), Macro("IDLFILES", ""), Macro("DEFFILE", ""),
             Macro("RESDEPEN", "$(RESFILES)"), Macro("LIBFILES", ""), Macro("LIBRARIES", ""),
             Macro("SPARELIBS", "vcl50.lib"), Macro("PACKAGES", "vcl50.bpi"),
             Macro("PATHCPP", ".;..\\..\\..\\Source;..\\..\\Source"), Macro("PATHPAS", ".;"), Macro("PATHRC", ".;"),
             Macro("PATHASM", ".;"), Macro("DEBUGLIBPATH", "$(BCB)\\lib\\debug"),
             Macro("RELEASELIBPATH", "$(BCB)\\lib\\release"), Macro("LINKER", "ilink32"), Macro("USERDEFINES", ""),
             Macro("SYSDEFINES", "NO_STRICT;_RTLDLL;USEPACKAGES"), Macro("MAINSOURCE", name + ".cpp"),
             Macro("INCLUDEPATH", "..\\..\\Source;..\\..\\..\\Source;$(BCB)\\include;$(BCB)\\include\\vcl"),
             Macro("LIBPATH", "..\\..\\Source;..\\..\\..\\Source;$(BCB)\\lib\\obj;$(BCB)\\lib"),
             Macro("WARNINGS", "-w-par -w-8027 -w-8026"), Macro("WARNOPTSTR", ""), "  </MACROS>", "  <OPTIONS>",
             Macro("CFLAG1", "-O2 -Vx -Ve -X- -a8 -b- -k- -vi -c -tWM"), Macro("PFLAGS", "-$Y- -$L- -$D- -v -JPHNE -M"),
             Macro("RFLAGS", ""), Macro("AFLAGS", "/mx /w2 /zn"),
             Macro("LFLAGS", "-D&quot;" + kit.Titled() + "&quot; -aa -Tpp -x -Gn -Gl -Gi"), "  </OPTIONS>",
             "  <LINKER>", Macro("ALLOBJ", "c0pkg32.obj $(PACKAGES) Memmgr.Lib sysinit.obj $(OBJFILES)"),
             Macro("ALLRES", "$(RESFILES)"), Macro("ALLLIB", "$(LIBFILES) $(LIBRARIES) import32.lib cp32mti.lib"),
             "  </LINKER>", "  <IDEOPTIONS>"});
    // The settings go into IDEOPTIONS as plain text lines, in the same form as between !ifdef
    // IDEOPTIONS and !endif in version 3 and 4.
    AddIdeSettings(out, kit);
    out.Add({"", "[Compiler]", "ShowInfoMsgs=0", "LinkDebugVcl=0", "LinkCGLIB=0", "", "[Language]", "ActiveLang=",
             "ProjectLang=", "RootDir=", "  </IDEOPTIONS>", "</PROJECT>"});
}

}  // namespace vt::buildkits
