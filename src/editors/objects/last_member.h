// Whether a member sized "[0]" ends its record: only then does the block
// that holds the record give it room.
#pragma once

#include <string>

namespace vt::editors::objects {

// Whether the member named `name` (without its array dimension) is the last
// one of the record the definition declares. Only what follows the member
// decides: it is last when nothing but closing braces follows it (each with a
// nested record's name and its ";", or the record's typedef names at the very
// end), comments and preprocessor lines. Any declaration after it, on its own
// line, on the member's line or inside "#if", makes it not last; so does a
// name that is not declared at all. Where the name is declared more than once,
// each declaration must be last.
bool IsLastStructureMember(const std::string& structureDefn, const std::string& name);

}  // namespace vt::editors::objects
