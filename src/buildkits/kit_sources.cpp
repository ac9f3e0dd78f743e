// The source that makes a kit compile every unit of the sub-project: for
// version 1 a host program without a window, for the later versions the
// package source. Both name the same units in the same order.
#include "buildkits/kit_files.h"

namespace vt::buildkits {
namespace {

const std::string kRule = "//" + std::string(75, '-');

std::string UseUnit(const std::string& path) { return "USEUNIT(\"" + path + ".CPP\");"; }

// The project's functions and definitions, the sub-project's definitions and
// functions, every object, the registration unit.
void AddUnits(LineBuilder& out, const Kit& kit) {
    const std::string project = "..\\..\\..\\Source\\" + kit.projectName;
    const std::string sub = "..\\..\\Source\\" + kit.subProjectName;
    out.Add({UseUnit(project + "_Functions"), UseUnit(project + "_Defns"), UseUnit(sub + "_Defns"),
             UseUnit(sub + "_Functions")});
    for (const std::string& object : kit.ObjectNames()) out.Add(UseUnit("..\\..\\Source\\" + object));
    out.Add(UseUnit(sub + "_Install"));
}

void AddHostProgram(LineBuilder& out, const Kit& kit) {
    out.Add({kRule, "#include <vcl\\vcl.h>", "#pragma hdrstop", kRule});
    AddUnits(out, kit);
    out.Add({kRule, "WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)", "{", "\ttry", "\t{",
             "\t\tApplication->Initialize();", "\t\tApplication->Title = \"" + kit.Titled() + "\";",
             "\t\tApplication->Run();", "\t}", "\tcatch (Exception &exception)", "\t{",
             "\t\tApplication->ShowException(&exception);", "\t}", "\treturn 0;", "}", kRule});
}

void AddPackageSource(LineBuilder& out, const Kit& kit) {
    out.Add({kRule, "#include <vcl.h>", "#pragma hdrstop", "USERES(\"" + kit.subProjectName + ".res\");",
             "USEPACKAGE(\"vcl" + kit.VclNumber() + ".bpi\");"});
    AddUnits(out, kit);
    out.Add({kRule, "#pragma package(smart_init)", kRule, "//   Package source.", kRule,
             "int WINAPI DllEntryPoint(HINSTANCE hinst, unsigned long reason, void*)", "{", "    return 1;", "}",
             kRule});
}

}  // namespace

void AddKitSource(LineBuilder& out, const Kit& kit) {
    if (kit.BuildsPackage()) {
        AddPackageSource(out, kit);
    } else {
        AddHostProgram(out, kit);
    }
}

}  // namespace vt::buildkits
