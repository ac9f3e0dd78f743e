// GCC has no __property. The compile check rewrites each property declaration
// of a class into a member function that GCC accepts and that still checks
// the property: its declared type must name a type, and each read= and
// write= member must exist and fit that type, and a member of the property's
// name and type stands in for it, reading and writing through those members
// unless the property is indexed (see fixtures/component_library/vcl.h).
#pragma once

#include <string>

namespace vt::test {

// `text` with every "__property ... };" declaration that starts a line
// replaced by its check; the replacement keeps the declaration's line count,
// so compiler messages point at the generated file's own lines.
std::string RewriteProperties(const std::string& text);

}  // namespace vt::test
