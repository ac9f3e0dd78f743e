// The comment lines that document a member's flags and parameters under its
// description, as both component writers put them: the header indents them,
// the source does not, and otherwise they are the same lines.
#pragma once

#include <string>

#include "generation/header_rows.h"
#include "generation/line_builder.h"
#include "generation/object_members.h"

namespace vt::generation {

// "// Flags:" and every generated flag of the property (hidden ones too) with
// its description; nothing when its Num_Flags is 0. `indent` starts every line.
void PropertyFlagComments(const ObjectMembers& members, LineBuilder& out, const Row& property,
                          const std::string& indent);

// "// Params:" and every caller parameter with its description and its
// generated flags. `indent` starts every line.
void ParameterComments(const ObjectMembers& members, LineBuilder& out, const Row& method, const std::string& indent);

}  // namespace vt::generation
