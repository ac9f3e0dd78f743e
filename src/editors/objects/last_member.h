// Whether a member sized "[0]" ends its record: only then does the block
// that holds the record give it room.
#pragma once

#include <string>

namespace vt::editors::objects {

// Whether the member named `name` (without its array dimension) is the last
// one of the record the definition declares. What follows the member decides,
// read within the braces it stands in: it is last when nothing but closing
// braces follows it (each with a nested record's name and its ";", or the
// record's typedef names at the very end), empty declarations, comments and
// preprocessor lines, up to the record's own closing brace; what stands after
// that brace (a typedef, another record) is no part of the record. Any declaration after it within the
// record, on its own line, on the member's line or inside "#if", makes it not
// last; so does a name that is not declared at all. Where the name is declared
// more than once, each declaration must be last. A comment the object editor
// may have cut short is read every way it may end (see comment_readings.h):
// the member is last only when it is in each reading that declares it.
bool IsLastStructureMember(const std::string& structureDefn, const std::string& name);

}  // namespace vt::editors::objects
