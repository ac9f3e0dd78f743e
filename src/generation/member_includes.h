// The include block that both component writers gather from an object and
// its members: the object's own include memo, then its generated properties',
// then its generated methods' parameters', each line once under its heading.
#pragma once

#include <string>

#include "generation/line_builder.h"
#include "generation/object_members.h"

namespace vt::generation {

struct IncludeSources {
    std::string objectName;
    std::string objectIncludes;  // the object's memo (H_Include_Files or CPP_Include_Files)
    std::string memberField;     // the members' memo field (H_Includes or CPP_Includes)
};

// Appends the block to `block`, which should hold nothing else: a line is
// taken only when no line of the block equals it.
void CollectIncludes(const ObjectMembers& members, const IncludeSources& sources, LineBuilder& block);

}  // namespace vt::generation
