// The C declaration reader, on a pasted parameter, parameter list or line of
// structure members.
#include "fuzz_input.h"
#include "text/declaration_reader.h"

namespace {

// A name is one identifier and never part of its type; the type holds no
// blank at either end.
void CheckDeclaration(const vt::text::Declaration& d) {
    using vt::fuzz::Require;
    Require(d.name.find_first_of(" *&[") == std::string::npos, "a name is one identifier");
    Require(d.type.empty() || (d.type.front() != ' ' && d.type.back() != ' '), "a type has no outer blanks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = vt::fuzz::Text(data, size);
    CheckDeclaration(vt::text::ReadDeclaration(text));
    CheckDeclaration(vt::text::ReadParameter(text));
    for (const auto& d : vt::text::ReadParameterList(text)) CheckDeclaration(d);
    for (const auto& d : vt::text::ReadMemberLine(text)) CheckDeclaration(d);
    return 0;
}
