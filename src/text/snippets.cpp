// Code pieces that differ between classes derived from TPersistent (no owner,
// the whole class library header) and component classes (an Owner parameter).
#include "text/snippets.h"

namespace vt::text {

namespace {
bool IsPersistent(const std::string& ancestor) { return ancestor == "TPersistent"; }
}  // namespace

std::string AncestorConstructorParams(const std::string& ancestor) {
    return IsPersistent(ancestor) ? "" : "TComponent* Owner";
}

std::string AncestorConstructorArgs(const std::string& ancestor) {
    return IsPersistent(ancestor) ? "" : "Owner";
}

std::string AncestorHeaderIncludes(const std::string& ancestor) {
    if (IsPersistent(ancestor)) return "#include <vcl\\vcl.h>";
    return "#include <vcl\\SysUtils.hpp>\n"
           "#include <vcl\\Controls.hpp>\n"
           "#include <vcl\\Classes.hpp>\n"
           "#include <vcl\\Forms.hpp>";
}

std::string AncestorSourceIncludes(const std::string& /*ancestor*/) {
    return "#include <vcl\\vcl.h>";
}

}  // namespace vt::text
