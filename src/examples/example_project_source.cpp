// The example program's source: it uses each form unit of the example and
// creates its forms in the order of the class list. Versions 3 to 5 include
// the class library twice and name the resource with ".RES".
#include "examples/example_project_files.h"

namespace vt::examples {
namespace {

const std::string kSourceRule = "//" + std::string(75, '-');

}  // namespace

void AddProgramSource(LineBuilder& out, const Example& example) {
    if (example.version == 1) {
        out.Add({kSourceRule, "#include <vcl\\vcl.h>", "#pragma hdrstop", kSourceRule});
    } else {
        out.Add({kSourceRule, "#include <vcl.h>", "#pragma hdrstop", kSourceRule, "#include <vcl\\vcl.h>",
                 "#pragma hdrstop", kSourceRule});
    }
    for (const std::string& form : example.forms) {
        const std::string variable = FormVariable(form);
        out.Add("USEFORM(" + generation::Quoted("..\\Source\\T" + variable + ".CPP") + ", " + variable + ");");
    }
    const std::string resource = example.name + (example.version == 1 ? ".res" : ".RES");
    out.Add({"USERES(" + generation::Quoted(resource) + ");", kSourceRule,
             "WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)", "{", "\ttry", "\t{",
             "\t\tApplication->Initialize();"});
    for (const std::string& form : example.forms) {
        const std::string variable = FormVariable(form);
        out.Add("        Application->CreateForm(__classid(T" + variable + "), &" + variable + ");");
    }
    out.Add({"\t\tApplication->Run();", "\t}", "\tcatch (Exception &exception)", "\t{",
             "\t\tApplication->ShowException(&exception);", "\t}", "\treturn 0;", "}", kSourceRule});
}

}  // namespace vt::examples
