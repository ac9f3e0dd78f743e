// The editors' readings of a method declaration.
#include "declaration_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string declaration = vt::fuzz::Text(data, size);
    vt::fuzz::ReadDeclaration(declaration, 1);
    vt::editors::FunctionLinkName(declaration);
    return 0;
}
