// The HTML-to-RTF converter of the help writer, on a description.
#include "docs/help/html_to_rtf.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::docs::help::HTMLToHLPDescription(vt::fuzz::Text(data, size), [](const std::string&) {});
    return 0;
}
