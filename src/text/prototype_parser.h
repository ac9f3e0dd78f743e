// Splits a pasted C function declaration into return type, calling-convention
// words, name and parameters. A word-level splitter: it knows "virtual", the
// FAR pointer forms, comments, the compiler's attributes and a macro's own
// parentheses around the list (zlib's "crc32 OF((uLong crc))"), nothing else
// of the grammar.
#pragma once

#include <optional>
#include <string>

#include "text/text_helpers.h"

namespace vt::text {

// nullopt for an empty declaration. Otherwise the entries
//   0 return type, 1 words between type and name, 2 name, 3 parameter count,
// then three per parameter: type, "FAR" or "", name. A parameter that is not
// "Type name" or a FAR pointer gives three empty texts.
std::optional<StringList> ParsePrototype(const std::string& declaration);

}  // namespace vt::text
