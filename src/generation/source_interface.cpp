// The internal interface access of Interface components: getters of the
// interface pointer and of its address, a setter that works only while the
// component has not created its interface, and an updater of fCreated.
#include "generation/comment_rules.h"
#include "generation/source_sections.h"

namespace vt::generation::source {
namespace {

// The four functions for the type `i`; `created` is the member whose
// pointer the updater tests (the full type's, also in the base set).
void AccessFunctions(LineBuilder& out, const std::string& o, const std::string& i, const std::string& created) {
    out.Add({ThinRule, i + " __fastcall " + o + "::FGetInternal_" + i + "()", "{", "return f" + i + ";", "}",
             ThinRule, i + "* __fastcall " + o + "::FGetInternal_" + i + "_Ptr()", "{", "return &f" + i + ";", "}",
             ThinRule, "void __fastcall " + o + "::FSetInternal_" + i + "( " + i + " p" + i + " )", "{",
             "if (!fCreated)", Indent + "{", Indent + "f" + i + " = p" + i + ";",
             Indent + "fCreated = (f" + i + "!=NULL);", Indent + "}", "}",
             ThinRule, "void __fastcall " + o + "::Internal_" + i + "_Update()", "{",
             "fCreated = (f" + created + "!=NULL);", "}"});
}

}  // namespace

std::vector<std::string> InterfaceTypes(const ObjectFields& object) {
    const std::string& i = object.interfaceType;
    if (object.type != "Interface" || i.empty()) return {};
    // Numbered interface types ("LPDIRECTDRAW4") also serve their base type.
    if (i.back() >= '0' && i.back() <= '9') return {i, i.substr(0, i.size() - 1)};
    return {i};
}

void InterfaceAccess(Context& c) {
    const std::vector<std::string> types = InterfaceTypes(c.object);
    if (types.empty()) return;
    c.out.Add({ThinRule, "// Internal Interface Access"});
    for (const std::string& type : types) AccessFunctions(c.out, c.object.name, type, types.front());
    c.out.Blank();
}

}  // namespace vt::generation::source
