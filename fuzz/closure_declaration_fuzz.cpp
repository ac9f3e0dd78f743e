// The readings of a closure type declaration "void __fastcall (__closure *T)(...)".
#include "declaration_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string declaration = vt::fuzz::Text(data, size);
    vt::fuzz::ReadDeclaration(declaration, 2);
    vt::editors::ClosureLinkName(declaration);
    return 0;
}
