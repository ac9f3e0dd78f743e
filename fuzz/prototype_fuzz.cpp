// The declaration parser, on a pasted function declaration.
#include "fuzz_input.h"
#include "text/prototype_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vt::fuzz::Require;
    const auto parts = vt::text::ParsePrototype(vt::fuzz::Text(data, size));
    if (!parts) return 0;
    // Four head entries, then three per parameter, as many as the count says.
    Require(parts->size() >= 4 && (parts->size() - 4) % 3 == 0, "four head entries and three per parameter");
    Require((*parts)[3] == std::to_string((parts->size() - 4) / 3), "the count names the parameters");
    return 0;
}
